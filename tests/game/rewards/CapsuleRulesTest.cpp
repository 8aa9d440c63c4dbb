/*
 * Runs draws, merges and result panels against one save record, one shared session state and a
 * settable clock, then checks what they leave there. A draw updates the record at once and leaves
 * its outcome in the shared state; opening a result panel reads that state, pays coins for an
 * already owned item and, during a ten-draw, adds a row for the summary. A ten-draw keeps the
 * rules busy until its summary closes, so some tests clear isTenTimes by hand to draw again.
 * Outcomes vary between runs, so most expectations are worked out from the returned words, the ids
 * and the data tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/foundation/DataTable.h"
#include "game/rewards/CapsuleResultRules.h"
#include "game/rewards/CapsuleRules.h"
#include "RewardsFixture.h"

namespace {

using Json = nlohmann::json;
using Type = GameManager2::CapsuleRewardType;
using What = CapsuleResultView::What;

// The base class is constructed first, so record, shared and clock exist when these members are
// initialised from them. Both rule objects work on the same record and shared state, which is how
// a draw made through rules becomes visible to results.
class CapsuleRulesTest : public RewardsFixture {
protected:
    CapsuleRules rules{record, shared, clock};
    CapsuleResultRules results{record, shared};

    // Gives 1 to count inclusive, so AllIds(12) is 1 to 12. count must not be negative, because
    // the cast would turn it into a huge size.
    static std::vector<int> AllIds(int count) {
        std::vector<int> ids(static_cast<std::size_t>(count));
        std::iota(ids.begin(), ids.end(), 1);
        return ids;
    }
    // Colours count from 0 (green) to 4 (red), as ColourOf returns them, while the record's
    // fragment accessors count from 1. Purple is colour 2 here and HeroFragment(3) in the record.
    int HeroPool(int colour) { return record.HeroFragment(colour + 1); }
    int GunPool(int colour) { return record.GunFragment(colour + 1); }

    // A paid single draw that comes from the pity table, so it always gives a whole item.
    CapsuleDraw PityDraw(CapsuleKind kind) {
        (kind == CapsuleKind::Hero ? record.CapsuleHeroTime : record.CapsuleGunTime) = CapsuleRules::PityDraw - 1;
        // The counter now stands one short of the pity draw, so the next single draw reaches it.
        // Adding exactly one price means the draw cannot be refused for lack of diamonds, and the
        // balance ends where it started.
        record.TotalDiamondCount += CapsuleRules::SinglePrice;
        return rules.DrawOne(kind);
    }
};

// Uses plain TEST because the roll lookup needs no record or shared state. Neighbouring bands are
// tested from both sides, for example Paid 60 is still part_blue and 61 is part_purple, so a bound
// moved by one fails.
TEST(CapsuleRolls, TheTablesBandsEndWhereTheyShould) {
    struct Case {
        CapsuleRoll roll;
        int value;
        CapsuleWord word;
    };
    using W = CapsuleWord;
    // In the Paid table 1 to 80 are parts and 81 to 100 are whole items, ending at gold. A whole
    // red appears in the Pity table at 100 and in the TenLast table from 96.
    const Case cases[] = {
        {CapsuleRoll::Paid, 1, W::PartGreen},      {CapsuleRoll::Paid, 20, W::PartGreen},
        {CapsuleRoll::Paid, 21, W::PartBlue},      {CapsuleRoll::Paid, 60, W::PartBlue},
        {CapsuleRoll::Paid, 61, W::PartPurple},    {CapsuleRoll::Paid, 70, W::PartPurple},
        {CapsuleRoll::Paid, 71, W::PartGold},      {CapsuleRoll::Paid, 75, W::PartGold},
        {CapsuleRoll::Paid, 76, W::PartRed},       {CapsuleRoll::Paid, 80, W::PartRed},
        {CapsuleRoll::Paid, 81, W::Green},         {CapsuleRoll::Paid, 85, W::Green},
        {CapsuleRoll::Paid, 86, W::Blue},          {CapsuleRoll::Paid, 95, W::Blue},
        {CapsuleRoll::Paid, 96, W::Purple},        {CapsuleRoll::Paid, 99, W::Purple},
        {CapsuleRoll::Paid, 100, W::Gold},         {CapsuleRoll::TenOrdinary, 80, W::PartRed},
        {CapsuleRoll::Free, 40, W::PartGreen},     {CapsuleRoll::Free, 41, W::PartBlue},
        {CapsuleRoll::Free, 77, W::PartBlue},      {CapsuleRoll::Free, 78, W::PartPurple},
        {CapsuleRoll::Free, 82, W::PartPurple},    {CapsuleRoll::Free, 83, W::PartGold},
        {CapsuleRoll::Free, 84, W::PartGold},      {CapsuleRoll::Free, 85, W::PartRed},
        {CapsuleRoll::Free, 86, W::Green},         {CapsuleRoll::Free, 95, W::Green},
        {CapsuleRoll::Free, 96, W::Blue},          {CapsuleRoll::Free, 100, W::Blue},
        {CapsuleRoll::Pity, 1, W::Green},          {CapsuleRoll::Pity, 40, W::Green},
        {CapsuleRoll::Pity, 41, W::Blue},          {CapsuleRoll::Pity, 85, W::Blue},
        {CapsuleRoll::Pity, 86, W::Purple},        {CapsuleRoll::Pity, 95, W::Purple},
        {CapsuleRoll::Pity, 96, W::Gold},          {CapsuleRoll::Pity, 99, W::Gold},
        {CapsuleRoll::Pity, 100, W::Red},          {CapsuleRoll::TenLast, 1, W::Purple},
        {CapsuleRoll::TenLast, 50, W::Purple},     {CapsuleRoll::TenLast, 51, W::Gold},
        {CapsuleRoll::TenLast, 95, W::Gold},       {CapsuleRoll::TenLast, 96, W::Red},
        {CapsuleRoll::TenLast, 100, W::Red},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WordForRoll(c.roll, c.value), c.word)
            << "roll " << static_cast<int>(c.roll) << " value " << c.value << " gave " << WordText(WordForRoll(c.roll, c.value));
    }
    // The ordinary draws of a ten-draw stop at 80, the last part value of the Paid bands. That
    // limit is what keeps whole items out of the first nine results.
    EXPECT_EQ(RollRange(CapsuleRoll::TenOrdinary), 80);
    EXPECT_EQ(WordText(CapsuleWord::PartGold), "part_gold");
    EXPECT_EQ(WordText(CapsuleWord::Red), "red");
}

TEST_F(CapsuleRulesTest, PaidDrawsTakeTheirPriceAndAShortBalanceChangesNothing) {
    struct Case {
        const char* what;
        bool ten;
        int diamonds;
        bool drawn;
        int left;
    };
    // A single draw costs 20 and a ten-draw 190. A balance equal to the price is enough, and one
    // diamond less refuses the draw; 45 diamonds leave 25 after a single.
    const Case cases[] = {
        {"single, one short", false, 19, false, 19},
        {"single, exact", false, 20, true, 0},
        {"single, more", false, 45, true, 25},
        {"ten, one short", true, 189, false, 189},
        {"ten, exact", true, 190, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh record and a cleared ten-draw flag. A flag left set by an
        // earlier ten-draw would refuse the next case as Busy, whatever its balance.
        record = SaveDataCom::GetDefaultSaveData();
        shared.isTenTimes = false;
        record.TotalDiamondCount = c.diamonds;
        const SaveDataCom before = record;
        CapsuleDraw draw = c.ten ? rules.DrawTen(CapsuleKind::Hero) : rules.DrawOne(CapsuleKind::Hero);
        EXPECT_EQ(bool(draw), c.drawn);
        EXPECT_EQ(record.TotalDiamondCount, c.left);
        if (!c.drawn) {
            EXPECT_EQ(draw.refusal, Refusal::InsufficientDiamond);
            EXPECT_EQ(RefusalToast(draw.refusal), "Insufficient Diamond!");
            EXPECT_TRUE(record == before) << "a refused draw changes nothing";
            // A refused ten-draw must not set the flag, or every later draw would be refused as
            // Busy with no summary to close.
            EXPECT_FALSE(shared.isTenTimes);
        } else {
            EXPECT_EQ(draw.words.size(), c.ten ? 10u : 1u);
            EXPECT_EQ(shared.isTenTimes, c.ten);
        }
    }
}

// The counter is raised before the roll: draws 1 to 19 report their own number, the twentieth
// reports 20, uses the pity table and puts the saved counter back to 0.
TEST_F(CapsuleRulesTest, EveryTwentiethSingleDrawOfAKindComesFromThePityTable) {
    record.TotalDiamondCount = 100000;
    // pityCount is the count including the current draw, so it matches the loop variable when the
    // counter starts at 0.
    for (int draw = 1; draw <= 19; ++draw) {
        CapsuleDraw d = rules.DrawOne(CapsuleKind::Hero);
        ASSERT_TRUE(d);
        EXPECT_EQ(d.pityCount, draw);
        EXPECT_FALSE(d.pity);
    }
    EXPECT_EQ(record.CapsuleHeroTime, 19);
    CapsuleDraw twentieth = rules.DrawOne(CapsuleKind::Hero);
    EXPECT_EQ(twentieth.pityCount, 20) << "the screen shows 20 of 20 before the roll";
    EXPECT_TRUE(twentieth.pity);
    EXPECT_TRUE(IsWhole(twentieth.words.at(0)));
    EXPECT_EQ(record.CapsuleHeroTime, 0);
    EXPECT_EQ(record.CapsuleGunTime, 0) << "the gun counter is the gun capsule's own";

    // A free draw counts like a paid one; a ten-draw counts for neither.
    record.CapsuleGunTime = 18;
    ASSERT_TRUE(rules.DrawTen(CapsuleKind::Gun));
    EXPECT_EQ(record.CapsuleGunTime, 18);
    // The ten-draw above left the flag set and no summary is closed here, so it is cleared by
    // hand; otherwise the free draw would be refused as Busy.
    shared.isTenTimes = false;
    rules.OpenFreeDraw();
    CapsuleDraw free = rules.DrawFree(CapsuleKind::Gun);
    EXPECT_EQ(free.pityCount, 19);
    EXPECT_FALSE(free.pity);
    // The gun counter went from 18 to 19 with the free draw, so this paid single is number 20.
    CapsuleDraw pity = rules.DrawOne(CapsuleKind::Gun);
    EXPECT_TRUE(pity.pity);
    EXPECT_EQ(record.CapsuleGunTime, 0);
    EXPECT_EQ(record.CapsuleHeroTime, 0);
}

TEST_F(CapsuleRulesTest, FragmentResultsPayAnAmountOfTheirColoursRowIntoTheKindsPool) {
    const EggCapsuleItemManager* eggs = EggCapsuleItemManager::Instance();
    ASSERT_NE(eggs, nullptr);
    record.TotalDiamondCount = 1000000;
    int checked = 0;
    for (int i = 0; i < 400; ++i) {
        const CapsuleKind kind = i % 2 == 0 ? CapsuleKind::Hero : CapsuleKind::Gun;
        // Clearing both counters on each pass keeps all 400 draws on the Paid table and lets the
        // expected counter below be exactly 1 or 0.
        record.CapsuleHeroTime = record.CapsuleGunTime = 0;
        const SaveDataCom before = record;
        CapsuleWord word = rules.DrawOne(kind).words.at(0);
        if (IsWhole(word)) continue;
        ++checked;
        const int c = ColourOf(word);
        // The table rows are indexed by the colour counted from 0, and both bounds are inclusive.
        // For fragments the reward id carries the colour as well, not an item id.
        const EggCapsuleItem& row = eggs->dataArray[static_cast<std::size_t>(c)];
        const int amount = shared.CapsuleRewardCount;
        EXPECT_GE(amount, row.MinValue);
        EXPECT_LE(amount, row.MaxValue);
        EXPECT_EQ(shared.CapsuleRewardId, c);
        EXPECT_EQ(shared.CapsuleRewardRaity, c);
        EXPECT_EQ(shared.CapsuleRewardTy, kind == CapsuleKind::Hero ? Type::HeroFragment : Type::GunFragment);
        // The expected record is a copy with the intended changes applied, so comparing whole
        // records also catches a change to a field this test does not name.
        SaveDataCom expected = before;
        expected.TotalDiamondCount -= CapsuleRules::SinglePrice;
        (kind == CapsuleKind::Hero ? expected.HeroFragment(c + 1) : expected.GunFragment(c + 1)) += amount;
        expected.CapsuleHeroTime = kind == CapsuleKind::Hero ? 1 : 0;
        expected.CapsuleGunTime = kind == CapsuleKind::Gun ? 1 : 0;
        EXPECT_TRUE(record == expected) << "only the diamonds, the counter and one pool change";
    }
    // Parts fill 80 of the 100 Paid values, so about 320 of 400 draws should reach the checks with
    // even rolls. The bound of 250 leaves wide room for chance while proving that the loop did not
    // skip nearly everything.
    EXPECT_GT(checked, 250);
}

TEST_F(CapsuleRulesTest, ARowWithEqualBoundsAlwaysPaysThatAmount) {
    // The lambda is called on the spot, so Replace receives the edited table as JSON text. Equal
    // bounds remove the chance from the amount and also cover a range that holds one value.
    Replace("DataAssets/EggCapsuleItem", [] {
        Json rows = Json::parse(Shipped("DataAssets/EggCapsuleItem"));
        for (Json& row : rows) row["MinValue"] = row["MaxValue"] = 77;
        return rows.dump();
    }());
    // Exactly enough for twenty ten-draws, 3800 diamonds, so the ASSERT below would fail if any of
    // them cost more than 190.
    record.TotalDiamondCount = 190 * 20;
    for (int i = 0; i < 20; ++i) {
        shared.isTenTimes = false;
        ASSERT_TRUE(rules.DrawTen(CapsuleKind::Gun));
        // Index 9 is left out because the tenth result is a whole item with no fragment amount
        // from these rows.
        for (int d = 0; d < 9; ++d) EXPECT_EQ(rules.TenDrawAmount(d), 77);
    }
}

TEST_F(CapsuleRulesTest, AWholeItemIsAddedOnceWhenNewAndLeftAloneWhenOwned) {
    // The list is present but empty, so whichever hero the draw picks counts as new.
    record.UnLockHeroIdList = std::vector<int>{};
    CapsuleDraw first = PityDraw(CapsuleKind::Hero);
    const int id = shared.CapsuleRewardId;
    EXPECT_EQ(shared.CapsuleRewardTy, Type::Hero);
    EXPECT_EQ(shared.CapsuleRewardRaity, ColourOf(first.words.at(0)));
    // Rarity in the item table counts from 1 and the word's colour from 0, hence the + 1: a purple
    // word, colour 2, must pick a hero of rarity 3.
    EXPECT_EQ(HeroItemManager::Instance()->RowById(id)->raity, ColourOf(first.words.at(0)) + 1);
    EXPECT_FALSE(shared.isHaveGetHeroOrGun);
    EXPECT_TRUE(first.newItem) << "the screen sends the red-point event";
    EXPECT_EQ(*record.UnLockHeroIdList, std::vector<int>{id});
    EXPECT_TRUE(rules.GotNew());
    EXPECT_EQ(rules.NewId(), id);
    CapsuleResultView shown = results.Opened();
    EXPECT_EQ(shown.what, What::NewHero);
    EXPECT_EQ(shown.coins, 0);

    // Everything owned: the list stays as it is and the result panel converts the item.
    record.UnLockGunIdList = AllIds(12);
    record.TotalGoldCount = 50;
    CapsuleDraw owned = PityDraw(CapsuleKind::Gun);
    const int gun = shared.CapsuleRewardId;
    EXPECT_FALSE(owned.newItem);
    EXPECT_TRUE(shared.isHaveGetHeroOrGun);
    EXPECT_EQ(*record.UnLockGunIdList, AllIds(12));
    EXPECT_EQ(rules.OldId(), gun);
    EXPECT_EQ(record.TotalGoldCount, 50) << "the draw itself pays no coins";

    // Coins for a duplicate are paid when the panel opens, not when the item is drawn. Opening
    // also clears the owned flag, so it does not carry over to the next result.
    CapsuleResultView view = results.Opened();
    EXPECT_EQ(view.what, What::OwnedGun);
    EXPECT_EQ(view.id, gun);
    const int resolve = ItemManager::Instance()->RowById(gun)->resolve;
    // With a resolve value of 0 the gold check below would pass even if nothing were paid.
    EXPECT_GT(resolve, 0);
    EXPECT_EQ(view.coins, resolve);
    EXPECT_EQ(record.TotalGoldCount, 50 + resolve);
    EXPECT_FALSE(shared.isHaveGetHeroOrGun);
    EXPECT_TRUE(shared.raityList.empty()) << "outside a ten-draw nothing is recorded for a summary";
}

TEST_F(CapsuleRulesTest, AnAbsentOwnedListIsCreatedWithTheNewItem) {
    // An absent list differs from an empty one: the optional holds no vector, so the grant has to
    // create it before adding the id. The ASSERT below guards the dereference that follows it.
    record.UnLockGunIdList.reset();
    CapsuleDraw draw = PityDraw(CapsuleKind::Gun);
    EXPECT_TRUE(draw.newItem);
    ASSERT_TRUE(record.UnLockGunIdList);
    EXPECT_EQ(*record.UnLockGunIdList, std::vector<int>{shared.CapsuleRewardId});
}

TEST_F(CapsuleRulesTest, ARarityWithoutCandidatesGivesFragmentsOfItsColourAndLogs) {
    Replace("DataAssets/CapsuleHeroRewardItem", "[]");
    SaveDataCom before = record;
    // The pity roll gives a whole colour, but the emptied table has no hero for it. The returned
    // word is then the part of that colour, so callers see what was really paid and not what was
    // rolled.
    CapsuleDraw draw = PityDraw(CapsuleKind::Hero);
    const CapsuleWord word = draw.words.at(0);
    ASSERT_FALSE(IsWhole(word));
    const int c = ColourOf(word);
    EXPECT_EQ(shared.CapsuleRewardTy, Type::HeroFragment);
    EXPECT_EQ(shared.CapsuleRewardId, c);
    EXPECT_EQ(HeroPool(c), before.HeroFragment(c + 1) + shared.CapsuleRewardCount);
    EXPECT_GT(shared.CapsuleRewardCount, 0);
    EXPECT_EQ(record.UnLockHeroIdList, before.UnLockHeroIdList);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("DataAssets/CapsuleHeroRewardItem: no hero of rarity"), std::string::npos) << logs[0];
}

TEST_F(CapsuleRulesTest, ATenthDrawWithoutCandidatesIsShownAsItsFragments) {
    Replace("DataAssets/CapsuleGunRewardItem", [] {
        Json rows = Json::parse(Shipped("DataAssets/CapsuleGunRewardItem"));
        // The tenth draw rolls purple, gold or red, which are rarities 3 to 5 in the table.
        // Removing those rows leaves it without a candidate on any roll.
        rows.erase(std::remove_if(rows.begin(), rows.end(), [](const Json& r) { return r["Raity"] >= 3; }),
                   rows.end());
        return rows.dump();
    }());
    record.TotalDiamondCount = 190;
    CapsuleDraw draw = rules.DrawTen(CapsuleKind::Gun);
    ASSERT_TRUE(draw);
    const CapsuleWord tenth = draw.words.at(9);
    ASSERT_FALSE(IsWhole(tenth));
    EXPECT_GE(ColourOf(tenth), 2);
    EXPECT_GT(rules.TenDrawAmount(9), 0);
    // Each call puts the next stored result into the shared state, so ten calls leave the tenth
    // there for the checks below.
    for (int i = 0; i < 10; ++i) rules.NextTenDrawResult();
    EXPECT_EQ(shared.CapsuleRewardTy, Type::GunFragment);
    EXPECT_EQ(shared.CapsuleRewardId, ColourOf(tenth));
    EXPECT_EQ(shared.CapsuleRewardCount, rules.TenDrawAmount(9));
    // One entry for the whole sequence shows that the fallback is settled during the draw and that
    // displaying the stored result does not search for an item again.
    EXPECT_EQ(logs.size(), 1u);
}

TEST_F(CapsuleRulesTest, MergeCostsComeFromTheColourRowsOfTheItemTables) {
    const int heroCosts[] = {500, 800, 1000, 1200, 1600};
    const int gunCosts[] = {500, 800, 1000, 1200, 1600};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(rules.MergeCost(CapsuleKind::Hero, r), heroCosts[r - 1]) << r;
        EXPECT_EQ(rules.MergeCost(CapsuleKind::Gun, r), gunCosts[r - 1]) << r;
    }
    // A rarity just outside 1 to 5 has no cost at all, which callers can tell apart from a cost of
    // 0.
    EXPECT_EQ(rules.MergeCost(CapsuleKind::Hero, 0), std::nullopt);
    EXPECT_EQ(rules.MergeCost(CapsuleKind::Gun, 6), std::nullopt);
}

TEST_F(CapsuleRulesTest, AMergeSpendsExactlyItsCostAndRefusesBelowIt) {
    // Marker values for a previous draw. A merge replaces the reward type and id but must leave
    // these two, which is checked after the successful merge.
    shared.CapsuleRewardRaity = 1;
    shared.CapsuleRewardCount = 123;
    // Rarity 3 costs 1000, so 999 is one short and 1000 below is the exact amount, which empties
    // the pool.
    record.PurpleHeroFragment = 999;
    EXPECT_FALSE(rules.CanMerge(CapsuleKind::Hero, 3));
    const SaveDataCom before = record;
    CapsuleMerge refused = rules.Merge(CapsuleKind::Hero, 3);
    EXPECT_EQ(refused.refusal, Refusal::Unavailable);
    EXPECT_TRUE(record == before);

    record.PurpleHeroFragment = 1000;
    EXPECT_TRUE(rules.CanMerge(CapsuleKind::Hero, 3));
    CapsuleMerge merged = rules.Merge(CapsuleKind::Hero, 3);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged.cost, 1000);
    EXPECT_EQ(record.PurpleHeroFragment, 0);
    EXPECT_EQ(shared.CapsuleRewardTy, Type::Hero);
    EXPECT_EQ(shared.CapsuleRewardId, merged.id);
    const HeroItem* hero = HeroItemManager::Instance()->RowById(merged.id);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->raity, 3);
    EXPECT_FALSE(merged.owned);
    EXPECT_TRUE(Owns(record.UnLockHeroIdList, merged.id));
    EXPECT_EQ(shared.CapsuleRewardRaity, 1) << "a merge leaves the last draw's colour";
    EXPECT_EQ(shared.CapsuleRewardCount, 123);

    // An owned result is left for the result panel to convert, like a drawn duplicate.
    record.RedGunFragment = 1700;
    record.UnLockGunIdList = AllIds(12);
    CapsuleMerge owned = rules.Merge(CapsuleKind::Gun, 5);
    ASSERT_TRUE(owned);
    EXPECT_TRUE(owned.owned);
    EXPECT_EQ(record.RedGunFragment, 100);
    EXPECT_EQ(results.Opened().coins, ItemManager::Instance()->RowById(owned.id)->resolve);
}

TEST_F(CapsuleRulesTest, AMergeWithoutCandidatesSpendsNothing) {
    Replace("DataAssets/CapsuleGunRewardItem", [] {
        Json rows = Json::parse(Shipped("DataAssets/CapsuleGunRewardItem"));
        rows.erase(std::remove_if(rows.begin(), rows.end(), [](const Json& r) { return r["Raity"] == 2; }),
                   rows.end());
        return rows.dump();
    }());
    // Far above the 800 that rarity 2 costs, so the refusal can only come from the missing
    // candidates. The unchanged record shows that nothing is spent until a gun has been found.
    record.BlueGunFragment = 5000;
    const SaveDataCom before = record;
    CapsuleMerge merge = rules.Merge(CapsuleKind::Gun, 2);
    EXPECT_EQ(merge.refusal, Refusal::Unavailable);
    EXPECT_TRUE(record == before);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("no gun of rarity 2"), std::string::npos) << logs[0];
}

TEST_F(CapsuleRulesTest, TheFreeDrawComesBackThirtySecondsLater) {
    // A new player's "never" date: free at once.
    FreeDrawTimer open = rules.OpenFreeDraw();
    EXPECT_TRUE(open.available);
    EXPECT_TRUE(rules.CanDrawFree());
    // Ten seconds before midnight, so the thirty-second wait ends on the next date: 23:59:50
    // becomes 00:00:20 on the 11th.
    clock.SetNow(At(2026, 3, 10, 23, 59, 50));
    record.TotalDiamondCount = 7;
    CapsuleDraw draw = rules.DrawFree(CapsuleKind::Hero);
    ASSERT_TRUE(draw);
    EXPECT_EQ(record.TotalDiamondCount, 7) << "free";
    EXPECT_EQ(draw.freeDrawSeconds, 30);
    EXPECT_EQ(record.CanClickFreeTime, At(2026, 3, 11, 0, 0, 20));
    EXPECT_FALSE(rules.CanDrawFree());
    const SaveDataCom before = record;
    EXPECT_EQ(rules.DrawFree(CapsuleKind::Hero).refusal, Refusal::Unavailable);
    EXPECT_TRUE(record == before);

    // Reopened after midnight, it still waits for the seconds left.
    clock.SetNow(At(2026, 3, 11, 0, 0, 5));
    // The seconds left come from the saved time, 00:00:20 minus 00:00:05. The date has changed
    // since the draw, but the saved time lies on the 11th too, so the later-day rule does not
    // apply yet.
    FreeDrawTimer reopened = rules.OpenFreeDraw();
    EXPECT_FALSE(reopened.available);
    EXPECT_EQ(reopened.secondsLeft, 15);
    EXPECT_FALSE(rules.CanDrawFree());
    // The clock still reads 00:00:05 here. The free draw opens because the countdown reported its
    // end, not because the rules read the time again.
    rules.FreeDrawCountdownEnded();
    EXPECT_TRUE(rules.DrawFree(CapsuleKind::Gun));

    // On a later day it is free at once, whatever the time.
    clock.SetNow(At(2026, 3, 12, 0, 0, 1));
    EXPECT_TRUE(rules.OpenFreeDraw().available);
}

TEST_F(CapsuleRulesTest, ATenDrawStoresTenResultsFirstAndThenShowsThemOneByOne) {
    record.TotalDiamondCount = 190;
    // With one hero owned, the tenth result may be new or a duplicate, and the display checks
    // below accept whichever occurred.
    record.UnLockHeroIdList = std::vector<int>{3};
    record.GreenHeroFragment = 5;
    SaveDataCom before = record;
    CapsuleDraw draw = rules.DrawTen(CapsuleKind::Hero);
    ASSERT_TRUE(draw);
    ASSERT_EQ(draw.words.size(), 10u);
    EXPECT_TRUE(shared.isTenTimes);
    EXPECT_TRUE(shared.clickTovikTenTime);
    EXPECT_EQ(rules.Snapshot(CapsuleKind::Hero)[0], 5) << "the snapshot is taken before the draws";
    // Sums the amounts by colour, since several of the nine draws can share one. Each pool must
    // then have grown by exactly its sum, with all ten results already paid.
    int gained[5] = {};
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(IsWhole(draw.words[i])) << i;
        gained[ColourOf(draw.words[i])] += rules.TenDrawAmount(i);
    }
    EXPECT_TRUE(IsWhole(draw.words[9]));
    EXPECT_GE(ColourOf(draw.words[9]), 2) << "purple, gold or red";
    for (int c = 0; c < 5; ++c) EXPECT_EQ(HeroPool(c), before.HeroFragment(c + 1) + gained[c]) << c;
    // Right after the draw the shared state holds the tenth result. The id is saved now because
    // showing the first result overwrites it.
    const int tenthId = shared.CapsuleRewardId;
    EXPECT_TRUE(Owns(record.UnLockHeroIdList, tenthId)) << "granted before anything is shown";

    // The display, with each result panel recording its row for the summary.
    for (int i = 0; i < 10; ++i) {
        // The next result must be loaded before the panel opens, since Opened takes the row it
        // shows and records from the shared state.
        std::optional<CapsuleWord> shown = rules.NextTenDrawResult();
        ASSERT_EQ(shown, draw.words[i]);
        EXPECT_EQ(shared.TenTimeCount, i + 1);
        EXPECT_EQ(shared.CapsuleRewardRaity, ColourOf(*shown));
        CapsuleResultView view = results.Opened();
        if (i < 9) {
            EXPECT_EQ(view.what, What::HeroFragments);
            EXPECT_EQ(view.id, ColourOf(*shown));
            EXPECT_EQ(view.count, rules.TenDrawAmount(i));
        } else {
            EXPECT_EQ(view.id, tenthId);
            EXPECT_EQ(view.what, tenthId == 3 ? What::OwnedHero : What::NewHero);
        }
    }
    ASSERT_EQ(shared.typeList.size(), 10u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(shared.typeList[i], 2);
        EXPECT_EQ(shared.raityList[i], ColourOf(draw.words[i]));
        EXPECT_EQ(shared.countList[i], rules.TenDrawAmount(i));
        EXPECT_EQ(shared.idList[i], 0);
    }

    // After the tenth panel closes the display ends, but the ten-draw runs on until its
    // summary closes: every handler does nothing meanwhile.
    EXPECT_EQ(rules.NextTenDrawResult(), std::nullopt);
    EXPECT_EQ(shared.TenTimeCount, 0);
    EXPECT_EQ(rules.TenDrawAmount(0), 0);
    EXPECT_FALSE(rules.GotNew());
    // Diamonds, fragments and the free draw are all made available first, so each refusal below
    // can only come from the running ten-draw.
    record.TotalDiamondCount = 1000;
    record.PurpleHeroFragment = 1000;
    rules.OpenFreeDraw();
    const SaveDataCom during = record;
    EXPECT_TRUE(rules.Busy());
    EXPECT_EQ(rules.DrawOne(CapsuleKind::Hero).refusal, Refusal::Busy);
    EXPECT_EQ(rules.DrawTen(CapsuleKind::Hero).refusal, Refusal::Busy);
    EXPECT_EQ(rules.DrawFree(CapsuleKind::Hero).refusal, Refusal::Busy);
    EXPECT_EQ(rules.Merge(CapsuleKind::Hero, 3).refusal, Refusal::Busy);
    EXPECT_TRUE(record == during);
    // A Busy refusal has no toast text, so a press during a ten-draw is ignored silently.
    EXPECT_TRUE(RefusalToast(Refusal::Busy).empty());

    // Closing the summary returns the kind that was drawn, empties the four row lists and ends the
    // busy state.
    EXPECT_EQ(results.SummaryClosed(), CapsuleKind::Hero);
    EXPECT_FALSE(shared.isTenTimes);
    EXPECT_TRUE(shared.typeList.empty() && shared.raityList.empty() && shared.countList.empty() &&
                shared.idList.empty());
    EXPECT_FALSE(rules.Busy());
}

TEST_F(CapsuleRulesTest, AnOwnedTenthItemIsRecalledAsOwnedAndConvertedWithItsPile) {
    // A single draw first gives a new gun; the ten-draw's tenth is then owned.
    record.UnLockGunIdList = std::vector<int>{};
    // Leaves a new item remembered from an earlier draw, so the test can show that recalling the
    // tenth result does not mistake it for that one.
    PityDraw(CapsuleKind::Gun);
    ASSERT_TRUE(rules.GotNew());
    record.UnLockGunIdList = AllIds(12);
    record.TotalDiamondCount = 190;
    record.TotalGoldCount = 0;
    ASSERT_TRUE(rules.DrawTen(CapsuleKind::Gun));
    const int tenth = shared.CapsuleRewardId;
    const int colour = ColourOf(rules.TenDrawResults()[9]);
    for (int i = 0; i < 10; ++i) {
        rules.NextTenDrawResult();
        // The tenth panel stays unopened inside the loop, because opening it would clear the owned
        // flag before the checks below can read it.
        if (i < 9) results.Opened();
    }
    EXPECT_EQ(shared.CapsuleRewardId, tenth);
    EXPECT_EQ(rules.OldId(), tenth);
    EXPECT_TRUE(shared.isHaveGetHeroOrGun) << "recalled as the owned item, not as the earlier new one";
    EXPECT_EQ(shared.CapsuleRewardTy, Type::Gun);
    CapsuleResultView view = results.Opened();
    EXPECT_EQ(view.what, What::OwnedGun);
    const int resolve = ItemManager::Instance()->RowById(tenth)->resolve;
    // Gold started at 0, so equality with a single resolve value shows the duplicate was converted
    // once, not again for the draw or the recall.
    EXPECT_EQ(record.TotalGoldCount, resolve);
    ASSERT_EQ(shared.typeList.size(), 10u);
    // A converted item has its own row form: type -1, rarity 0, the coins as the count and a
    // negative pile number as the id. Colours up to purple give pile -1, gold and red give -2.
    EXPECT_EQ(shared.typeList[9], -1);
    EXPECT_EQ(shared.raityList[9], 0);
    EXPECT_EQ(shared.countList[9], resolve);
    EXPECT_EQ(shared.idList[9], colour < 3 ? -1 : -2);
    EXPECT_EQ(results.SummaryClosed(), CapsuleKind::Gun);
}

TEST_F(CapsuleRulesTest, TheResultRecordsAPileByTheDrawsColour) {
    struct Case {
        int colour;
        int pile;
    };
    // Colours 2 and 3 sit on either side of the change of pile; 0 and 4 are the ends of the range.
    for (Case c : {Case{0, -1}, Case{2, -1}, Case{3, -2}, Case{4, -2}}) {
        // No draw is made here: the shared state is filled by hand. The flag must be on for a row
        // to be recorded, as a panel outside a ten-draw records none.
        shared.isTenTimes = true;
        shared.idList.clear();
        shared.CapsuleRewardTy = Type::Hero;
        // The id stays the same in all four cases while the pile changes, so the pile follows the
        // draw's colour and not the hero's own table row.
        shared.CapsuleRewardId = 16;
        shared.CapsuleRewardRaity = c.colour;
        // Set again on each pass because Opened clears it, and without it the hero would be shown
        // as new.
        shared.isHaveGetHeroOrGun = true;
        results.Opened();
        ASSERT_EQ(shared.idList.size(), 1u);
        EXPECT_EQ(shared.idList[0], c.pile) << c.colour;
    }
}

}  // namespace
