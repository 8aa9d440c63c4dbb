// The limited-time offers without their screens: the draw of the two slots, buying an offer, the
// price text and the period of three days.
#include "game/menu/OfferRules.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/TablesFixture.h"

namespace {

// Shipped gun offers: guns 1 to 6 for coins (800, 2000), 7 to 12 for diamonds (150 to 480), the
// rocket and the temporary guns never. Heroes 1 to 5 for coins, 6 to 16 for diamonds.
class OfferRulesTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        eng::Random::Seed(7);
    }
    SaveDataCom record = SaveDataCom::GetDefaultSaveData();
    GameManager2 shared;
    OfferRules guns{record, CapsuleKind::Gun};
    OfferRules heroes{record, CapsuleKind::Hero};
};

TEST_F(OfferRulesTest, ADrawOffersOnlyItemsNotOwnedAndNeverTheOneTheSlotJustHeld) {
    record.UnLockGunIdList = std::vector<int>{1, 3, 13};
    std::set<int> coins, diamonds;
    for (int i = 0; i < 200; ++i) {
        const int before = guns.CoinSlot();
        const OfferRules::Draw draw = guns.DrawOffers();
        EXPECT_NE(draw.coinId, before);
        EXPECT_EQ(draw.coinId, record.LastSellCoinGunId);
        EXPECT_EQ(draw.diamondId, record.LastSellDiamondGunId);
        coins.insert(draw.coinId);
        diamonds.insert(draw.diamondId);
    }
    EXPECT_EQ(coins, (std::set<int>{2, 4, 5, 6}));
    EXPECT_EQ(diamonds, (std::set<int>{7, 8, 9, 10, 11, 12}));

    // A slot whose only candidate is what it offers now is left empty; with everything owned both are.
    record.UnLockGunIdList = std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13};
    record.LastSellCoinGunId = 6;
    OfferRules::Draw draw = guns.DrawOffers();
    EXPECT_EQ(draw.coinId, OfferRules::Empty);
    EXPECT_EQ(draw.diamondId, OfferRules::Empty);
    record.UnLockGunIdList->push_back(6);
    draw = guns.DrawOffers();
    EXPECT_EQ(record.LastSellCoinGunId, OfferRules::Empty);
    EXPECT_EQ(record.LastSellDiamondGunId, OfferRules::Empty);
}

TEST_F(OfferRulesTest, AnOfferIsBoughtForLessThanTheBalanceOnceAndAnItemOwnedMeanwhileCostsNothing) {
    record.UnLockGunIdList = std::vector<int>{1, 13};
    record.TotalGoldCount = 800;  // gun 2 costs 800 coins: the balance must be more
    OfferRules::Purchase refused = guns.Buy(2, &shared);
    EXPECT_EQ(refused.refusal, Refusal::InsufficientCoin);
    EXPECT_EQ(record.TotalGoldCount, 800);
    EXPECT_FALSE(shared.buyActiveGun);

    record.TotalGoldCount = 801;
    const OfferRules::Purchase bought = guns.Buy(2, &shared);
    EXPECT_EQ(bought.refusal, Refusal::None);
    EXPECT_EQ(bought.charged, 800);
    EXPECT_TRUE(bought.showDetail);
    EXPECT_EQ(record.TotalGoldCount, 1);
    EXPECT_TRUE(shared.buyActiveGun);
    EXPECT_EQ(*record.UnLockGunIdList, (std::vector<int>{1, 13, 2}));

    // Pressed again (or owned meanwhile): nothing charged, the offer only goes away.
    record.TotalGoldCount = 5000;
    const OfferRules::Purchase again = guns.Buy(2, &shared);
    EXPECT_EQ(again.charged, 0);
    EXPECT_TRUE(again.hideCell);
    EXPECT_FALSE(again.showDetail);
    EXPECT_EQ(record.TotalGoldCount, 5000);
    EXPECT_EQ(*record.UnLockGunIdList, (std::vector<int>{1, 13, 2}));

    // Diamonds alike, with their own refusal; a hero for coins owned meanwhile costs nothing either.
    record.TotalDiamondCount = 150;
    EXPECT_EQ(guns.Buy(7, &shared).refusal, Refusal::InsufficientDiamond);
    record.UnLockHeroIdList = std::vector<int>{3};
    record.TotalGoldCount = 900;
    EXPECT_TRUE(heroes.Buy(3, &shared).hideCell);
    EXPECT_EQ(record.TotalGoldCount, 900);
    EXPECT_EQ(guns.Buy(13, &shared).refusal, Refusal::Unavailable) << "the rocket is never sold";
}

TEST_F(OfferRulesTest, AHeroForDiamondsOwnedMeanwhileIsPaidForAndTurnsIntoCoins) {
    record.UnLockHeroIdList = std::vector<int>{3, 6};
    record.TotalDiamondCount = 151;
    const OfferRules::Purchase purchase = heroes.Buy(6, &shared);
    EXPECT_TRUE(purchase.conversion);
    EXPECT_TRUE(purchase.showDetail);
    EXPECT_TRUE(shared.isHaveCowBoy);
    EXPECT_TRUE(shared.buyActiveHero);
    EXPECT_EQ(record.TotalDiamondCount, 1);
    EXPECT_EQ(*record.UnLockHeroIdList, (std::vector<int>{3, 6}));
}

TEST_F(OfferRulesTest, PricesReadAsTheShortestNumberAndAPeriodLastsThreeDays) {
    EXPECT_EQ(OfferRules::PriceText(800.0f), "800");
    EXPECT_EQ(OfferRules::PriceText(250.5f), "250.5");
    EXPECT_EQ(OfferRules::PriceText(99.9f), "99.9");
    EXPECT_EQ(OfferRules::TimeText(259199), "71:59:59");

    const eng::DateTime now = *eng::DateTime::FromCivil(2026, 5, 1, 9, 30, 0, 0, eng::DateKind::Local);
    OfferRules::StartNewPeriod(record, now);
    EXPECT_EQ(OfferRules::SecondsLeft(record.EndActiveDay, now), 3 * 86400);
    EXPECT_TRUE(record.RefreshGunActive);
    EXPECT_TRUE(record.RefreshHeroActive);
    EXPECT_LT(OfferRules::SecondsLeft(eng::DateTime::Never, now), 0) << "a period never started is over";
    EXPECT_EQ(OfferRules::SecondsLeft(eng::DateTime{}, now), std::numeric_limits<int>::min())
        << "a date missing from the file is long over, without overflow";
}

} // namespace
