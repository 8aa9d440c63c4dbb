/*
 * Buys coin packs on a test record and checks the price rule, the coins and diamonds that move and
 * the refusal text. The shop works on the fixture's record, so a test sets the balances, buys, and
 * reads them back. Packs go by row position, counted from 0, with row 0 not for sale.
 */
#include <gtest/gtest.h>

#include "game/rewards/ShopRules.h"
#include "RewardsFixture.h"

namespace {

class ShopRulesTest : public RewardsFixture {
protected:
    ShopRules shop{record};
};

TEST_F(ShopRulesTest, TheTwoPacksAreStoreRowsOneAndTwo) {
    ASSERT_TRUE(ShopRules::Pack(1));
    EXPECT_EQ(ShopRules::Pack(1)->coins, 1000);
    EXPECT_FLOAT_EQ(ShopRules::Pack(1)->price, 20);
    ASSERT_TRUE(ShopRules::Pack(2));
    EXPECT_EQ(ShopRules::Pack(2)->coins, 6000);
    EXPECT_FLOAT_EQ(ShopRules::Pack(2)->price, 100);
    EXPECT_FALSE(ShopRules::Pack(0)) << "row 0 is not sold";
    EXPECT_FALSE(ShopRules::Pack(3));
}

TEST_F(ShopRulesTest, APackIsBoughtOnlyWithMoreDiamondsThanItsPrice) {
    struct Case {
        int diamonds;
        bool bought;
        int diamondsLeft, coins;
    };
    // At a price of 20, exactly 20 is refused and leaves both balances alone; 21 is the least that
    // buys.
    for (Case c : {Case{20, false, 20, 0}, Case{21, true, 1, 1000}, Case{19, false, 19, 0}, Case{500, true, 480, 1000}}) {
        record.TotalDiamondCount = c.diamonds;
        record.TotalGoldCount = 0;
        ShopPurchase purchase = shop.Buy(1);
        EXPECT_EQ(bool(purchase), c.bought) << c.diamonds;
        EXPECT_EQ(record.TotalDiamondCount, c.diamondsLeft) << c.diamonds;
        EXPECT_EQ(record.TotalGoldCount, c.coins) << c.diamonds;
        if (c.bought) {
            EXPECT_EQ(purchase.coins, 1000);
            EXPECT_EQ(purchase.diamonds, 20);
        } else {
            EXPECT_EQ(RefusalToast(purchase.refusal), "Insufficient Diamond!");
        }
    }
    // No double-tap guard: each call buys again while the diamonds last.
    record.TotalDiamondCount = 41;
    // 41 - 20 leaves 21, still more than 20; the next purchase leaves 1, and the third is refused.
    EXPECT_TRUE(shop.Buy(1));
    EXPECT_TRUE(shop.Buy(1));
    EXPECT_FALSE(shop.Buy(1));
    EXPECT_EQ(record.TotalDiamondCount, 1);
    EXPECT_FALSE(shop.Buy(7));
}

TEST_F(ShopRulesTest, AFractionalPriceChargesItsWholePart) {
    // Pack 1 is the second row here, the one with Id 2 and 300 coins: the position counts and not
    // the Id.
    Replace("DataAssets/StoreItem", R"([{"Id": 1, "coin": 1, "diamond": 0, "price": 1.0},
        {"Id": 2, "coin": 300, "diamond": 0, "price": 99.5}, {"Id": 3, "coin": 900, "diamond": 0, "price": 250.0}])");
    // The comparison uses the full 99.5, the charge its whole part: 100 is enough, 99 is taken and
    // 1 is left.
    record.TotalDiamondCount = 100;
    ShopPurchase purchase = shop.Buy(1);
    ASSERT_TRUE(purchase);
    EXPECT_EQ(purchase.diamonds, 99);
    EXPECT_EQ(record.TotalDiamondCount, 1);
    EXPECT_EQ(record.TotalGoldCount, 300);
    record.TotalDiamondCount = 99;
    EXPECT_FALSE(shop.Buy(1)) << "99 is not more than 99.5";
    EXPECT_EQ(ShopRules::PriceText(99.5f), "99.5");
    EXPECT_EQ(ShopRules::PriceText(100.0f), "100");
    EXPECT_EQ(ShopRules::PriceText(250.0f), "250");
}

}  // namespace
