/*
 * Runs the rewarded-video service through its start-up, shows, refusals, failures and destruction.
 * A test usually loads the start scene and a menu screen with music, asks for a video by placement
 * id, lets frames pass and closes the overlay. It then compares the order of the callbacks, the
 * state of the music, the service's debug log and the analytics lines. Two results are kept apart:
 * the request's return value tells at once whether a video opened, while the reward and close
 * callbacks come in a later frame.
 */
#include "AdManagerFixture.h"

#include "engine/services/RewardedVideoMediation.h"
#include "engine/services/VideoAdNetwork.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// Both callbacks append to one list, so a comparison with it checks their order as well as their
// number.
class AdManagerTest : public AdManagerFixture {
protected:
    // A request with callbacks that note themselves.
    bool Ask(const std::string& id, const std::string& who = "a") {
        // `who` is captured by value because the callbacks run after Ask has returned. It tells
        // two requests apart when one replaces the other.
        return ads->ShowRewardAd(
            id, [this, who] { calls.push_back(who + ".reward"); }, [this, who] { calls.push_back(who + ".close"); });
    }
    Strings calls;
};

TEST_F(AdManagerTest, ItStartsOneSecondAfterItsCreationWithTheFivePlacements) {
    LoadStart();
    EXPECT_FALSE(ads->_rewardAdInfos) << "nothing before the start-up";
    EXPECT_FALSE(Ask("1")) << "refused in the first second";
    EXPECT_NE(ads->_debuglog.find("return false"), std::string::npos);
    // LoadStart has already run one frame, so this makes 59, just short of a second at 60 frames a
    // second. The two frames further down carry it past the mark.
    RunFrames(58);
    EXPECT_FALSE(ads->_rewardAdInfos);

    RunFrames(2);
    // A fatal check, since the lines after it dereference the table.
    ASSERT_TRUE(ads->_rewardAdInfos);
    const std::pair<const char*, const char*> expected[] = {
        {"1", "Item_Buy"}, {"2", "Level_Complete"}, {"3", "Capsule_Hero"}, {"4", "Free_Coin"}, {"5", "Stage_Pass"}};
    ASSERT_EQ(ads->_rewardAdInfos->size(), 5u);
    for (const auto& [id, name] : expected) {
        const RewardAdInfo& info = ads->_rewardAdInfos->at(id);
        EXPECT_EQ(info.id, id);
        EXPECT_TRUE(info.MediationAdReady);
        EXPECT_EQ(info.MediationAdUnitId_Android, name);
        EXPECT_EQ(info.MediationAdUnitId_IOS, name);
        EXPECT_EQ(info.ShowingNetWork, "");
    }
    eng::VideoAds& video = eng::VideoAds::Get();
    EXPECT_TRUE(video.Mediation().IntegrationValidated());
    EXPECT_TRUE(video.Mediation().IsStarted()) << "started with the app key of the settings";
    EXPECT_EQ(video.Mediation().Placements(),
              (std::set<std::string>{"Item_Buy", "Level_Complete", "Capsule_Hero", "Free_Coin", "Stage_Pass"}));
    EXPECT_TRUE(video.Network().IsInitialized()) << "started with the game id of the settings";
    EXPECT_FALSE(video.Network().TestMode());
    EXPECT_EQ(video.Mediation().Metadata("Network3_AdCacheMode"), "ALL");
}

TEST_F(AdManagerTest, TheKeysReachNeitherTheLogNorTheDiagnostics) {
    // The capture begins before the scene loads, so it also covers the start-up, when both keys
    // are handed over.
    eng::LogCapture log;
    StartOnScreen();
    eng::Text* display = ads->gameObject().AddComponent<eng::Text>();
    // Attached after the start-up, so the equality below also covers what the log already held by
    // then.
    ads->DebugText = display;
    ASSERT_TRUE(Ask("2"));
    WatchToTheEnd();
    RunFrames(2);
    ASSERT_EQ(calls, (Strings{"a.reward", "a.close"}));
    ASSERT_TRUE(eng::VideoAds::Get().Mediation().IsStarted());

    for (const std::string& key : {AdTestAppKey, AdTestGameId}) {
        EXPECT_FALSE(log.Contains(key)) << key;
        EXPECT_EQ(ads->_debuglog.find(key), std::string::npos) << key;
    }
    EXPECT_EQ(display->text, ads->_debuglog) << "the display shows every line of the run";
    EXPECT_NE(ads->_debuglog.find("\nfinded id:2"), std::string::npos);
}

TEST_F(AdManagerTest, AStartedVideoPausesTheMusicAndPassesItsNoticesOnOnce) {
    StartOnScreen();
    ASSERT_TRUE(MusicPlaying());
    ASSERT_TRUE(Ask("1"));
    EXPECT_TRUE(Overlay().IsModalActive());
    EXPECT_FALSE(MusicPlaying()) << "paused when the video starts";
    EXPECT_EQ(ads->_currentRewardAdInfo->id, "1");
    EXPECT_EQ(ads->_rewardAdInfos->at("1").ShowingNetWork, "DesktopMediation");
    EXPECT_EQ(Named("analytics-standard.jsonl", "ad_offer"),
              (Strings{R"(ad_offer{"rewarded":true,"network":"DesktopMediation","placement_id":"1"})"}));

    // The countdown is set to 0.5 s and the helper runs 40 frames, about 0.67 s, before it presses
    // close.
    WatchToTheEnd();
    EXPECT_TRUE(calls.empty()) << "notices come through the main-thread queue";
    RunFrames(1);
    EXPECT_EQ(calls, (Strings{"a.reward", "a.close"}));
    EXPECT_EQ(Named("analytics-standard.jsonl", "ad_complete"),
              (Strings{R"(ad_complete{"rewarded":true,"network":"DesktopMediation","placement_id":"1"})"}));
    EXPECT_EQ(Named("analytics-attribution.jsonl"), (Strings{"ad_view{}"}));
    EXPECT_FALSE(MusicPlaying()) << "the service itself never resumes the music";
    // Another second of frames would expose a notice delivered twice.
    RunFrames(60);
    EXPECT_EQ(calls.size(), 2u);
}

// Each row makes the same request fail for another reason and expects the same outcome: false, no
// overlay, music still playing, no offer event and no callback. The rows differ in how far the
// request gets, which the debug log shows: an unknown id yields no "finded id:" line, and an
// offline request not even "return false".
TEST_F(AdManagerTest, ARequestIsTrueOnlyWhenAVideoReallyOpened) {
    struct Case {
        const char* name;
        // A plain function pointer, as SetVideo takes, so the lambdas in the table cannot capture
        // anything.
        void (*set)(eng::VideoAdSettings&);
        const char* id;
        bool online;
        bool placementFound;
    };
    const Case cases[] = {
        {"no video", [](eng::VideoAdSettings& s) { s.available = false; }, "1", true, true},
        {"the platform refuses the show", [](eng::VideoAdSettings& s) { s.refuse = true; }, "2", true, true},
        {"unknown placement", [](eng::VideoAdSettings&) {}, "9", true, false},
        {"offline", [](eng::VideoAdSettings&) {}, "1", false, false},
    };
    StartOnScreen();
    // Taken after the start-up, so restoring it keeps the short countdown set there.
    const eng::VideoAdSettings normal = eng::VideoAds::Get().Settings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetVideo(c.set);
        network->SetReachable(c.online);
        // The debug log grows through all the rows; remembering its length lets the checks read
        // just what this row added.
        const std::size_t logged = ads->_debuglog.size();
        EXPECT_FALSE(Ask(c.id));
        EXPECT_FALSE(Overlay().IsModalActive());
        EXPECT_FALSE(ads->_currentRewardAdInfo);
        EXPECT_TRUE(MusicPlaying()) << "nothing paused";
        EXPECT_TRUE(Named("analytics-standard.jsonl", "ad_offer").empty());
        RunFrames(3);
        EXPECT_TRUE(calls.empty()) << "a late show-failed notice closes nothing that never opened";
        const std::string added = ads->_debuglog.substr(logged);
        EXPECT_EQ(added.find("finded id:"), c.placementFound ? added.find("finded id:" + std::string(c.id))
                                                              : std::string::npos);
        EXPECT_EQ(added.find("return false") != std::string::npos, c.online) << "offline returns at once";
        // Settings and network are put back before the next row, otherwise a row could be refused
        // for the reason of the one before it.
        eng::VideoAds::Get().SetSettings(normal);
        network->SetReachable(true);
        RunFrames(1);
    }
    EXPECT_TRUE(Ask("1")) << "and the service still serves";
}

// The request is true because the overlay did open; the failure arrives afterwards and runs the
// close callback alone, with no reward and no completion event.
TEST_F(AdManagerTest, AVideoThatFailsAfterItsStartClosesOnceWithoutAReward) {
    StartOnScreen();
    SetVideo([](eng::VideoAdSettings& s) { s.failAfterStart = true; });
    ASSERT_TRUE(Ask("2"));
    RunFrames(3);
    EXPECT_EQ(calls, (Strings{"a.close"}));
    EXPECT_FALSE(ads->OnRewardedCloseDelegates) << "run once, then emptied";
    EXPECT_NE(ads->_debuglog.find("show failed"), std::string::npos);
    EXPECT_TRUE(Named("analytics-standard.jsonl", "ad_complete").empty());
}

// A refused request leaves its callbacks stored. The next request must overwrite both, or the
// first caller would be rewarded for a video it never got.
TEST_F(AdManagerTest, ANewRequestReplacesThePendingCallbacks) {
    StartOnScreen();
    SetVideo([](eng::VideoAdSettings& s) { s.available = false; });
    EXPECT_FALSE(Ask("1", "first")) << "refused, yet its targets stay";
    SetVideo([](eng::VideoAdSettings& s) { s.available = true; });
    RunFrames(1);
    ASSERT_TRUE(Ask("4", "second"));
    WatchToTheEnd();
    RunFrames(1);
    EXPECT_EQ(calls, (Strings{"second.reward", "second.close"}));
}

TEST_F(AdManagerTest, TheVideoNetworksFinishedNoticeRunsTheTargetsOnce) {
    StartOnScreen();
    SetVideo([](eng::VideoAdSettings& s) { s.available = false; });
    EXPECT_FALSE(Ask("3")); // leaves its targets pending
    SetVideo([](eng::VideoAdSettings& s) { s.available = true; s.autoClose = true; });
    RunFrames(1);
    // Shown on the network directly, not through the service, so the callbacks that run are those
    // left by the refused request. With autoClose set nobody presses close, and 40 frames outlast
    // the 0.5 s countdown.
    eng::VideoAds::Get().Network().Show();
    RunFrames(40);
    EXPECT_EQ(calls, (Strings{"a.reward", "a.close"}));
    EXPECT_FALSE(ads->OnRewardedSuccessDelegates);
    EXPECT_FALSE(ads->OnRewardedCloseDelegates);
    EXPECT_EQ(Named("analytics-attribution.jsonl"), (Strings{"ad_view{}"}));
}

TEST_F(AdManagerTest, OneServiceForTheRunThatStopsListeningWhenDestroyed) {
    StartOnScreen();
    AdManager* service = ads;
    eng::GameObject& second = *eng::CreateObject("Another");
    second.AddComponent<AdManager>();
    EXPECT_EQ(AdManager::Instance(), service) << "the first one keeps the place";
    LoadScene("Boss");
    EXPECT_EQ(AdManager::Instance(), service) << "it survives scene changes";

    // From here `service` and the fixture's `ads` point to a destroyed object and must not be
    // used.
    eng::DestroyAtOnce(&service->gameObject());
    RunFrames(1);
    EXPECT_EQ(AdManager::Instance(), nullptr);
    eng::VideoAds::Get().Network().Show(); // a notice to a listener that is gone
    RunFrames(2);
}

} // namespace
