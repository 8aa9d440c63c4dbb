// The two screens of a lost level, FailPanel and HostageDiePanel, on panels built in code.
#include "game/level/LossPanel.h"

#include <gtest/gtest.h>

#include "DefeatFixture.h"

namespace {

class LossPanelTest : public DefeatFixture {
protected:
    // Going back to Main counts too, not only the start of a level.
    int LevelStarts() const { return static_cast<int>(Loads().size()); }
    // The payload names the pass, so ad events sent for another purpose stay out of the count.
    int PassEvents(const std::string& name) const { return Sent(name, R"({"name":"Click3StarPass"})"); }
};

const ComPanelType Screens[] = {ComPanelType::FailPanel, ComPanelType::HostageDiePanel};

TEST_F(LossPanelTest, OpeningShowsTheBalancesZeroesThePickupsAndOnlyTheFailScreenReportsTheLoss) {
    for (ComPanelType type : Screens) {
        const bool fail = type == ComPanelType::FailPanel;
        Record().TotalGoldCount = 1250;
        Record().TotalDiamondCount = 36;
        Record().GetSilverBoxCountInLevel = 1;
        LoadDialogs("7", 7);
        // Events pile up over both rounds of the loop, so each round compares with a count taken
        // before its opening.
        const int failsBefore = Sent("LevelFail", R"({"level":7})");
        const size_t standardBefore = Named("analytics-standard.jsonl", "level_fail").size();
        LossPanel& screen = Open<LossPanel>(type);
        EXPECT_EQ(Live(screen.Coin)->text, "1250") << "plain numbers, not the counters' 1.25K";
        EXPECT_EQ(Live(screen.Diamond)->text, "36");
        EXPECT_EQ(Record().GetSilverBoxCountInLevel, 0);
        EXPECT_EQ(Sent("LevelFail", R"({"level":7})") - failsBefore, fail ? 1 : 0);
        EXPECT_EQ(Named("analytics-standard.jsonl", "level_fail").size() - standardBefore, fail ? 1u : 0u);
        if (fail) {
            // The cast holds only under `fail`: the other screen is not a FailPanel.
            EXPECT_TRUE(Shown(static_cast<FailPanel&>(screen).btn_UseRocket));
        }

        // Entered again on the same object: the opening's work is not repeated.
        PanelManager::Instance()->PopPanel(ComPanelType::None);
        // A changed balance tells a skipped fill from a repeated one: had the second opening
        // filled the texts again, Coin would read 2000.
        Record().TotalGoldCount = 2000;
        Open<LossPanel>(type);
        EXPECT_EQ(Live(screen.Coin)->text, "1250");
        EXPECT_EQ(Sent("LevelFail", R"({"level":7})") - failsBefore, fail ? 1 : 0);
    }
}

// Each case starts from 3 watched ads. Only the fail screen outside the cool-down raises that to
// 4; the cool-down and the hostage screen leave it at 3, though all three cases win the level.
TEST_F(LossPanelTest, ThePassWinsTheLevelWithThreeStarsAndCountsTheAdTaskOnlyOnTheFailScreen) {
    struct Case {
        ComPanelType type;
        bool adTaskCD;
        int watched;
    } cases[] = {{ComPanelType::FailPanel, false, 4},
                 {ComPanelType::FailPanel, true, 3},
                 {ComPanelType::HostageDiePanel, false, 3}};
    for (const Case& c : cases) {
        const std::string what = std::string(ComPanelTypeName(c.type)) + (c.adTaskCD ? " in the cool-down" : "");
        Record().WatchAdCount = 3;
        Record().AdTaskCD = c.adTaskCD;
        Record().GetGoldKeyCountInLevel = 1;
        LoadDialogs("7", 7);
        const int granted = PassEvents("GetAdVideoReward");
        LossPanel& screen = Open<LossPanel>(c.type);
        Release(screen.btn_Ad);
        // The second press must not ask for another video: three cases with two presses each give
        // 3 ClickAdButton events at the end, not 6.
        Release(screen.btn_Ad);
        ASSERT_TRUE(Overlay().IsModalActive()) << what;
        eng::Time::SetTimeScale(0);  // the video has the focus
        WatchVideo();
        // The grant is carried out in the frame after the video, not inside WatchVideo, so nothing
        // can be checked before this frame has run.
        RunFrames(1);
        EXPECT_EQ(eng::Time::timeScale(), 1.0f) << what;
        EXPECT_EQ(PassEvents("GetAdVideoReward") - granted, 1) << what;
        EXPECT_EQ(Record().WatchAdCount, c.watched) << what;
        EXPECT_EQ(Shared().GetStarCount, 3) << what;
        EXPECT_EQ(ComAudio::instance()->m_AudioType, AudioType::StageSuccess) << what;
        ASSERT_EQ(PanelManager::Instance()->panelBases.size(), 1u) << what << ": the loss screen made way";
        EXPECT_EQ(Top(), &Victory()) << what;

        VictoryPanel& victory = Victory();
        // Four seconds at 60 frames a second, enough for the third star to be showing.
        RunFrames(60 * 4);
        EXPECT_TRUE(Shown(victory.Star3)) << what;
        EXPECT_FALSE(Live(victory.Key1)->gameObject().activeSelf()) << what << ": the loss screen zeroed the pickups";
        Release(victory.btn_Get);
        // Level 7 was lost, yet taking the reward moves the record on to 8, as after an ordinary
        // win.
        EXPECT_EQ(Record().CurrentLevel, 8) << what;
    }
    EXPECT_EQ(PassEvents("ClickAdButton"), 3) << "one request per press within the guard";
    EXPECT_EQ(PassEvents("ShowAdVideoSuccess"), 3);
}

TEST_F(LossPanelTest, TheRocketBecomesTheSelectedGunAndRestartsTheLevel) {
    Record().CurrentGunId = 2;
    // The gun is kept both in the record and in the shared state; both start at 2 so that the test
    // sees each of them change to 13.
    Shared().SelectGunId = 2;
    LoadDialogs("7", 7);
    FailPanel& screen = Open<FailPanel>(ComPanelType::FailPanel);
    // Loading the level again destroys the panel, so only a handle can tell whether it is still
    // there.
    const eng::Handle<FailPanel> before(&screen);
    Release(screen.btn_UseRocket);
    EXPECT_EQ(Record().CurrentGunId, 13);
    EXPECT_EQ(Shared().SelectGunId, 13);
    // 10 frames are about 0.17 s, short of the 0.3 s wait; the next 10 bring it to about 0.33 s,
    // past it.
    RunFrames(10);
    ASSERT_NE(Live(before), nullptr) << "not yet: the stack waits 0.3 s";
    EXPECT_EQ(Loads(), std::vector<int>{7});
    RunFrames(10);
    EXPECT_EQ(Live(before), nullptr) << "the level's scene was loaded again";
    EXPECT_EQ(Scene(), "7");
    EXPECT_EQ(Record().CurrentGunId, 13) << "kept for the following levels";
}

// After one of Back, Retry, the rocket and the pass has acted, the others do nothing.
TEST_F(LossPanelTest, OneActionPerOpening) {
    enum Action { Back, Retry, Rocket, Pass };
    for (Action first : {Back, Retry, Rocket, Pass}) {
        // Reset in every round, because the rocket's round leaves gun 13 behind and the later
        // check expects 2 for the other actions.
        Record().CurrentGunId = 2;
        Shared().SelectGunId = 2;
        LoadDialogs("7", 7);
        const int starts = LevelStarts();
        const int refreshes = Sent("ClickRefreshButton", R"({"level":7})");
        const int requests = PassEvents("ClickAdButton");
        FailPanel& screen = Open<FailPanel>(ComPanelType::FailPanel);
        auto act = [&](Action a) {
            switch (a) {
            case Back: Release(screen.btn_Back); break;
            case Retry: Release(screen.btn_Retry); break;
            case Rocket: Release(screen.btn_UseRocket); break;
            case Pass:
                Release(screen.btn_Ad);
                // Once another action has acted, the ad button opens no video, so there is none to
                // watch; without this check the helper would go on to one that never opened.
                if (Overlay().IsModalActive()) {
                    WatchVideo();
                    RunFrames(1);
                }
                break;
            }
        };
        act(first);
        // These presses come before the 0.3 s wait is over, so the scene and its buttons still
        // stand and only the screen's own rule can hold them back.
        for (Action other : {Back, Retry, Rocket, Pass})
            if (other != first) act(other);
        // Runs past the 0.3 s wait, so that a load asked for by any of the presses has happened
        // before the counts are read.
        RunFrames(20);
        EXPECT_EQ(Scene(), first == Back ? "Main" : "7") << first;
        // The pass loads nothing, because the victory opens over the same level; Back counts 1 for
        // the load of Main.
        EXPECT_EQ(LevelStarts() - starts, first == Pass ? 0 : 1) << first << ": one scene load";
        EXPECT_EQ(Sent("ClickRefreshButton", R"({"level":7})") - refreshes, first == Retry ? 1 : 0) << first;
        EXPECT_EQ(Record().CurrentGunId, first == Rocket ? 13 : 2) << first;
        EXPECT_EQ(PassEvents("ClickAdButton") - requests, first == Pass ? 1 : 0) << first;
    }
}

TEST_F(LossPanelTest, AGrantArrivingAfterARetryOnlyRestoresTimeAndMusic) {
    // With the count at 0 and no cool-down, a grant that was still honoured would show as 1.
    Record().WatchAdCount = 0;
    Record().AdTaskCD = false;
    Record().CurrentGunId = 2;
    LoadDialogs("7", 7);
    FailPanel& screen = Open<FailPanel>(ComPanelType::FailPanel);
    Release(screen.btn_Ad);
    eng::Time::SetTimeScale(0);
    WatchVideo();
    engine->Queue().Drain();  // the notices arrive between two frames
    // Pressed after the notices have arrived but before the frame that acts on them, so Retry
    // takes the opening's one action and the grant comes too late. The frame that follows must
    // still set the time scale back from 0 to 1, or the game would stay frozen.
    Release(screen.btn_Retry);
    RunFrames(1);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_EQ(Record().WatchAdCount, 0);
    EXPECT_EQ(PassEvents("GetAdVideoReward"), 0);
    EXPECT_EQ(Top(), &screen) << "no victory";

    // Entered again before the load: the screen acts once more.
    PanelManager::Instance()->PopPanel(ComPanelType::None);
    // Entering again does not repeat the opening's work, but it does allow a new action: the
    // rocket works although Retry was already used on this same object.
    Open<FailPanel>(ComPanelType::FailPanel);
    Release(screen.btn_UseRocket);
    EXPECT_EQ(Record().CurrentGunId, 13);
}

TEST_F(LossPanelTest, ARefusedPassLeavesTheScreenUsable) {
    // With no video available the press is refused at once with a tip. The refusal must not use up
    // the opening's one action, which is why Back is expected to reach Main afterwards.
    SetVideo([](eng::VideoAdSettings& s) { s.available = false; });
    LoadDialogs("7", 7);
    LossPanel& screen = Open<LossPanel>(ComPanelType::HostageDiePanel);
    Release(screen.btn_Ad);
    EXPECT_TRUE(Called("tips:ADs cooooling..."));
    Release(screen.btn_Back);
    RunFrames(20);
    EXPECT_EQ(Scene(), "Main");
}

} // namespace
