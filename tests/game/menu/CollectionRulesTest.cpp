// The collection's rules without a screen, over the shipped tables: the order of the lists, what a
// cell shows, and the merge and the upgrade spending exactly the item's cost from its rarity's pool.
#include "game/menu/CollectionRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/foundation/SaveDataCom.h"
#include "game/foundation/TablesFixture.h"

namespace {

// Shipped guns by rarity: 1-2 green (cost 500), 3-6 blue (800), 7-8 purple (1000), 9-11 gold
// (1200), 12-15 red (1600). Heroes: 1-3 green, 4-5 blue, 6-10 purple, 11-15 gold, 16 red.
class CollectionRulesTest : public TablesFixture {
protected:
    SaveDataCom record = SaveDataCom::GetDefaultSaveData();
    CollectionRules guns{record, CapsuleKind::Gun};
    CollectionRules heroes{record, CapsuleKind::Hero};
};

TEST_F(CollectionRulesTest, ListsPutOwnedItemsFirstByRarityThenWhatTheFragmentsMergeThenTheRest) {
    // Owned 5 (blue), 1 (green), 9 (gold), 13 (the rocket, red): sorted by rarity.
    record.UnLockGunIdList = std::vector<int>{5, 1, 9, 13};
    std::vector<int> canMerge;
    EXPECT_EQ(guns.ListOrder(&canMerge), (std::vector<int>{1, 5, 9, 13, 2, 3, 4, 6, 7, 8, 10, 11, 12}));
    EXPECT_TRUE(canMerge.empty());

    // A green pool that merges gun 2 and a purple one that merges 7 and 8: right after the owned
    // ones, in table order, even gun 2 whose rarity is lower than what comes before it.
    record.GreenGunFragment = 500;
    record.PurpleGunFragment = 1000;
    EXPECT_EQ(guns.ListOrder(&canMerge), (std::vector<int>{1, 5, 9, 13, 2, 7, 8, 3, 4, 6, 10, 11, 12}));
    EXPECT_EQ(canMerge, (std::vector<int>{1, 2, 7, 8})) << "owned ones count too, the rocket and temporary guns never";
    EXPECT_EQ(guns.ListCount(), 13);

    // Equal rarities keep their stored order; the rest of the heroes stays in table order.
    record.UnLockHeroIdList = std::vector<int>{8, 3, 6};
    record.RedHeroFragment = 1600;
    EXPECT_EQ(heroes.ListOrder(), (std::vector<int>{3, 8, 6, 16, 1, 2, 4, 5, 7, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(heroes.ListCount(), 16);

    // A new player with the rocket: those two, then guns 2 to 12 by rarity.
    record.UnLockGunIdList = std::vector<int>{1, 13};
    record.GreenGunFragment = record.PurpleGunFragment = 0;
    EXPECT_EQ(guns.ListOrder(), (std::vector<int>{1, 13, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(CollectionRulesTest, ACellShowsItsButtonsByOwnershipAndTheExactPool) {
    record.UnLockGunIdList = std::vector<int>{1, 13};
    record.CurrentGunId = 1;
    record.GunSkinDic[0] = 1;
    struct Case {
        const char* what;
        int id, pool;
        bool current, select, upgrade, merge, mask, notUnlock, levelImage, di;
    } cases[] = {
        {"owned, pool one short", 1, 499, true, true, false, false, false, false, true, false},
        {"owned, pool exactly the cost", 1, 500, true, true, true, false, false, false, true, false},
        {"not owned, pool one short", 2, 499, false, false, false, false, true, true, false, true},
        {"not owned, pool exactly the cost", 2, 500, false, false, false, true, true, false, false, true},
        {"the rocket: no badge, no decoration", 13, 0, false, true, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record.GreenGunFragment = c.pool;
        const CollectionRules::CellLook look = guns.Look(c.id);
        EXPECT_EQ(look.current, c.current);
        EXPECT_EQ(look.select, c.select);
        EXPECT_EQ(look.upgrade, c.upgrade);
        EXPECT_EQ(look.merge, c.merge);
        EXPECT_EQ(look.mask, c.mask);
        EXPECT_EQ(look.notUnlock, c.notUnlock);
        EXPECT_EQ(look.levelImage, c.levelImage);
        EXPECT_EQ(look.di, c.di);
    }
    EXPECT_EQ(guns.Picture(1, 0), "UI/gunpicture/gun_sparrow_00");
    EXPECT_EQ(heroes.Picture(3, 1), "UI/ZhanShiTu/hero_kip_01");
    EXPECT_TRUE(record.GunLevelDic.empty()) << "reading a level or skin inserts nothing";
}

TEST_F(CollectionRulesTest, AMergeSpendsExactlyTheCostOnceAndRefusesAShortPoolOrAnItemOwnedMeanwhile) {
    record.UnLockGunIdList = std::vector<int>{1, 13};
    record.BlueGunFragment = 1599;  // two merges of 800 are one short
    EXPECT_EQ(guns.Merge(3), CollectionRules::Spend::Done);
    EXPECT_EQ(record.BlueGunFragment, 799);
    EXPECT_EQ(*record.UnLockGunIdList, (std::vector<int>{1, 13, 3}));
    EXPECT_EQ(guns.Merge(4), CollectionRules::Spend::Short) << "a stale merge button after the pool fell";
    EXPECT_EQ(record.BlueGunFragment, 799);
    EXPECT_FALSE(guns.Owns(4));

    // Drawn from a capsule while its cell still offered the merge: nothing spent, not listed twice.
    record.BlueGunFragment = 800;
    record.UnLockGunIdList->push_back(5);
    EXPECT_EQ(guns.Merge(5), CollectionRules::Spend::AlreadyOwned);
    EXPECT_EQ(record.BlueGunFragment, 800);
    EXPECT_EQ(*record.UnLockGunIdList, (std::vector<int>{1, 13, 3, 5}));

    // Heroes spend from their own pools.
    record.BlueHeroFragment = 800;
    EXPECT_EQ(heroes.Merge(4), CollectionRules::Spend::Done);
    EXPECT_EQ(record.BlueHeroFragment, 0);
    EXPECT_EQ(record.BlueGunFragment, 800);
}

TEST_F(CollectionRulesTest, UpgradesSpendTheCostEachTimeAndTheThirdLevelBringsTheSecondSkin) {
    record.UnLockHeroIdList = std::vector<int>{7};
    record.PurpleHeroFragment = 2999;
    const CollectionRules::UpgradeResult second = heroes.Upgrade(7);
    EXPECT_EQ(second.spend, CollectionRules::Spend::Done);
    EXPECT_EQ(second.level, 2);
    EXPECT_FALSE(second.secondSkin);
    EXPECT_EQ(heroes.Skin(7), 0);
    const CollectionRules::UpgradeResult third = heroes.Upgrade(7);
    EXPECT_EQ(third.level, 3);
    EXPECT_TRUE(third.secondSkin);
    EXPECT_EQ(record.HeroSkinDic.at(6), 1);
    EXPECT_EQ(record.PurpleHeroFragment, 999);
    const CollectionRules::UpgradeResult refused = heroes.Upgrade(7);
    EXPECT_EQ(refused.spend, CollectionRules::Spend::Short);
    EXPECT_EQ(heroes.Level(7), 3);
    EXPECT_EQ(record.PurpleHeroFragment, 999);

    // From 3 to 4 the skin stays the second: stored as 1, never added to.
    record.PurpleHeroFragment = 1000;
    EXPECT_EQ(heroes.Upgrade(7).level, 4);
    EXPECT_EQ(record.HeroSkinDic.at(6), 1);
    EXPECT_EQ(record.PurpleHeroFragment, 0);
}

} // namespace
