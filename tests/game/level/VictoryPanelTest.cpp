/*
 * Plays won levels through the victory screen and checks what opening it, collecting, doubling by
 * video and replaying do to the record, the active scene and the reported events. The live record
 * is filled before the opening, because the opening saves it and then resets the pickup counts. A
 * claim afterwards changes the live record alone and starts a delayed continue step that picks the
 * next scene or prompt. RunFrames moves time on at 60 frames a second, so a frame count stands for
 * a point in the animation. Coin and diamond flights are caught by two listeners that share one
 * list, which SetUp empties.
 */
#include "game/level/VictoryPanel.h"

#include <gtest/gtest.h>

#include <climits>

#include "UIManagerFixture.h"

namespace {

// One currency flight as its event reported it. The defaulted equality compares all three fields,
// so a test can compare a whole list at once, with its order and length.
struct Fly {
    std::string currency;
    int count;
    bool single;
    bool operator==(const Fly&) const = default;
};

// The listeners are plain functions and carry no fixture pointer, so the flights live in a
// function static. It outlives a test, and old entries stay until the list is cleared.
std::vector<Fly>& Flights() {
    static std::vector<Fly> flights;
    return flights;
}
void FlyCoin(int count, bool single) { Flights().push_back({"coin", count, single}); }
void FlyDiamond(int count, bool single) { Flights().push_back({"diamond", count, single}); }

class VictoryPanelTest : public UIManagerFixture {
protected:
    void SetUp() override {
        // The base fixture has to run first, since the lines below use its engine.
        UIManagerFixture::SetUp();
        Flights().clear();
        ComEventCenter::AddListener(ComEventTypeEnum::FlyCoinTween, &FlyCoin);
        ComEventCenter::AddListener(ComEventTypeEnum::FlyDiamondTween, &FlyDiamond);
        // Empty builders let a scene be loaded by name, which is enough for checks on the active
        // scene name. The numbers stop at 100: winning that level ends in a drawn level below 50,
        // so no scene "101" is needed.
        for (int level = 1; level <= 100; ++level) engine->Scenes().RegisterBuilder(std::to_string(level), [](eng::Scene&) {});
        engine->Scenes().RegisterBuilder("Main", [](eng::Scene&) {});
        engine->Scenes().RegisterBuilder("BossStart", [](eng::Scene&) {});
    }

    // A level `level` won with `stars`, its victory screen open.
    VictoryPanel& WinLevel(int level, int stars) {
        // The star count goes in before the opening, which already reports it in its LevelVictory
        // event. Clearing the calls after the load drops what loading recorded, so later checks
        // count only what the panel caused.
        Record().CurrentLevel = level;
        LoadLevel(std::to_string(level));
        Shared().GetStarCount = stars;
        calls.clear();
        return OpenVictory();
    }
};

TEST_F(VictoryPanelTest, OpeningSavesTheRecordAndTheClaimWaitsForTheNextSave) {
    // The values 10 and 7 keep the two level counters apart: the analytics line carries 7 from
    // CurrentLevel, the LevelVictory event carries 10 from LevelToShow.
    Record().LevelToShow = 10;
    Record().TotalGoldCount = 500;
    Record().GetGoldKeyCountInLevel = 1;
    Record().CurrentLevel = 7;
    LoadLevel("7");
    Shared().GetStarCount = 2;
    calls.clear();
    VictoryPanel& v = OpenVictory();
    // Fatal on failure, because the next lines dereference the saved record.
    ASSERT_TRUE(FileRecord());
    EXPECT_EQ(FileRecord()->TotalGoldCount, 500);
    EXPECT_EQ(FileRecord()->GetGoldKeyCountInLevel, 1) << "saved before the pickup counts are reset";
    EXPECT_EQ(Record().GetGoldKeyCountInLevel, 0);
    EXPECT_EQ(Named("analytics-standard.jsonl", "level_complete"), (std::vector<std::string>{R"(level_complete{"level_index":7})"}));
    EXPECT_EQ(Sent("LevelVictory", R"({"level":10,"star":2})"), 1);
    EXPECT_EQ(Sent("PassTenLevel"), 1);
    RunFrames(15);
    EXPECT_FLOAT_EQ(v.Content()->transform().localScale().x, 1.0f) << "the stack's pop-in";
    // A level pays 100 coins plus its number, here 107. They are only announced at this point: the
    // total at the top stays 500 until the claim makes it 607.
    EXPECT_EQ(Live(v.CoinCountText)->text, "107");
    EXPECT_EQ(Live(v.DiamondCountText)->text, "2");
    EXPECT_EQ(Shared().GetCoinCountInLevel, 107);
    EXPECT_EQ(Shared().GetDiamondCountInLevel, 2);
    EXPECT_EQ(Live(v.TopCoinText)->text, "500");

    Release(Victory().btn_Get);
    // From here the live and the saved record differ: level 8 and 607 coins in memory, level 7 and
    // 500 coins in the file.
    EXPECT_EQ(Record().CurrentLevel, 8);
    EXPECT_EQ(Record().TotalGoldCount, 607);
    EXPECT_EQ(FileRecord()->CurrentLevel, 7) << "nothing on this screen saves after the opening";
    EXPECT_EQ(FileRecord()->TotalGoldCount, 500);
}

TEST_F(VictoryPanelTest, TheClaimAdvancesProgressOnceAndTheContinueRuleFollowsTwoSecondsLater) {
    Record().LevelToShow = 12;
    Record().GetTotalStarCount = 4;
    Record().TaskLevelCount = 1;
    Record().LevelTaskCD = false;
    Record().TotalGoldCount = 1000;
    Record().TotalDiamondCount = 5;
    VictoryPanel& v = WinLevel(13, 3);
    Release(Victory().btn_Get);
    // The second release must find the claim already made. Counted twice, the stars would read 10
    // instead of 7 and the coins 1226 instead of 1113.
    Release(Victory().btn_Get);
    EXPECT_EQ(Record().LevelToShow, 13);
    EXPECT_EQ(Record().CurrentLevel, 14);
    EXPECT_EQ(Record().GetTotalStarCount, 7);
    EXPECT_EQ(Record().TaskLevelCount, 2);
    EXPECT_EQ(Record().TotalGoldCount, 1113);
    EXPECT_EQ(Record().TotalDiamondCount, 7);
    EXPECT_EQ(Live(v.TopCoinText)->text, "1.11K");
    EXPECT_FALSE(Shown(v.btn_Refresh));
    // When both currencies fly, each flight has `single` false and the coins come first. The
    // coin-only win further down expects true.
    EXPECT_EQ(Flights(), (std::vector<Fly>{{"coin", 113, false}, {"diamond", 2, false}}));

    RunFrames(135);  // 2.25 s: the continue rule ran at 2 s, the stack loads 0.3 s later
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "13");
    EXPECT_EQ(Shared().InsertLevel, 1);
    // Now 145 frames have passed, about 2.42 s, which is beyond the 2.3 s at which the next scene
    // loads.
    RunFrames(10);
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "14");

    // A level that pays no diamonds: one coin flight from the centre; the daily level task is done.
    Flights().clear();
    // With this flag set the claim leaves TaskLevelCount at 2; the first claim, made with the flag
    // false, raised it from 1 to 2.
    Record().LevelTaskCD = true;
    WinLevel(14, 1);
    Release(Victory().btn_Get);
    EXPECT_EQ(Flights(), (std::vector<Fly>{{"coin", 114, true}}));
    EXPECT_EQ(Record().TaskLevelCount, 2);
}

// A stored record at the top of an int (hand-edited, or grown over years) stays there: no counter
// wraps to a negative amount.
TEST_F(VictoryPanelTest, TheClaimsCountersStopAtTheLargestStoredValue) {
    // Both ways to claim have to stop at the limit, as the doubled one adds its amounts in a later
    // frame. The star total starts at INT_MAX - 2, so three stars would carry it one past the top:
    // this covers a sum that crosses the limit, not just one that starts on it.
    for (bool doubled : {false, true}) {
        Record().TotalGoldCount = INT_MAX;
        Record().TotalDiamondCount = INT_MAX;
        Record().LevelToShow = INT_MAX;
        Record().GetTotalStarCount = INT_MAX - 2;
        Record().TaskLevelCount = INT_MAX;
        Record().LevelTaskCD = false;
        Record().BoxLevelInterval = INT_MAX;
        WinLevel(20, 3);
        if (doubled) {
            Release(Victory().btn_Double);
            // The order matters: the drained notices set the flags, and the frame after them makes
            // the grant. Without that frame the counters would be checked before any claim.
            WatchVideo();
            engine->Queue().Drain();
            RunFrames(1);
        } else {
            Release(Victory().btn_Get);
        }
        EXPECT_EQ(Record().TotalGoldCount, INT_MAX) << doubled;
        EXPECT_EQ(Record().TotalDiamondCount, INT_MAX) << doubled;
        EXPECT_EQ(Record().LevelToShow, INT_MAX);
        EXPECT_EQ(Record().GetTotalStarCount, INT_MAX);
        EXPECT_EQ(Record().TaskLevelCount, INT_MAX);
        EXPECT_EQ(Record().BoxLevelInterval, INT_MAX);
        EXPECT_EQ(Record().CurrentLevel, 21);
    }
}

TEST_F(VictoryPanelTest, WinningLevelHundredStartsTheRandomLevelsWithoutStars) {
    Record().GetTotalStarCount = 0;  // the boss stays closed
    Record().BossId = 3;
    Record().TotalGoldCount = 0;
    // Level 100 pays 100 + 100 = 200 coins by the usual rule, but its three stars are not added to
    // the total.
    WinLevel(100, 3);
    Release(Victory().btn_Get);
    EXPECT_EQ(Record().CurrentLevel, 101);
    EXPECT_EQ(Record().GetTotalStarCount, 0);
    EXPECT_EQ(Record().TotalGoldCount, 200);
    // 150 frames are 2.5 s, enough for the continue rule and the scene load. The level is drawn at
    // random, so the test can only fix its range: 3 to 49, without 21.
    RunFrames(150);
    EXPECT_TRUE(Record().StartRandomLevel);
    EXPECT_GE(Record().CurrentLevel, 3);
    EXPECT_LE(Record().CurrentLevel, 49);
    EXPECT_NE(Record().CurrentLevel, 21);
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), std::to_string(Record().CurrentLevel));
}

// From level 20 each claim adds to BoxLevelInterval. On reaching BoxLevel it marks a box level,
// starts again from 0 and switches BoxLevel between 5 and 10. Claims 1 to 5 reach 5, claims 6 to
// 15 reach 10, and claim 16 leaves the count at 1 with the limit back at 5.
TEST_F(VictoryPanelTest, BoxLevelsComeEveryFifthThenTenthClaimFromLevelTwenty) {
    Record().BoxLevelInterval = 0;
    Record().BoxLevel = 5;
    Record().isBoxLevel = true;
    VictoryPanel& v = WinLevel(19, 2);
    Release(Victory().btn_Get);
    EXPECT_EQ(Record().BoxLevelInterval, 0) << "below level 20 the rhythm is untouched";
    EXPECT_EQ(Record().BoxLevel, 5);
    EXPECT_TRUE(Record().isBoxLevel);

    std::string boxLevels;
    for (int claim = 1; claim <= 16; ++claim) {
        // Entering again makes the panel accept another claim, since one opening allows only one.
        // The claim above moved the record from 19 to 20, so the first round here already counts.
        v.OnEnter();
        Release(Victory().btn_Get);
        boxLevels += Record().isBoxLevel ? 'B' : '.';
    }
    EXPECT_EQ(boxLevels, "....B.........B.");
    EXPECT_EQ(Record().BoxLevel, 5);
    EXPECT_EQ(Record().BoxLevelInterval, 1);
}

TEST_F(VictoryPanelTest, DoubleByVideoGrantsTwiceTheAmountsInTheFrameAfterTheClose) {
    Record().TotalGoldCount = 0;
    Record().TotalDiamondCount = 0;
    Record().WatchAdCount = 3;
    Record().AdTaskCD = false;
    VictoryPanel& v = WinLevel(5, 2);
    Release(Victory().btn_Double);
    // A second press while the video is up must not ask for another one, hence the single
    // ClickAdButton event.
    Release(Victory().btn_Double);
    EXPECT_EQ(Sent("ClickAdButton", R"({"name":"ClickVictoryDouble"})"), 1);
    EXPECT_TRUE(Overlay().IsModalActive());
    EXPECT_FALSE(Shown(v.btn_Refresh));

    // Time is stopped by hand so that its return to 1 in the grant frame can be seen.
    eng::Time::SetTimeScale(0);
    WatchVideo();
    engine->Queue().Drain();  // the notices arrive between two frames
    EXPECT_EQ(Record().TotalGoldCount, 0) << "the notices only set flags";
    RunFrames(1);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    // Level 5 pays 105 coins and 2 diamonds, so the double gives 210 and 4. WatchAdCount goes from
    // 3 to 4 because AdTaskCD is false.
    EXPECT_EQ(Record().TotalGoldCount, 210);
    EXPECT_EQ(Record().TotalDiamondCount, 4);
    EXPECT_EQ(Record().CurrentLevel, 6);
    EXPECT_EQ(Record().WatchAdCount, 4);
    EXPECT_EQ(Sent("GetAdVideoReward", R"({"name":"ClickVictoryDouble"})"), 1);
    EXPECT_EQ(Sent("ShowAdVideoSuccess", R"({"name":"ClickVictoryDouble"})"), 1);
    EXPECT_EQ(Flights(), (std::vector<Fly>{{"coin", 210, false}, {"diamond", 4, false}}));
    Release(Victory().btn_Get);
    RunFrames(2);
    EXPECT_EQ(Record().CurrentLevel, 6) << "claimed once";
}

// After the video closes, the plain collect and the pending double compete for one claim, and the
// first to run takes it. The collect gives 105 coins, so the grant frame adds nothing, reports no
// reward and leaves the ad task at 0, but it still has to restore the time scale.
TEST_F(VictoryPanelTest, ACollectBetweenTheCloseAndTheGrantFrameClaimsOnce) {
    Record().TotalGoldCount = 0;
    Record().WatchAdCount = 0;
    Record().AdTaskCD = false;
    Record().LevelToShow = 5;
    WinLevel(5, 2);
    Release(Victory().btn_Double);
    eng::Time::SetTimeScale(0);
    WatchVideo();
    engine->Queue().Drain();
    Release(Victory().btn_Get);
    RunFrames(2);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f) << "time and music come back all the same";
    EXPECT_EQ(Record().LevelToShow, 6);
    EXPECT_EQ(Record().CurrentLevel, 6);
    EXPECT_EQ(Record().TotalGoldCount, 105);
    EXPECT_EQ(Record().WatchAdCount, 0);
    EXPECT_TRUE(First("GetAdVideoReward").empty());
}

TEST_F(VictoryPanelTest, ARefusedDoubleLeavesTheSingleCollect) {
    Record().TotalGoldCount = 0;
    SetVideo([](eng::VideoAdSettings& s) { s.available = false; });
    VictoryPanel& v = WinLevel(5, 1);
    Release(Victory().btn_Double);
    EXPECT_TRUE(Called("tips:ADs cooooling..."));
    // The refusal has to release this flag again, or the collect button below would be ignored and
    // the player would get nothing for the level.
    EXPECT_FALSE(v.isClickBtn);
    Release(Victory().btn_Get);
    RunFrames(3);
    EXPECT_EQ(Record().TotalGoldCount, 105);
    EXPECT_EQ(Record().CurrentLevel, 6);
}

TEST_F(VictoryPanelTest, TheRatePromptComesAfterLevelsTenThirtyAndFifty) {
    Record().BossId = 17;  // every boss beaten: the continue rule goes on to the next level
    // Level 11 is the counterexample and runs last: WinLevel clears the calls, so the earlier
    // prompts don't count for it. With a prompt the won level is still the active scene after 2.5
    // s, without one level 11 has moved on to 12.
    for (int level : {10, 30, 50, 11}) {
        WinLevel(level, 3);
        Release(Victory().btn_Get);
        RunFrames(150);
        const bool rate = level != 11;
        EXPECT_EQ(Called("PushPanel:RatePanel"), rate) << level;
        EXPECT_EQ(engine->Scenes().ActiveSceneName(), std::to_string(rate ? level : level + 1)) << level;
    }
}

TEST_F(VictoryPanelTest, ReplayLoadsTheLevelAgainAndGrantsNothing) {
    Record().TotalGoldCount = 50;
    Record().LevelToShow = 8;
    WinLevel(8, 3);
    Release(Victory().btn_Refresh);
    // The replay has used up this screen's one choice. A claim going through here would make the
    // level 9 and the coins 158.
    Release(Victory().btn_Get);
    EXPECT_EQ(Sent("ClickRefreshButton", R"({"level":8})"), 1);
    EXPECT_EQ(Record().CurrentLevel, 8);
    EXPECT_EQ(Record().LevelToShow, 8);
    EXPECT_EQ(Record().TotalGoldCount, 50);
    RunFrames(1);
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "8") << "at once, not after the stack's 0.3 s";
}

// The frame counts add up to 45, 105, 140, 175 and 190, and the times noted beside them run from
// the opening of the screen.
TEST_F(VictoryPanelTest, StarsShowOneAfterAnotherAndFlyToTheProgressBar) {
    Record().GetTotalStarCount = 6;
    Record().BossId = 1;
    VictoryPanel& v = WinLevel(4, 3);
    RunFrames(45);  // 0.75 s: the title (0.5 s), then the first star
    EXPECT_TRUE(Shown(v.Star1));
    EXPECT_FALSE(Shown(v.Star2));
    RunFrames(60);  // 1.75 s
    EXPECT_TRUE(Shown(v.Star3));
    EXPECT_FLOAT_EQ(Live(v.Star2)->GetComponent<eng::Image>()->color.a, 1.0f);
    RunFrames(35);  // 2.33 s: the stars fly for 0.8 s
    for (const auto& fly : v.FlyStarList) EXPECT_TRUE(Shown(fly));
    EXPECT_FALSE(Shown(v.DownObj));
    RunFrames(35);  // 2.92 s
    EXPECT_EQ(Live(v.FlyStarList[2])->transform().position(), (eng::Vec3{200, 300, 0}));
    EXPECT_EQ(Live(v.FlyText)->GetComponent<eng::Text>()->text, "+3");
    EXPECT_FALSE(Shown(v.DownObj));
    RunFrames(15);  // 3.17 s: the "+3" has risen
    EXPECT_TRUE(Shown(v.DownObj));
    EXPECT_EQ(Live(v.CurrentCollectText)->text, "6") << "still the total before the claim";

    // With one star only the first flying star is used, and the block below must still appear at
    // the end.
    VictoryPanel& one = WinLevel(4, 1);
    RunFrames(150);
    EXPECT_TRUE(Shown(one.Star1));
    EXPECT_FALSE(Shown(one.Star2));
    EXPECT_FALSE(Shown(one.Star3));
    EXPECT_TRUE(Shown(one.FlyStarList[0]));
    EXPECT_FALSE(Shown(one.FlyStarList[1]));
    EXPECT_EQ(Live(one.FlyText)->GetComponent<eng::Text>()->text, "+1");
    EXPECT_TRUE(Shown(one.DownObj));
}

TEST_F(VictoryPanelTest, PickupsShowTheirIconOnlyForASinglePickOfAKind) {
    // Counts for gold, silver and iron boxes, then the keys in the same order, then what is
    // expected. An icon needs a kind picked exactly once, while any pickup moves the block from
    // -360 to -500. Two gold boxes therefore move it without an icon, and two silver with one iron
    // show the iron one.
    struct Case {
        int goldBox, silverBox, ironBox, goldKey, silverKey, ironKey;
        const char* box;
        const char* key;
        float downY;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, nullptr, nullptr, -360},
        {1, 0, 0, 0, 1, 0, "box_gold", "key_silver", -500},
        {2, 0, 0, 0, 0, 0, nullptr, nullptr, -500},
        {0, 2, 1, 0, 0, 1, "box_iron", "key_iron", -500},
    };
    for (const Case& c : cases) {
        SaveDataCom& r = Record();
        // The counts must be in place before WinLevel, because the opening resets them. Every case
        // writes all six, so nothing carries over from the case before.
        r.GetGoldBoxCountInLevel = c.goldBox;
        r.GetSilverBoxCountInLevel = c.silverBox;
        r.GetIronBoxCountInLevel = c.ironBox;
        r.GetGoldKeyCountInLevel = c.goldKey;
        r.GetSilverKeyCountInLevel = c.silverKey;
        r.GetIronKeyCountInLevel = c.ironKey;
        VictoryPanel& v = WinLevel(3, 2);
        EXPECT_EQ(Shown(eng::Handle<eng::GameObject>(&Live(v.Box1)->gameObject())), c.box != nullptr);
        EXPECT_EQ(Shown(eng::Handle<eng::GameObject>(&Live(v.Key1)->gameObject())), c.key != nullptr);
        if (c.box) {
            EXPECT_EQ(Live(v.Box1)->sprite, c.box);
        }
        if (c.key) {
            EXPECT_EQ(Live(v.Key1)->sprite, c.key);
        }
        EXPECT_EQ(Live(v.DownObj)->transform().localPosition().y, c.downY);
    }
}

TEST_F(VictoryPanelTest, TheChapterBlockShowsTheBossAndItsStarProgress) {
    Record().BossId = 2;
    Record().GetTotalStarCount = 3;
    VictoryPanel& v = WinLevel(4, 2);
    // BossId counts from 0 and the table's ids from 1, so BossId 2 is row 3, picture wantedbg_3
    // and index 2 in the chapter rows below.
    const HeroItem* boss = HeroItemManager::Instance()->RowById(3);
    EXPECT_EQ(Live(v.Icon)->sprite, "UI/Wanted/wantedbg_3");
    EXPECT_EQ(Live(v.Name)->text, boss->name);
    EXPECT_EQ(Live(v.CurrentCollectText)->text, "3");
    EXPECT_EQ(Live(v.TotalCollectText)->text, "/12");
    // 3 of 12 stars fill a quarter of the bar. The 2 stars just won are not part of it before the
    // claim.
    EXPECT_FLOAT_EQ(Live(v.CollectFill)->fillAmount(), 0.25f);
    EXPECT_EQ(Live(v.BoxImage)->sprite, "box_iron");
    EXPECT_EQ(Live(v.BoxCount)->text, "X3");
    EXPECT_EQ(Live(v.RewardCount)->text, "1.20K");

    // A chapter asking for no stars shows an empty bar rather than a division by zero.
    chapterRows[2]["star"] = 0;
    // The line above only edits the fixture's rows; they have to be served again before the next
    // opening can show the change.
    ServeTables();
    VictoryPanel& zero = WinLevel(4, 2);
    EXPECT_EQ(Live(zero.CollectFill)->fillAmount(), 0.0f);
}

} // namespace
