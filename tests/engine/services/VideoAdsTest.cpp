/*
 * Checks the simulated video ads: a mediation layer and a video network that share one overlay and
 * one set of settings. A show opens the overlay at once, while focus changes and notices arrive in
 * later frames, so the tests call, run a counted number of frames and compare the whole log. Focus
 * changes, mediation notices and network callbacks go into that same log, which makes their order
 * across sources part of each expectation. The countdown runs on real time, because losing the
 * focus sets the time scale to zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/VideoAds.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// These two texts are searched for in the captured log further down, so they must not occur in
// other log lines by chance.
constexpr const char* AppKey = "5e1f9a3c";
constexpr const char* GameId = "4480913";
constexpr int FramesPerCountdown = 300; // 5 s at 60 frames a second

// Plays the game's focus rule: time stops while the application is out of focus.
class FocusProbe : public Component {
public:
    // Borrowed from the fixture and set straight after the component is added, before a focus
    // change can arrive; the handler uses it without a null check.
    std::vector<std::string>* log = nullptr;

private:
    void OnApplicationFocus(bool focused) override {
        log->push_back(focused ? "focus(true)" : "focus(false)");
        // With a time scale of zero, a countdown that used game time would never end, so the tests
        // would notice if it did.
        Time::SetTimeScale(focused ? 1.0f : 0.0f);
    }
};

// Gives texts such as "Item_Buy Reward 1", so one log line covers the placement, the reward's name
// and its amount.
std::string Describe(const VideoPlacement& p) {
    return p.placementName + " " + p.rewardName + " " + std::to_string(p.rewardAmount);
}

// The fixture is itself the video network's listener, but it hears nothing from the network until
// a test adds it with AddListener.
class VideoAdsTest : public testsupport::EngineFixture, public VideoAdNetworkListener {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The probe needs its log pointer while the scene is being built, hence the builder
        // function.
        LoadScene("Test", [this](Scene& s) {
            auto go = std::make_unique<GameObject>("App");
            go->AddComponent<FocusProbe>()->log = &log;
            s.AddRoot(std::move(go));
        });
        ads = &VideoAds::Get();
        // The fixture stays subscribed to these notices for the whole test. The entries record the
        // moment of delivery, not the moment of the call that caused them.
        RewardedVideoNotices& n = ads->Mediation().Notices();
        n.opened.Subscribe([this] { log.push_back("opened"); });
        n.started.Subscribe([this] { log.push_back("started"); });
        n.ended.Subscribe([this] { log.push_back("ended"); });
        n.closed.Subscribe([this] { log.push_back("closed"); });
        n.rewarded.Subscribe([this](const VideoPlacement& p) { log.push_back("rewarded " + Describe(p)); });
        n.clicked.Subscribe([this](const VideoPlacement& p) { log.push_back("clicked " + p.placementName); });
        n.showFailed.Subscribe([this](const VideoError& e) {
            // Error codes are logged as numbers, so the expected lists contain entries such as
            // "failed 6".
            log.push_back("failed " + std::to_string(static_cast<int>(e.code)));
        });
        n.availabilityChanged.Subscribe([this](bool a) { log.push_back(a ? "available" : "unavailable"); });
    }

    void StartMediation() {
        ads->Mediation().Start(AppKey, {"Item_Buy", "Level_Complete"});
        // Starting queues an availability notice. The frame delivers it and the clear discards it,
        // so tests begin with an empty log.
        engine->Frame(1.0f / 60);
        log.clear();
    }
    // Changes single fields and keeps the rest of the current settings. It takes a plain function
    // pointer, so the lambdas passed in cannot capture anything.
    void Configure(void (*change)(VideoAdSettings&)) {
        VideoAdSettings s = ads->Settings();
        change(s);
        ads->SetSettings(s);
    }

    // The video network's listener.
    void OnVideoAdReady(const std::string& id) override { log.push_back("ready " + id); }
    void OnVideoAdError(const std::string& message) override { log.push_back("error " + message); }
    void OnVideoAdStarted(const std::string& id) override { log.push_back("started " + id); }
    void OnVideoAdFinished(const std::string& id, VideoAdResult r) override {
        const char* name = r == VideoAdResult::Finished ? "Finished" : r == VideoAdResult::Skipped ? "Skipped" : "Failed";
        log.push_back("finished " + id + " " + name);
    }

    using Log = std::vector<std::string>;
    Log log;
    VideoAds* ads = nullptr;
};

// Follows one video from show to close and fixes the full order of events, with the reward coming
// after the focus has returned and before the closed notice.
TEST_F(VideoAdsTest, AVideoTakesTheFocusAndRewardsOnlyAfterItsRealTimeCountdown) {
    StartMediation();
    ads->Mediation().ShowRewardedVideo("Item_Buy");
    EXPECT_TRUE(ads->Overlay().IsModalActive());
    EXPECT_TRUE(VideoAds::IsModalActive());
    EXPECT_TRUE(log.empty()) << "notices wait for the queue";

    RunFrames(1);
    // The focus change comes before the notices, although all of them arrive in the same frame.
    EXPECT_EQ(log, (Log{"focus(false)", "opened", "started"}));
    EXPECT_EQ(Time::timeScale(), 0.0f);

    // Game time stands still, yet the countdown runs out on real time.
    RunFrames(FramesPerCountdown - 2);
    // One frame plus 298 makes 299 of the 300 in the countdown, so the video is a single frame
    // short of its end.
    EXPECT_EQ(log.size(), 3u) << "no end before the countdown ran out";
    // Brings the total to 301: past the end of the countdown, with room for the queued notice to
    // be delivered.
    RunFrames(2);
    EXPECT_EQ(log.back(), "ended");
    EXPECT_TRUE(ads->Overlay().IsModalActive()) << "it waits for its close button";

    ads->Overlay().PressClose();
    EXPECT_FALSE(ads->Overlay().IsModalActive());
    // The overlay closes inside the call, but the reward and the closed notice are still queued,
    // so the log has not grown.
    EXPECT_EQ(log.size(), 4u);
    RunFrames(1);
    EXPECT_EQ(log, (Log{"focus(false)", "opened", "started", "ended", "focus(true)", "rewarded Item_Buy Reward 1",
                        "closed"}));
    EXPECT_EQ(Time::timeScale(), 1.0f);

    RunFrames(FramesPerCountdown);
    EXPECT_EQ(log.size(), 7u) << "nothing after the close";
}

TEST_F(VideoAdsTest, ClosingBeforeTheCountdownClosesWithoutAReward) {
    StartMediation();
    ads->Mediation().ShowRewardedVideo("Level_Complete");
    // 299 frames is the latest whole frame at which the reward is still unearned, so this tests
    // the boundary closely.
    RunFrames(FramesPerCountdown - 1);
    ads->Overlay().PressClose();
    // Runs well past the point where the countdown would have ended, to show that closing stopped
    // it.
    RunFrames(FramesPerCountdown + 10);
    EXPECT_EQ(log, (Log{"focus(false)", "opened", "started", "focus(true)", "closed"}));
    EXPECT_FALSE(ads->Overlay().IsModalActive());
}

TEST_F(VideoAdsTest, ScriptedBehavioursPlayOutOnTheirOwn) {
    struct Case {
        const char* name;
        void (*change)(VideoAdSettings&);
        // Frames needed until the last expected entry. A full countdown takes 300 and one more for
        // the notices, a countdown of 1 s takes 60 + 1, and the early endings are over after 2.
        int frames;
        Log expected;
    };
    const Case cases[] = {
        {"auto close", [](VideoAdSettings& s) { s.autoClose = true; }, FramesPerCountdown + 1,
         {"focus(false)", "opened", "started", "ended", "focus(true)", "rewarded Item_Buy Reward 1", "closed"}},
        {"short countdown", [](VideoAdSettings& s) { s.autoClose = true; s.countdownSeconds = 1; s.rewardAmount = 3; },
         61, {"focus(false)", "opened", "started", "ended", "focus(true)", "rewarded Item_Buy Reward 3", "closed"}},
        {"close early", [](VideoAdSettings& s) { s.autoClose = true; s.closeEarly = true; }, 2,
         {"focus(false)", "opened", "started", "focus(true)", "closed"}},
        {"fail after start", [](VideoAdSettings& s) { s.autoClose = true; s.failAfterStart = true; }, 2,
         {"focus(false)", "opened", "started", "focus(true)", "failed 6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Called again for each case; starting repeatedly is allowed, and it also empties the log.
        StartMediation();
        Configure(c.change);
        ads->Mediation().ShowRewardedVideo("Item_Buy");
        RunFrames(c.frames);
        EXPECT_EQ(log, c.expected);
        EXPECT_FALSE(ads->Overlay().IsModalActive());
        RunFrames(FramesPerCountdown);
        EXPECT_EQ(log, c.expected) << "nothing comes later";
        // Back to the defaults, or closeEarly from one case would still be set in the next and end
        // its video the wrong way.
        ads->SetSettings({});
    }
}

TEST_F(VideoAdsTest, RefusedShowsOpenNothingAndKeepTheFocus) {
    struct Case {
        const char* name;
        bool start;
        void (*change)(VideoAdSettings&);
        const char* placement;
        VideoShowError code;
        // What the general availability query must answer. It is still true for an unknown
        // placement and for a show that will be refused, so a true answer does not promise that
        // the show succeeds.
        bool reportsAvailable;
    };
    // The order matters: the mediation is not stopped between cases, so the case that needs it
    // unstarted has to come first.
    const Case cases[] = {
        {"not started", false, [](VideoAdSettings&) {}, "Item_Buy", VideoShowError::NotStarted, false},
        {"no video", true, [](VideoAdSettings& s) { s.available = false; }, "Item_Buy", VideoShowError::NoVideo, false},
        {"unknown placement", true, [](VideoAdSettings&) {}, "Stage_Pass", VideoShowError::UnknownPlacement, true},
        {"refused", true, [](VideoAdSettings& s) { s.refuse = true; }, "Item_Buy", VideoShowError::Refused, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.start && !ads->Mediation().IsStarted()) StartMediation();
        ads->SetSettings({});
        Configure(c.change);
        // Changing the availability between cases queues notices of its own. This frame delivers
        // them before the clear, so the later comparison sees the failure alone.
        RunFrames(1);
        log.clear();
        EXPECT_EQ(ads->Mediation().IsRewardedVideoAvailable(), c.reportsAvailable);
        ads->Mediation().ShowRewardedVideo(c.placement);
        EXPECT_FALSE(ads->Overlay().IsModalActive());
        RunFrames(3);
        // A refused show gives exactly one notice and no focus entries, even after three frames.
        EXPECT_EQ(log, (Log{"failed " + std::to_string(static_cast<int>(c.code))}));
        EXPECT_TRUE(engine->HasFocus());
    }
}

TEST_F(VideoAdsTest, ASecondShowWhileOneIsOnScreenFails) {
    StartMediation();
    ads->Mediation().ShowRewardedVideo("Item_Buy");
    // Made in the same frame, before the first video's notices are delivered: the overlay is
    // already taken, so this show fails with code 5.
    ads->Mediation().ShowRewardedVideo("Level_Complete");
    RunFrames(1);
    EXPECT_EQ(log, (Log{"focus(false)", "opened", "started", "failed 5"}));
    // The failed request must not replace the placement of the video on screen.
    EXPECT_EQ(ads->Overlay().DrawData()->placement, "Item_Buy");
}

TEST_F(VideoAdsTest, AvailabilityIsAnnouncedWhenItChanges) {
    ads->Mediation().Start(AppKey);
    // Without a placement list, a video is available in general but not for a named placement.
    EXPECT_TRUE(ads->Mediation().IsRewardedVideoAvailable());
    EXPECT_FALSE(ads->Mediation().IsAvailable("Item_Buy")) << "no placement loaded yet";
    Configure([](VideoAdSettings& s) { s.available = false; });
    // Changing an unrelated setting must not announce the availability again, hence three notices
    // below for four calls.
    Configure([](VideoAdSettings& s) { s.countdownSeconds = 2; });
    Configure([](VideoAdSettings& s) { s.available = true; });
    RunFrames(1);
    // All the changes happened before the frame, yet each is delivered in order and they are not
    // merged into the final state.
    EXPECT_EQ(log, (Log{"available", "unavailable", "available"}));
    // A further Start adds placements to a mediation that is already running.
    ads->Mediation().Start(AppKey, {"Free_Coin"});
    EXPECT_TRUE(ads->Mediation().IsAvailable("Free_Coin"));
}

TEST_F(VideoAdsTest, TheOverlayTakesEveryTapAndItsCloseButtonCloses) {
    StartMediation();
    // Press returns whether the overlay used the tap. False leaves it for the game beneath.
    EXPECT_FALSE(ads->Overlay().Press({10, 10})) << "no video: the tap is not taken";
    ads->Overlay().SetScreenSize(720, 1280);
    ads->Mediation().ShowRewardedVideo("Item_Buy");
    RunFrames(1);
    // The centre of the 720 by 1280 screen is off the close button, so this tap counts as a click
    // on the ad and gives the "clicked" entry.
    EXPECT_TRUE(ads->Overlay().Press({360, 640}));
    const ScreenRect close = ads->Overlay().CloseButtonRect();
    EXPECT_GT(close.y, 640) << "top of the screen, y up";
    EXPECT_GT(close.x, 360) << "right side";
    // A tap in the middle of the button closes the video and is not reported as a click too, so
    // the log has a single "clicked" and, this early, no reward.
    EXPECT_TRUE(ads->Overlay().Press({close.x + close.width / 2, close.y + close.height / 2}));
    EXPECT_FALSE(ads->Overlay().IsModalActive());
    RunFrames(1);
    EXPECT_EQ(log, (Log{"focus(false)", "opened", "started", "clicked Item_Buy", "focus(true)", "closed"}));
}

TEST_F(VideoAdsTest, DrawDataCountsTheSecondsDownAndTheHookDrawsEachFrame) {
    StartMediation();
    EXPECT_FALSE(ads->Overlay().DrawData());
    std::vector<int> drawn;
    ads->Overlay().SetDrawHook([&](const VideoOverlayView& v) { drawn.push_back(v.secondsLeft); });
    ads->Mediation().ShowRewardedVideo("Item_Buy");
    RunFrames(1);
    auto view = ads->Overlay().DrawData();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->title, "Rewarded video");
    EXPECT_EQ(view->placement, "Item_Buy");
    // After one frame 5 - 1/60, about 4.98 s, remain. Seconds are rounded up, so the display still
    // shows 5.
    EXPECT_EQ(view->secondsLeft, 5);
    RunFrames(59);
    EXPECT_EQ(ads->Overlay().DrawData()->secondsLeft, 4);
    // 60 frames make one second of five: 4 s are left and the progress is 1/5 = 0.2.
    EXPECT_NEAR(ads->Overlay().DrawData()->progress, 0.2f, 1e-4f);
    // The remaining 240 frames complete the 300, where the reward is earned while the overlay
    // stays open.
    RunFrames(FramesPerCountdown - 60);
    view = ads->Overlay().DrawData();
    EXPECT_TRUE(view->rewardEarned);
    EXPECT_EQ(view->secondsLeft, 0);
    // One call of the hook for each of the 300 frames, the first included. The same number after
    // closing shows that the hook stops with the video.
    EXPECT_EQ(drawn.size(), static_cast<size_t>(FramesPerCountdown));
    ads->Overlay().PressClose();
    RunFrames(2);
    EXPECT_EQ(drawn.size(), static_cast<size_t>(FramesPerCountdown));
}

TEST_F(VideoAdsTest, NoticesGoToWhoeverListensWhenTheyAreDelivered) {
    StartMediation();
    int heard = 0;
    const int token = ads->Mediation().Notices().opened.Subscribe([&] { ++heard; });
    ads->Mediation().ShowRewardedVideo("Item_Buy");
    // Removed after the show but before the frame that delivers the notice. Listeners are looked
    // up at delivery, so this one hears nothing.
    ads->Mediation().Notices().opened.Unsubscribe(token);
    RunFrames(1);
    EXPECT_EQ(heard, 0);
}

TEST_F(VideoAdsTest, MetadataIsRecordedAndTheKeysNeverReachTheLog) {
    LogCapture capture;
    ads->Mediation().ValidateIntegration();
    ads->Mediation().Start(AppKey);
    ads->Mediation().SetMetadata("is_child_directed", "false");
    // A later value for the same key replaces the earlier one.
    ads->Mediation().SetMetadata("is_child_directed", "true");
    ads->Mediation().SetMetadata("cache_mode", "ALL");
    ads->Mediation().Start(AppKey, {"Item_Buy"});
    ads->Network().Initialize(GameId);
    Configure([](VideoAdSettings& s) { s.autoClose = true; });
    ads->Mediation().ShowRewardedVideo("Item_Buy");
    // With automatic closing on, 301 frames see the first video through to its end, so the overlay
    // is free when the network shows its own below.
    RunFrames(FramesPerCountdown + 1);
    ads->Network().Show();
    RunFrames(FramesPerCountdown + 1);

    EXPECT_TRUE(ads->Mediation().IntegrationValidated());
    EXPECT_EQ(ads->Mediation().Metadata("is_child_directed"), "true");
    EXPECT_EQ(ads->Mediation().Metadata("cache_mode"), "ALL");
    // An unknown key gives an empty result, not an empty string.
    EXPECT_FALSE(ads->Mediation().Metadata("missing"));
    EXPECT_TRUE(capture.Contains("mediation: started"));
    // Both services have now been started and have played a video, so the capture covers their
    // whole run.
    EXPECT_FALSE(capture.Contains(AppKey));
    EXPECT_FALSE(capture.Contains(GameId));
}

TEST_F(VideoAdsTest, StartingWithoutAKeyIsRefused) {
    ads->Mediation().Start("", {"Item_Buy"});
    ads->Network().Initialize("");
    // Added after the failed initialisation, yet it still hears the error, because that report
    // waits in the queue until the next frame.
    ads->Network().AddListener(*this);
    RunFrames(1);
    EXPECT_FALSE(ads->Mediation().IsStarted());
    EXPECT_FALSE(ads->Network().IsInitialized());
    // The mediation refuses an empty key without sending a notice, so the network's error is the
    // only entry.
    EXPECT_EQ(log, (Log{"error initialize failed: no game id"}));
}

TEST_F(VideoAdsTest, TheVideoNetworkReportsHowEachVideoEnded) {
    struct Case {
        const char* name;
        void (*change)(VideoAdSettings&);
        // Frames to run before the close button is pressed: all 300 count as watched, 30, half a
        // second, as skipped, and 0 runs none at all.
        int framesBeforeClose;
        Log expected;
    };
    const Case cases[] = {
        {"watched", [](VideoAdSettings&) {}, FramesPerCountdown,
         {"focus(false)", "started rewardedVideo", "focus(true)", "finished rewardedVideo Finished"}},
        {"skipped", [](VideoAdSettings&) {}, 30,
         {"focus(false)", "started rewardedVideo", "focus(true)", "finished rewardedVideo Skipped"}},
        {"failed", [](VideoAdSettings& s) { s.failAfterStart = true; }, 1,
         {"focus(false)", "started rewardedVideo", "focus(true)", "finished rewardedVideo Failed"}},
        {"not ready", [](VideoAdSettings& s) { s.available = false; }, 0,
         {"error placement not ready", "finished rewardedVideo Failed"}},
    };
    ads->Network().AddListener(*this);
    // Adding the same listener twice must count once; otherwise "ready" would be logged twice
    // below.
    ads->Network().AddListener(*this);
    ads->Network().Initialize(GameId);
    RunFrames(1);
    EXPECT_EQ(log, (Log{"ready rewardedVideo"}));
    EXPECT_FALSE(ads->Network().TestMode());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Configure(c.change);
        ads->Network().Show();
        RunFrames(c.framesBeforeClose);
        // In the last two cases no video is open any more, or none ever was. Pressing close then
        // adds nothing to the log.
        ads->Overlay().PressClose();
        RunFrames(2);
        EXPECT_EQ(log, c.expected);
        ads->SetSettings({});
    }
    log.clear();
    ads->Network().RemoveListener(*this);
    ads->Network().Show();
    RunFrames(2);
    // The focus entry comes from the scene's probe, not from the network, so it shows that the
    // video did open while the removed listener stayed silent.
    EXPECT_EQ(log, (Log{"focus(false)"})) << "a removed listener hears nothing";
}

// Reading settings tolerates mistakes: a value of the wrong type keeps its default, an unknown key
// is passed over, both are logged, and the other keys are still applied.
TEST(VideoAdSettingsTest, ReadsItsKeysAndReportsStrangeOnes) {
    LogCapture capture;
    const auto s = VideoAdSettings::FromJson(nlohmann::json::parse(
        R"({"available": false, "refuse": true, "countdownSeconds": 2.5, "autoClose": true,
            "closeEarly": "yes", "sparkle": 1})"));
    EXPECT_FALSE(s.available);
    EXPECT_TRUE(s.refuse);
    EXPECT_FLOAT_EQ(s.countdownSeconds, 2.5f);
    EXPECT_TRUE(s.autoClose);
    EXPECT_FALSE(s.closeEarly) << "a wrong type keeps the default";
    EXPECT_TRUE(capture.Contains("wrong type for \"closeEarly\""));
    EXPECT_TRUE(capture.Contains("unknown key \"sparkle\""));
    // A negative duration is raised to zero, so -3 gives a countdown that is over at once.
    EXPECT_EQ(VideoAdSettings::FromJson(nlohmann::json{{"countdownSeconds", -3}}).countdownSeconds, 0.0f);
}

} // namespace
