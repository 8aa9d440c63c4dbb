/*
 * Checks the box logic without any screen, in two stages that share one save record. The opening
 * rules decide whether a box may be opened by key, currency or video, take the payment and leave
 * the box kind in OpenBoxType; the roll then picks a row and an amount from the reward table and
 * pays it into the record. Most cases copy the record first, apply the expected change to the copy
 * and compare the two whole, so an unexpected change to another compared field fails too. A flag
 * given at construction tells whether the counters of the current level are used as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "game/rewards/BoxRoll.h"
#include "game/rewards/BoxRules.h"
#include "RewardsFixture.h"

namespace {

using Json = nlohmann::json;
using What = BoxReward::What;

// Both rule objects work on the fixture's own record and shared state, so a test can change those
// directly between calls and see the effect at once. They differ only in the last argument, which
// turns on the level counters.
class BoxRulesTest : public RewardsFixture {
protected:
    BoxRules inMain{record, shared, false};
    BoxRules inLevel{record, shared, true};
};

TEST_F(BoxRulesTest, KeyOpeningsCheckTheBoxThenTheKey) {
    struct Case {
        const char* what;
        BoxKind kind;
        int boxes, keys;
        Refusal refusal;
    };
    const Case cases[] = {
        {"gold, keys but no box", BoxKind::Gold, 0, 3, Refusal::NoBox},
        {"gold, a box but no key", BoxKind::Gold, 1, 0, Refusal::NoKey},
        {"gold, neither", BoxKind::Gold, 0, 0, Refusal::NoBox},
        {"gold", BoxKind::Gold, 2, 1, Refusal::None},
        {"silver", BoxKind::Silver, 1, 1, Refusal::None},
        {"silver, a negative count", BoxKind::Silver, -1, 5, Refusal::NoBox},
        {"iron", BoxKind::Iron, 3, 2, Refusal::None},
        {"iron, no key", BoxKind::Iron, 3, 0, Refusal::NoKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Assigned into the same object rather than replaced, because the rules were built on this
        // record. Every case then starts from the defaults, whatever the one before it spent.
        record = SaveDataCom::GetDefaultSaveData();
        shared.OpenBoxType = 0;
        // A reference to the counter of the case's kind, so the assignments below write into the
        // record itself.
        int& boxes = c.kind == BoxKind::Gold     ? record.GoldBoxCount
                     : c.kind == BoxKind::Silver ? record.SilverBoxCount
                                                 : record.IronBoxCount;
        int& keys = c.kind == BoxKind::Gold     ? record.GoldBoxKey
                    : c.kind == BoxKind::Silver ? record.SilverBoxKey
                                                : record.IronBoxKey;
        boxes = c.boxes;
        keys = c.keys;
        // Copied after the case's counts are set and before the opening, so it holds exactly the
        // state that a refusal must leave behind.
        SaveDataCom expected = record;
        EXPECT_EQ(inMain.OpenWithKey(c.kind), c.refusal);
        // Each conditional in brackets yields the field itself, so the subtraction changes the
        // copy. A successful opening costs one box and one key of the same kind and nothing else.
        if (c.refusal == Refusal::None) {
            (c.kind == BoxKind::Gold     ? expected.GoldBoxCount
             : c.kind == BoxKind::Silver ? expected.SilverBoxCount
                                         : expected.IronBoxCount) -= 1;
            (c.kind == BoxKind::Gold     ? expected.GoldBoxKey
             : c.kind == BoxKind::Silver ? expected.SilverBoxKey
                                         : expected.IronBoxKey) -= 1;
            // The box kind is handed to the roll as a number. After a refusal it stays 0, which
            // means that no roll is due.
            EXPECT_EQ(shared.OpenBoxType, static_cast<int>(c.kind));
        } else {
            EXPECT_EQ(shared.OpenBoxType, 0);
        }
        EXPECT_TRUE(record == expected);
    }
    EXPECT_EQ(RefusalToast(Refusal::NoBox), "No Box!");
    EXPECT_EQ(RefusalToast(Refusal::NoKey), "No Key!");
}

TEST_F(BoxRulesTest, CurrencyOpeningsCheckThePriceBeforeTheBox) {
    struct Case {
        const char* what;
        BoxKind kind;
        int diamonds, coins, boxes;
        Refusal refusal;
        int diamondsLeft, coinsLeft;
    };
    const Case cases[] = {
        {"gold, too few diamonds and no box", BoxKind::Gold, 10, 0, 0, Refusal::InsufficientDiamond, 10, 0},
        {"gold, diamonds but no box", BoxKind::Gold, 25, 0, 0, Refusal::NoBox, 25, 0},
        {"gold, exactly 20", BoxKind::Gold, 20, 0, 1, Refusal::None, 0, 0},
        {"gold, coins do not count", BoxKind::Gold, 19, 5000, 1, Refusal::InsufficientDiamond, 19, 5000},
        {"silver, exactly 2000", BoxKind::Silver, 0, 2000, 1, Refusal::None, 0, 0},
        {"silver, 1999", BoxKind::Silver, 50, 1999, 1, Refusal::InsufficientCoin, 50, 1999},
        {"iron, exactly 200", BoxKind::Iron, 0, 200, 1, Refusal::None, 0, 0},
        {"iron, coins but no box", BoxKind::Iron, 0, 900, 0, Refusal::NoBox, 0, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record = SaveDataCom::GetDefaultSaveData();
        record.TotalDiamondCount = c.diamonds;
        record.TotalGoldCount = c.coins;
        // All three kinds get the same count, so taking a box of the wrong kind shows up in one of
        // the three checks below.
        record.GoldBoxCount = record.SilverBoxCount = record.IronBoxCount = c.boxes;
        EXPECT_EQ(inMain.OpenWithCurrency(c.kind), c.refusal);
        EXPECT_EQ(record.TotalDiamondCount, c.diamondsLeft);
        EXPECT_EQ(record.TotalGoldCount, c.coinsLeft);
        // One box leaves the chosen kind after a success and none after a refusal. For "silver,
        // exactly 2000" the counts go from 1, 1, 1 to gold 1, silver 0, iron 1.
        const int opened = c.refusal == Refusal::None ? 1 : 0;
        EXPECT_EQ(record.GoldBoxCount, c.boxes - (c.kind == BoxKind::Gold ? opened : 0));
        EXPECT_EQ(record.SilverBoxCount, c.boxes - (c.kind == BoxKind::Silver ? opened : 0));
        EXPECT_EQ(record.IronBoxCount, c.boxes - (c.kind == BoxKind::Iron ? opened : 0));
    }
    EXPECT_EQ(RefusalToast(Refusal::InsufficientCoin), "Insufficient Coin!");
}

TEST_F(BoxRulesTest, InALevelEveryOpeningTakesAPickedUpKeyOfItsKind) {
    record.GoldBoxCount = 3;
    record.GoldBoxKey = 4;
    record.TotalDiamondCount = 100;
    record.GetGoldKeyCountInLevel = 1;
    ASSERT_EQ(inLevel.OpenWithCurrency(BoxKind::Gold), Refusal::None);
    EXPECT_EQ(record.GetGoldKeyCountInLevel, 0);
    EXPECT_EQ(record.GoldBoxKey, 4) << "the owned keys are not touched by a diamond opening";
    // An owned key is spent here, but the level counter was already used up by the diamond
    // opening. It must stay at 0 rather than go to -1.
    ASSERT_EQ(inLevel.OpenWithKey(BoxKind::Gold), Refusal::None);
    EXPECT_EQ(record.GetGoldKeyCountInLevel, 0) << "never below 0";

    record.IronBoxCount = 2;
    record.GetIronKeyCountInLevel = 2;
    // A video needs no key, yet in a level it still lowers the counter of picked-up iron keys,
    // from 2 to 1.
    ASSERT_EQ(inLevel.OpenByVideo(), Refusal::None);
    EXPECT_EQ(record.GetIronKeyCountInLevel, 1);

    record.SilverBoxCount = 1;
    record.TotalGoldCount = 2000;
    record.GetSilverKeyCountInLevel = 1;
    ASSERT_EQ(inMain.OpenWithCurrency(BoxKind::Silver), Refusal::None);
    EXPECT_EQ(record.GetSilverKeyCountInLevel, 1) << "in \"Main\" the level counters stay";
}

TEST_F(BoxRulesTest, TheVideoGrantOpensOnlyWhileAnIronBoxIsLeft) {
    // The default record has no iron box, so the video must be refused before it is even offered.
    EXPECT_EQ(inMain.CanOpenByVideo(), Refusal::NoBox);
    record.IronBoxCount = 1;
    record.IronBoxKey = 1;
    ASSERT_EQ(inMain.CanOpenByVideo(), Refusal::None);
    // While the video plays, the key opens the last box.
    ASSERT_EQ(inMain.OpenWithKey(BoxKind::Iron), Refusal::None);
    // The key opening has just set this to the iron kind. Clearing it makes sure that a value
    // found later was written by the video's grant.
    shared.OpenBoxType = 0;
    const SaveDataCom before = record;
    // The check made before the video is not enough, because the box can be used up while it
    // plays. The grant has to look again and leave the record as it is.
    EXPECT_EQ(inMain.OpenByVideo(), Refusal::NoBox);
    EXPECT_TRUE(record == before);
    EXPECT_EQ(record.IronBoxCount, 0);
    EXPECT_EQ(shared.OpenBoxType, 0) << "no roll is due";

    record.IronBoxCount = 1;
    EXPECT_EQ(inMain.OpenByVideo(), Refusal::None);
    EXPECT_EQ(record.IronBoxCount, 0);
    // The only key went to the earlier key opening. The video opening neither needs one nor takes
    // the count below 0.
    EXPECT_EQ(record.IronBoxKey, 0);
    EXPECT_EQ(shared.OpenBoxType, 3);
}

TEST_F(BoxRulesTest, OpeningTheScreenTakesEveryBadge) {
    record.GetNewGoldBox = true;
    record.GetNewSilverKey = true;
    record.GetNewIronKey = true;
    // Returns the flags as they were and clears all six in the record in the same step, so each
    // badge is reported once.
    BoxBadges badges = inMain.TakeBadges();
    EXPECT_TRUE(badges.goldBox && badges.silverKey && badges.ironKey);
    EXPECT_FALSE(badges.goldKey || badges.silverBox || badges.ironBox);
    EXPECT_FALSE(record.GetNewGoldBox || record.GetNewGoldKey || record.GetNewSilverBox || record.GetNewSilverKey ||
                 record.GetNewIronBox || record.GetNewIronKey);
    BoxBadges again = inMain.TakeBadges();
    EXPECT_FALSE(again.goldBox || again.silverKey || again.ironKey);
}

// The roll is built before a test puts its own tables in, so the rows must be looked up when a box
// is opened and not when the roll is constructed.
class BoxRollTest : public RewardsFixture {
protected:
    BoxRoll inMain{record, false};

    void Table(std::string_view asset, Json rows) { Replace(asset, rows.dump()); }
};

TEST_F(BoxRollTest, EachRowStandsForItsRewardAndIsPaidAtOnce) {
    // One amount per row, so every row's payment is known; a fifth gold row and a fourth silver
    // row repeat the last fragment colour.
    Table("DataAssets/GoldBoxRewardItem", Json::parse(R"([
        {"id": 1, "type": "diamond", "countList": [11]}, {"id": 2, "type": "purple", "countList": [12]},
        {"id": 3, "type": "gold", "countList": [13]}, {"id": 4, "type": "red", "countList": [14]},
        {"id": 5, "type": "red", "countList": [15]}])"));
    Table("DataAssets/SilverBoxRewardItem", Json::parse(R"([
        {"id": 1, "type": "coin", "countList": [21]}, {"id": 2, "type": "blue", "countList": [22]},
        {"id": 3, "type": "green", "countList": [23]}, {"id": 4, "type": "green", "countList": [24]}])"));
    // What a row should pay, looked up by the amount that was rolled. Amounts are unique across
    // both tables, so the amount alone identifies the row.
    struct Expected {
        What what;  // HeroFragments stands for either fragment kind
        int colour;
    };
    // Colours count from 0: green 0, blue 1, purple 2, gold 3, red 4. Rows 4 and 5 of the gold
    // table both give red and differ only in amount.
    const std::map<int, Expected> gold = {{11, {What::Diamonds, 0}}, {12, {What::HeroFragments, 2}},
                                          {13, {What::HeroFragments, 3}}, {14, {What::HeroFragments, 4}},
                                          {15, {What::HeroFragments, 4}}};
    const std::map<int, Expected> silver = {{21, {What::Coins, 0}}, {22, {What::HeroFragments, 1}},
                                            {23, {What::HeroFragments, 0}}, {24, {What::HeroFragments, 0}}};
    for (BoxKind kind : {BoxKind::Gold, BoxKind::Silver}) {
        const auto& table = kind == BoxKind::Gold ? gold : silver;
        std::set<int> rowsSeen;
        // The row is random, so many openings are needed before all of them can be expected to
        // turn up. Each opening is still checked on its own.
        for (int i = 0; i < 200; ++i) {
            SaveDataCom before = record;
            BoxReward reward = inMain.Open(static_cast<int>(kind));
            ASSERT_TRUE(reward.opened);
            ASSERT_TRUE(table.contains(reward.amount)) << reward.amount;
            const Expected& e = table.at(reward.amount);
            // The last digit of the amount is the row's position counted from 1, and the reported
            // row counts from 0: 13 gives 13 % 10 - 1 = 2, the third row.
            EXPECT_EQ(reward.row, reward.amount % 10 - 1);
            rowsSeen.insert(reward.row);
            SaveDataCom expected = before;
            ++(kind == BoxKind::Gold ? expected.OpenGoldBoxCount : expected.OpenSliverBoxCount);
            if (e.what == What::Diamonds) {
                EXPECT_EQ(reward.what, What::Diamonds);
                expected.TotalDiamondCount += reward.amount;
            } else if (e.what == What::Coins) {
                EXPECT_EQ(reward.what, What::Coins);
                expected.TotalGoldCount += reward.amount;
            } else {
                // The roll may choose either hero or gun fragments for the same row. The test
                // accepts the kind reported and then requires that only that kind's pool has
                // grown.
                ASSERT_TRUE(reward.what == What::HeroFragments || reward.what == What::GunFragments);
                // The reported colour counts from 0 but the fragment pools from 1, so purple,
                // colour 2, is paid into pool 3.
                EXPECT_EQ(reward.colour, e.colour);
                (reward.what == What::HeroFragments ? expected.HeroFragment(e.colour + 1)
                                                    : expected.GunFragment(e.colour + 1)) += reward.amount;
            }
            // Comparing the whole record shows that the reward is paid exactly once, during the
            // opening itself.
            EXPECT_TRUE(record == expected) << "amount " << reward.amount;
        }
        EXPECT_EQ(rowsSeen.size(), table.size()) << "every row is rolled";
    }
}

TEST_F(BoxRollTest, AZeroEntryPaysTheFirstEntry) {
    Table("DataAssets/IronBoxRewardItem", Json::parse(R"([
        {"id": 1, "type": "coin", "countList": [5, 0, 10]}])"));
    constexpr int Trials = 30000;
    int fives = 0;
    for (int i = 0; i < Trials; ++i) {
        BoxReward reward = inMain.Open(3);
        ASSERT_TRUE(reward.amount == 5 || reward.amount == 10) << reward.amount;
        // The comparison counts as 1 or 0. A 5 comes from the first entry or from the zero entry,
        // so two of the three equally likely entries lead to it.
        fives += reward.amount == 5;
    }
    // The spread of a count with chance 2/3: the root of 30000 * 2/3 * 1/3 is about 82. The
    // expected count is 20000, and five times the spread allows about 408 either way, so a correct
    // roll practically never fails.
    const double sd = std::sqrt(Trials * (2.0 / 3) * (1.0 / 3));
    EXPECT_LE(std::abs(fives - Trials * 2.0 / 3), 5 * sd) << fives;
}

TEST_F(BoxRollTest, ARowWithoutAmountsOrAnUnknownBoxGrantsNothing) {
    Table("DataAssets/GoldBoxRewardItem", Json::parse(R"([{"id": 1, "type": "diamond", "countList": []}])"));
    SaveDataCom before = record;
    BoxReward empty = inMain.Open(1);
    EXPECT_TRUE(empty.opened);
    EXPECT_EQ(empty.what, What::Nothing);
    EXPECT_EQ(empty.amount, 0);
    // The copy was taken before the roll, so adding one opened box to it gives the only change
    // allowed when a row has no amounts.
    before.OpenGoldBoxCount = 1;
    EXPECT_TRUE(record == before) << "the box was opened, and paid nothing";
    EXPECT_EQ(empty.openedCount, 1);

    // The kinds run from 1 to 3, so these values lie just outside the range and below zero. Such a
    // call counts no opening, unlike a real box that paid nothing.
    for (int type : {0, 4, -1}) {
        const SaveDataCom still = record;
        BoxReward none = inMain.Open(type);
        EXPECT_FALSE(none.opened);
        EXPECT_EQ(none.what, What::Nothing);
        EXPECT_TRUE(record == still) << type;
    }
}

TEST_F(BoxRollTest, InALevelTheRollTakesAPickedUpBoxOfItsKind) {
    record.GetSilverBoxCountInLevel = 1;
    record.GetGoldBoxCountInLevel = 1;
    inMain.Open(2);
    EXPECT_EQ(record.GetSilverBoxCountInLevel, 1) << "\"Main\" leaves the level counters alone";
    BoxRoll inLevel(record, true);
    inLevel.Open(2);
    EXPECT_EQ(record.GetSilverBoxCountInLevel, 0);
    // The counter was already emptied by the opening before. A further roll still works and leaves
    // it at 0.
    inLevel.Open(2);
    EXPECT_EQ(record.GetSilverBoxCountInLevel, 0);
    // Only silver boxes were rolled, so the gold counter keeps its 1.
    EXPECT_EQ(record.GetGoldBoxCountInLevel, 1);
    EXPECT_EQ(record.OpenSliverBoxCount, 3);
    // The result carries the total including the box just opened: one in "Main" and two in the
    // level came before, so this is the fourth.
    EXPECT_EQ(inLevel.Open(2).openedCount, 4);
}

}  // namespace
