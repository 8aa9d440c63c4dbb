/*
 * Follows a rewarded-video button from the press to the reward. A press writes its click event,
 * raises a guard against further presses and asks for a video; the notices that come back through
 * the engine queue set flags, and the owner's next frame update restores time scale and music and
 * then makes the grant. The tests step along that path and read the outcome from the screen's
 * counters, the toasts, the analytics file and the shared save record. A frame has to run after
 * the notices, since nothing is granted before it.
 */
#include "AdManagerFixture.h"

#include "game/foundation/services/Language.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;
using Button = RewardVideoButton::Button;

class RewardVideoButtonTest : public AdManagerFixture {
protected:
    // The events pile up over a whole test, so the loops below compare against a count taken
    // before the press.
    Strings FirstEvents(const std::string& name) const { return Named("analytics-first.jsonl", name); }
    int WatchAdCount() const { return SaveDataCom::Instance().WatchAdCount; }
};

TEST_F(RewardVideoButtonTest, AWatchedVideoIsGrantedInTheFirstFrameAfterItsClose) {
    VideoScreen& screen = StartOnScreen();
    ASSERT_TRUE(screen.Press());
    EXPECT_TRUE(screen.video.clickAdBtn());
    EXPECT_EQ(FirstEvents("ClickAdButton"), (Strings{R"(ClickAdButton{"name":"ClickVictoryDouble"})"}));
    RunFrames(1);
    eng::Time::SetTimeScale(0); // what the focus rule does while the video has the focus

    WatchToTheEnd();
    // Draining by hand delivers the notices without running a frame, which leaves a gap where the
    // flags can be seen before the update uses them.
    engine->Queue().Drain(); // the notices arrive between two frames
    EXPECT_EQ(screen.grants, 0) << "the callbacks only set flags";
    EXPECT_TRUE(screen.video.GrantDue(screen.button));
    EXPECT_FALSE(screen.video.RewardReceived(screen.button)) << "used by the close";
    const std::int64_t nextFrame = eng::Time::CurrentFrame() + 1;
    RunFrames(1);
    EXPECT_EQ(screen.grants, 1);
    EXPECT_EQ(screen.grantFrame, nextFrame) << "in the screen's next frame update";
    EXPECT_EQ(screen.timeScaleAtGrant, 1.0f) << "time runs again before the reward";
    EXPECT_TRUE(screen.musicAtGrant) << "and the music plays again";
    EXPECT_EQ(FirstEvents("ShowAdVideoSuccess"), (Strings{R"(ShowAdVideoSuccess{"name":"ClickVictoryDouble"})"}));
    EXPECT_EQ(FirstEvents("GetAdVideoReward"), (Strings{R"(GetAdVideoReward{"name":"ClickVictoryDouble"})"}));
    EXPECT_EQ(WatchAdCount(), 1);

    // 120 frames are two seconds of game time, enough for a repeated grant to show and for the
    // guard to run out.
    RunFrames(120);
    EXPECT_EQ(screen.grants, 1) << "exactly one grant";
    EXPECT_FALSE(screen.video.clickAdBtn()) << "the guard ran out";
}

// Here the focus rule sets the time scale, not the test. The guard counts scaled time, so 120
// frames that would otherwise outlast it leave it up. The video still earns its reward in those
// frames, as the one grant after the close shows.
TEST_F(RewardVideoButtonTest, WithTheSavePolicyTheVideoStopsGameTimeAndTheGuardWaitsForIt) {
    VideoScreen& screen = StartOnScreen(true);
    ASSERT_TRUE(screen.Press());
    RunFrames(1);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f) << "the video took the focus";
    RunFrames(120);
    EXPECT_TRUE(screen.video.clickAdBtn()) << "the guard's clock stands still at time scale 0";
    Overlay().PressClose();
    RunFrames(1);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_EQ(screen.grants, 1);
    EXPECT_TRUE(MusicPlaying());
}

TEST_F(RewardVideoButtonTest, ACloseWithoutARewardRestoresTimeAndMusicAndGrantsNothing) {
    struct Case {
        const char* name;
        void (*set)(eng::VideoAdSettings&);
    };
    const Case cases[] = {
        {"closed early", [](eng::VideoAdSettings& s) { s.closeEarly = true; }},
        {"failed after it started", [](eng::VideoAdSettings& s) { s.failAfterStart = true; }},
    };
    VideoScreen& screen = StartOnScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case ran just three frames, less than the guard's second, so its guard
        // would still refuse this press.
        screen.video.ClearGuard();
        SetVideo(c.set);
        ASSERT_TRUE(screen.Press());
        EXPECT_FALSE(MusicPlaying());
        eng::Time::SetTimeScale(0);
        RunFrames(3);
        EXPECT_FALSE(Overlay().IsModalActive());
        EXPECT_EQ(eng::Time::timeScale(), 1.0f);
        EXPECT_TRUE(MusicPlaying());
        EXPECT_EQ(screen.grants, 0);
        EXPECT_FALSE(screen.video.RewardReceived(screen.button));
        EXPECT_FALSE(screen.video.GrantDue(screen.button));
        // Assigning a whole settings value also resets the field the case switched on; otherwise
        // closeEarly would carry over into the failure case.
        SetVideo([](eng::VideoAdSettings& s) { s = {.countdownSeconds = 0.5f}; });
    }
    EXPECT_TRUE(FirstEvents("ShowAdVideoSuccess").empty());
    EXPECT_TRUE(FirstEvents("GetAdVideoReward").empty());
    EXPECT_EQ(WatchAdCount(), 0);
}

// The network decides which toast appears: offline gives the no-network text both within the first
// second and after it, while online both refusals say that the advert is not ready. The tips and
// tips2 prefixes keep the two kinds of toast apart.
TEST_F(RewardVideoButtonTest, ARefusalShowsTheToastOfTheNetworksState) {
    struct Case {
        const char* name;
        bool started; // past the service's first second
        bool online;
        bool videoAvailable;
        const char* toast;
    };
    const std::string cooling = std::string("tips:") + Language::AdNotReady;
    const std::string noNet = std::string("tips2:") + Language::NoNet;
    // The rows point into cooling and noNet, so both strings have to outlive the table.
    const Case cases[] = {
        {"the first second, online", false, true, true, cooling.c_str()},
        {"the first second, offline", false, false, true, noNet.c_str()},
        {"no video, online", true, true, false, cooling.c_str()},
        {"the network lost", true, false, true, noNet.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadStart();
        // 60 frames use up the service's first second, which starts again with each LoadStart.
        if (c.started) RunFrames(60);
        LoadScene("Main", [](eng::Scene& scene) {
            auto go = std::make_unique<eng::GameObject>("Screen");
            go->AddComponent<VideoScreen>();
            scene.AddRoot(std::move(go));
        });
        VideoScreen& screen = *eng::FindObjectOfType<VideoScreen>();
        network->SetReachable(c.online);
        if (!c.videoAvailable) SetVideo([](eng::VideoAdSettings& s) { s.available = false; });
        // Drops whatever start-up and loading showed, leaving the toasts of this press.
        toasts.clear();
        const std::size_t clicks = FirstEvents("ClickAdButton").size();

        EXPECT_FALSE(screen.Press());
        EXPECT_EQ(toasts, (Strings{c.toast}));
        EXPECT_EQ(FirstEvents("ClickAdButton").size(), clicks + 1) << "the press is counted all the same";
        EXPECT_FALSE(Overlay().IsModalActive());
        EXPECT_FALSE(screen.Press()) << "the guard stays on for its second";
        EXPECT_EQ(toasts.size(), 1u);
        // 60 frames are exactly one second and the guard needs more than that, so 61 are run.
        RunFrames(61);
        EXPECT_FALSE(screen.video.clickAdBtn());
        EXPECT_EQ(screen.grants, 0);

        // Next case on a fresh start-up scene and a fresh shared state.
        eng::DestroyAtOnce(&AdManager::Instance()->gameObject());
        eng::DestroyAtOnce(&GameManager2::Instance()->gameObject());
        // The next case sets its own network state only after LoadStart, so without this it would
        // start up offline.
        network->SetReachable(true);
        SetVideo([](eng::VideoAdSettings& s) { s.available = true; });
        RunFrames(1);
    }
}

// The guard's clock adds up game time: 30 frames, then 60 at time scale 0 that add nothing, then
// 30 more make exactly one second and the guard is still up; two further frames drop it. The
// refused press after the first 30 frames does not restart the clock, or only about half a second
// would have passed by the end.
TEST_F(RewardVideoButtonTest, ASecondPressWithinTheGuardsSecondAsksForNothing) {
    VideoScreen& screen = StartOnScreen();
    SetVideo([](eng::VideoAdSettings& s) { s.available = false; }); // refusals leave the guard to its clock
    EXPECT_FALSE(screen.Press());
    RunFrames(30);
    EXPECT_FALSE(screen.Press());
    EXPECT_EQ(FirstEvents("ClickAdButton").size(), 1u) << "one event, one request";
    EXPECT_EQ(toasts.size(), 1u);

    eng::Time::SetTimeScale(0);
    RunFrames(60);
    EXPECT_TRUE(screen.video.clickAdBtn()) << "the clock runs on game time";
    eng::Time::SetTimeScale(1);
    RunFrames(30);
    EXPECT_TRUE(screen.video.clickAdBtn()) << "one second is not yet more than one second";
    RunFrames(2);
    EXPECT_FALSE(screen.video.clickAdBtn());
    EXPECT_EQ(screen.video.time1(), 0.0f);
    screen.Press();
    EXPECT_EQ(FirstEvents("ClickAdButton").size(), 2u);
}

// Both buttons go through one object, whose guard refuses the grenade press while the first video
// is pending. The refused press's callback is dropped too: after the video, granted holds just
// "next".
TEST_F(RewardVideoButtonTest, TheLevelDisplaysButtonsShareOneGuardAndKeepTheirOwnFlags) {
    VideoScreen& screen = StartOnScreen();
    // The callbacks hold this by reference and run in a later frame, so it has to live until those
    // frames are done.
    Strings granted;
    RewardVideoButton& hud = screen.video;
    ASSERT_TRUE(hud.Press(screen, RewardVideoButton::Next, [&] { granted.push_back("next"); }));
    EXPECT_FALSE(hud.Press(screen, RewardVideoButton::Grenade, [&] { granted.push_back("grenade"); }));
    WatchToTheEnd();
    RunFrames(1);
    EXPECT_EQ(granted, (Strings{"next"}));
    EXPECT_EQ(FirstEvents("GetAdVideoReward"), (Strings{R"(GetAdVideoReward{"name":"ClickNextButton"})"}));
    EXPECT_TRUE(hud.clickAdBtn()) << "the display clears the guard itself at its grants";
    hud.ClearGuard();
    ASSERT_TRUE(hud.Press(screen, RewardVideoButton::Grenade, [&] { granted.push_back("grenade"); }));
    WatchToTheEnd();
    RunFrames(1);
    EXPECT_EQ(granted, (Strings{"next", "grenade"}));
}

// Grant, reward event and task count are separate outcomes. BoxRewardDouble grants but writes no
// event and counts nothing, HostageDiePass writes the event without counting, and the
// VictoryDouble count also depends on AdTaskCD. The last two columns are increases, not totals.
TEST_F(RewardVideoButtonTest, EachButtonsRowDecidesTheRewardEventAndTheAdTaskCount) {
    struct Case {
        Button button;
        bool adTaskCoolingDown;
        int rewardEvents;
        int counted;
    };
    const Case cases[] = {
        {RewardVideoButton::VictoryDouble, false, 1, 1},
        {RewardVideoButton::VictoryDouble, true, 1, 0},
        {RewardVideoButton::FailPass, false, 1, 1},
        {RewardVideoButton::HostageDiePass, false, 1, 0},
        {RewardVideoButton::BoxRewardDouble, false, 0, 0},
        {RewardVideoButton::FreeCapsuleGun, false, 1, 1},
        {RewardVideoButton::LoginReward, false, 1, 1},
    };
    VideoScreen& screen = StartOnScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button.label) + (c.adTaskCoolingDown ? " in the cool-down" : ""));
        SaveDataCom& record = SaveDataCom::Instance();
        record.AdTaskCD = c.adTaskCoolingDown;
        const int before = record.WatchAdCount;
        const std::size_t events = FirstEvents("GetAdVideoReward").size();
        screen.video.ClearGuard();
        screen.button = c.button;
        // A raised isClickBtn stops the grant, so it has to be down before the press.
        screen.isClickBtn = false;
        ASSERT_TRUE(screen.Press());
        WatchToTheEnd();
        RunFrames(1);
        // Ties the event and the count below to the grant of this round.
        EXPECT_EQ(screen.grantFrame, eng::Time::CurrentFrame());
        EXPECT_EQ(FirstEvents("GetAdVideoReward").size(), events + c.rewardEvents);
        EXPECT_EQ(record.WatchAdCount, before + c.counted);
    }
    EXPECT_EQ(screen.grants, static_cast<int>(std::size(cases)));
    EXPECT_EQ(FirstEvents("ClickAdButton").front(), R"(ClickAdButton{"name":"ClickVictoryDouble"})");
}

// The claim comes after the video has ended but before the frame that would grant.
// ShowAdVideoSuccess belongs to the reward notice and is still written, while GetAdVideoReward and
// the watch count belong to the grant and stay away.
TEST_F(RewardVideoButtonTest, AScreenClaimedBeforeTheGrantFrameGrantsNothingMore) {
    VideoScreen& screen = StartOnScreen();
    ASSERT_TRUE(screen.Press());
    WatchToTheEnd();
    screen.isClickBtn = true; // the single claim pressed while the notices were on their way
    eng::Time::SetTimeScale(0);
    RunFrames(1);
    EXPECT_EQ(screen.grants, 0);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f) << "time and music come back all the same";
    EXPECT_TRUE(MusicPlaying());
    EXPECT_TRUE(FirstEvents("GetAdVideoReward").empty());
    EXPECT_EQ(WatchAdCount(), 0);
    EXPECT_EQ(FirstEvents("ShowAdVideoSuccess").size(), 1u) << "the reward notice itself came";
}

// The notices are still on their way when the scene changes. After LoadScene, screen refers to a
// destroyed object and must not be touched, so the checks read the analytics file and the save
// record.
TEST_F(RewardVideoButtonTest, AScreenGoneBeforeTheNoticesMissesThem) {
    VideoScreen& screen = StartOnScreen();
    ASSERT_TRUE(screen.Press());
    WatchToTheEnd();
    LoadScene("Boss"); // the screen dies with its scene
    RunFrames(2);
    EXPECT_TRUE(FirstEvents("ShowAdVideoSuccess").empty());
    EXPECT_EQ(WatchAdCount(), 0);
}

} // namespace
