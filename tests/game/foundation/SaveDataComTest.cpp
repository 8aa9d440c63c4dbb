/*
 * Checks the save record by itself, without a file or a store: new-player values, dictionary and
 * fragment accessors, the login reward reset and the clamped addition of counters. Tests start
 * either from GetDefaultSaveData or from a blank SaveDataCom{}, which are different records. Dates
 * come from TestDate and a FakeClock, so no result depends on the day of the run.
 */
#include "game/foundation/SaveDataCom.h"

#include "game/foundation/SaturatingAdd.h"
#include "SaveTestKit.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

using eng::DateTime;

TEST(SaveDataCom, DefaultRecordIsANewPlayers) {
    SaveDataCom d = SaveDataCom::GetDefaultSaveData();
    EXPECT_EQ(d.TotalGoldCount, 0);
    EXPECT_EQ(d.TotalDiamondCount, 0);
    EXPECT_EQ(d.CurrentLevel, 1);
    EXPECT_EQ(d.LevelToShow, 1);
    EXPECT_EQ(d.HeroId, 3);
    EXPECT_EQ(d.CurrentGunId, 1);
    EXPECT_EQ(d.LastGunId, 1);
    EXPECT_EQ(d.BoxLevel, 5);
    EXPECT_EQ(d.BgmVolume, 1.0f);
    EXPECT_EQ(d.EffectVolume, 1.0f);
    EXPECT_EQ(d.ActiveRefreshTime, 259200);
    EXPECT_EQ(d.FreeCoinRewardTimes, 1);
    EXPECT_EQ(d.LastSellCoinHeroId, 1);
    EXPECT_EQ(d.LastSellDiamondHeroId, 6);
    EXPECT_EQ(d.LastSellCoinGunId, 2);
    EXPECT_EQ(d.LastSellDiamondGunId, 7);
    EXPECT_FALSE(d.MuteVibrate);
    EXPECT_FALSE(d.UnLockHeroIdList);
    EXPECT_FALSE(d.UnLockGunIdList);
    EXPECT_TRUE(d.HeroLevelDic.empty() && d.HeroSkinDic.empty() && d.GunLevelDic.empty() && d.GunSkinDic.empty() &&
                d.BoxOrKeyDic.empty());
    for (DateTime date : {d.EndActiveDay, d.LastSignInDay, d.CanClickFreeTime, d.TargetGetFreeCoinRewardDay,
                          d.NextAdTaskTime, d.NextLevelTaskTime, d.LastLoginRewardDay}) {
        EXPECT_EQ(date, DateTime::Never);
        EXPECT_EQ(date.Kind(), eng::DateKind::Bare);
    }
    // A record nothing has set is not a new player's: a member missing from a file reads as zero.
    EXPECT_NE(SaveDataCom{}, d);
    EXPECT_EQ(SaveDataCom{}.BoxLevel, 0);
}

TEST(SaveDataCom, NeverHasPassedForAnyPresentTime) {
    SaveDataCom d = SaveDataCom::GetDefaultSaveData();
    // One second into 2019 lies before any present run, so a date left at Never must compare as
    // already passed.
    eng::FakeClock clock(TestDate(2019, 1, 1, 0, 0, 1));
    EXPECT_LT(d.TargetGetFreeCoinRewardDay, clock.Now());
    EXPECT_LT(d.CanClickFreeTime, clock.Now());
}

// The level setters add to what is stored: 1 and then 3 under hero 0 give 4. A key that is not
// there yet takes the first amount as its value.
TEST(SaveDataCom, LevelAndSkinSettersAddAndInsert) {
    SaveDataCom d = SaveDataCom::GetDefaultSaveData();
    d.SetGunLevelDic(4, 1);
    d.SetGunLevelDic(4, 1);
    EXPECT_EQ(d.GunLevelDic.at(4), 2);
    d.SetHeroLevelDic(0, 1);
    d.SetHeroLevelDic(0, 3);
    d.SetHeroSkinlDic(2, 0);
    d.SetHeroSkinlDic(2, 1);
    d.SetGunSkinlDic(5, 1);
    EXPECT_EQ(d.HeroLevelDic, (SaveDataCom::IntDic{{0, 4}}));
    EXPECT_EQ(d.HeroSkinDic, (SaveDataCom::IntDic{{2, 1}}));
    EXPECT_EQ(d.GunSkinDic, (SaveDataCom::IntDic{{5, 1}}));
}

// The first value stored under a key wins, and that holds for false too: key 3 stays false after a
// later true.
TEST(SaveDataCom, BoxOrKeyEntriesNeverChange) {
    SaveDataCom d;
    d.SetBoxOrKeyDic(12, true);
    d.SetBoxOrKeyDic(12, false);
    d.SetBoxOrKeyDic(3, false);
    d.SetBoxOrKeyDic(3, true);
    EXPECT_TRUE(d.IsBoxOrKeyTaken(12));
    EXPECT_FALSE(d.IsBoxOrKeyTaken(3));
}

TEST(SaveDataCom, ReadsOfMissingKeysGiveTheFirstValueAndInsertNothing) {
    // Being const, this record would not compile with getters built on operator[], which inserts
    // missing keys. Absent levels read as 1, absent skins as 0.
    const SaveDataCom empty;
    EXPECT_EQ(empty.GetHeroLevel(7), 1);
    EXPECT_EQ(empty.GetGunLevel(7), 1);
    EXPECT_EQ(empty.GetHeroSkin(7), 0);
    EXPECT_EQ(empty.GetGunSkin(7), 0);
    EXPECT_FALSE(empty.IsBoxOrKeyTaken(7));
    EXPECT_EQ(empty, SaveDataCom{});

    SaveDataCom d;
    d.SetHeroLevelDic(7, 3);
    d.SetHeroSkinlDic(7, 1);
    d.SetGunLevelDic(7, 4);
    d.SetGunSkinlDic(7, 1);
    d.SetBoxOrKeyDic(7, true);
    EXPECT_EQ(d.GetHeroLevel(7), 3);
    EXPECT_EQ(d.GetHeroSkin(7), 1);
    EXPECT_EQ(d.GetGunLevel(7), 4);
    EXPECT_EQ(d.GetGunSkin(7), 1);
    EXPECT_TRUE(d.IsBoxOrKeyTaken(7));
}

// Rarities 1 to 5 select green, blue, purple, gold and red; 0 and 6, just outside, throw.
// Addresses are compared because the counts of a blank record could not tell one pool from
// another.
TEST(SaveDataCom, FragmentPoolsByRarity) {
    SaveDataCom d;
    EXPECT_EQ(&d.GunFragment(4), &d.GoldGunFragment);
    EXPECT_EQ(&d.HeroFragment(1), &d.GreenHeroFragment);
    EXPECT_EQ(&d.HeroFragment(5), &d.RedHeroFragment);
    EXPECT_EQ(&d.GunFragment(2), &d.BlueGunFragment);
    EXPECT_EQ(&d.GunFragment(3), &d.PurpleGunFragment);
    EXPECT_THROW(d.HeroFragment(0), std::out_of_range);
    EXPECT_THROW(d.GunFragment(6), std::out_of_range);
}

TEST(SaveDataCom, ResetSignPetStartsTheLoginRewardOver) {
    SaveDataCom d = SaveDataCom::GetDefaultSaveData();
    d.SignLoginRewardDay = 3;
    d.LastLoginRewardDay = TestDate(2024, 5, 1, 9, 0, 0, 0, eng::DateKind::Local);
    d.ResetSignPet();
    EXPECT_EQ(d.SignLoginRewardDay, 0);
    EXPECT_EQ(d.LastLoginRewardDay, DateTime::Never);
}

// Stored counters stop at the ends of an int instead of wrapping, whatever is added.
TEST(SaveDataCom, CountersAndDictionaryAddsSaturate) {
    // The amount is a long long so that 2 * INT_MAX arrives unclipped. For 1 + LLONG_MAX even a
    // long long sum would overflow, so widening alone cannot pass. INT_MAX + INT_MIN is 2147483647
    // - 2147483648 = -1 and must come out exact.
    struct Case { int value; long long amount; int sum; };
    const Case cases[] = {
        {INT_MAX, 1, INT_MAX},           {INT_MAX - 5, 10, INT_MAX},      {INT_MIN, -1, INT_MIN},
        {INT_MIN + 1, -7, INT_MIN},      {5, -3, 2},                      {-5, 3, -2},
        {0, 2LL * INT_MAX, INT_MAX},     {0, -2LL * INT_MAX, INT_MIN},    {INT_MAX, INT_MIN, -1},
        {1, LLONG_MAX, INT_MAX},         {-1, LLONG_MIN, INT_MIN},        {INT_MIN, INT_MAX, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(SaturatingAdd(c.value, c.amount), c.sum) << c.value << " + " << c.amount;

    SaveDataCom d;
    d.SetGunLevelDic(1, INT_MAX);
    d.SetGunLevelDic(1, 1);
    d.SetHeroSkinlDic(2, INT_MIN);
    d.SetHeroSkinlDic(2, -1);
    EXPECT_EQ(d.GunLevelDic.at(1), INT_MAX);
    EXPECT_EQ(d.HeroSkinDic.at(2), INT_MIN);
}
