// The shop on its shipped template: the packs from the store table, purchases and refusals, the
// counters' count-up, the store-opened event once per scene, and the shared "shop open" flag.
#include "game/rewards/StorePanel.h"

#include "RewardScreensFixture.h"
#include "engine/ui/Text.h"

namespace {

class StorePanelTest : public RewardScreensFixture {
protected:
    void SetUp() override {
        RewardScreensFixture::SetUp();
        OpenMenu({"Prefabs/UI/StorePanel"});
    }
    StorePanel& Open() { return Push<StorePanel>(ComPanelType::StorePanel); }
    // Counts the store_opened lines in the analytics log, so a test can tell a reopened shop from
    // a newly reported one.
    int StoreOpenedEvents() const {
        return static_cast<int>(Named("analytics-standard.jsonl", "store_opened").size());
    }
};

TEST_F(StorePanelTest, ShowsTheTwoPacksOfTheStoreTableAndTheSharedCounters) {
    // The counters open on the shared last-shown values and not on the record's totals; 12480 also
    // shows the shortened form.
    Shared().LastCoinCount = 12480;
    Shared().LastDiamondCount = 85;
    StorePanel& shop = Open();
    EXPECT_TRUE(OnTop(ComPanelType::StorePanel));
    EXPECT_EQ(TextOf(shop.TwoItemCountText), "1000");
    EXPECT_EQ(TextOf(shop.TwoItemPriceText), "20");
    EXPECT_EQ(TextOf(shop.ThreeItemCountText), "6000");
    EXPECT_EQ(TextOf(shop.ThreeItemPriceText), "100");
    EXPECT_EQ(TextOf(shop.CoinText), "12.48K");
    EXPECT_EQ(TextOf(shop.DiamondText), "85");
    EXPECT_TRUE(Shared().isOpenStorePanel);
    EXPECT_EQ(Named("analytics-standard.jsonl", "store_opened"),
              std::vector<std::string>{R"(store_opened{"type":"premium"})"});

    Tap(shop.btn_Close);
    // Closing takes some frames; the flag and the panel stack are checked once they have run.
    RunFrames(15);
    EXPECT_FALSE(Shared().isOpenStorePanel);
    EXPECT_EQ(PanelManager::Instance()->GetPanelPeek(), nullptr);
    Open();
    EXPECT_TRUE(Shared().isOpenStorePanel);
    EXPECT_EQ(StoreOpenedEvents(), 1) << "reopened in the same scene: no second event";
}

TEST_F(StorePanelTest, APackIsBoughtOnlyWithMoreDiamondsThanItsPrice) {
    // One open panel serves all cases, so each resets the balances and clears the flights and
    // toasts of the case before. Purchases are taps less refusals: 45 diamonds go to 25 and then
    // 5, while 30 go to 10, where the second tap is refused.
    struct Case {
        const char* name;
        int diamonds;
        int taps;
        int coinsAfter, diamondsAfter, refusals;
    } cases[] = {
        {"exactly the price", 20, 1, 0, 20, 1},
        {"one more", 21, 1, 1000, 1, 0},
        {"two quick taps, enough for both", 45, 2, 2000, 5, 0},
        {"two taps, enough for one", 30, 2, 1000, 10, 1},
    };
    StorePanel& shop = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record().TotalGoldCount = 0;
        Record().TotalDiamondCount = c.diamonds;
        Flights().clear();
        toasts.clear();
        for (int i = 0; i < c.taps; ++i) Tap(shop.btn_Two);
        EXPECT_EQ(Record().TotalGoldCount, c.coinsAfter);
        EXPECT_EQ(Record().TotalDiamondCount, c.diamondsAfter);
        EXPECT_EQ(Toasted("Insufficient Diamond!"), c.refusals);
        // A refused tap must send no coins flying, so there is one flight for each purchase.
        EXPECT_EQ(Flights().size(), static_cast<std::size_t>(c.taps - c.refusals));
        for (const Flight& f : Flights()) EXPECT_EQ(f, (Flight{false, 1000, true})) << "the pack's coins, from the centre";
    }
    // One more than the third item's price of 100. The 7000 coins are the 1000 left by the last
    // case and this pack's 6000.
    Record().TotalDiamondCount = 101;
    Tap(shop.btn_Three);
    EXPECT_EQ(Record().TotalDiamondCount, 1);
    EXPECT_EQ(Record().TotalGoldCount, 7000);
}

TEST_F(StorePanelTest, TheCountersCountUpAsTheCoinsLandAndTheDiamondsFollowInFull) {
    // The record and the last-shown values start equal, so any change of the texts comes from the
    // purchase.
    Record().TotalGoldCount = 200;
    Record().TotalDiamondCount = 5021;
    Shared().LastCoinCount = 200;
    Shared().LastDiamondCount = 5021;
    StorePanel& shop = Open();
    // The purchase changes the record, but the texts wait: the coins for the FreshCoins event, the
    // diamonds until the coins have finished counting.
    Tap(shop.btn_Two);
    EXPECT_EQ(TextOf(shop.CoinText), "200");
    EXPECT_EQ(TextOf(shop.DiamondText), "5.02K") << "unchanged until the coins have counted up";

    ComEventCenter::Broadcast(ComEventTypeEnum::FreshCoins);  // the first coin lands
    // Partway through the count-up the text must be neither the old nor the final value, which
    // tells a running count from a jump.
    RunFrames(6);
    const std::string midway = TextOf(shop.CoinText);
    EXPECT_NE(midway, "200");
    EXPECT_NE(midway, "1.20K");
    RunFrames(12);
    EXPECT_EQ(TextOf(shop.CoinText), "1.20K");
    EXPECT_EQ(Shared().LastCoinCount, 1200);
    // 5021 less the price of 20. After a purchase the full number is written, whereas the
    // FreshDiamond event below goes through the shortened form and shows 5031 as 5.03K.
    EXPECT_EQ(TextOf(shop.DiamondText), "5001") << "the plain number, not shortened";

    Record().TotalDiamondCount = 5031;
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshDiamond);
    RunFrames(18);
    EXPECT_EQ(TextOf(shop.DiamondText), "5.03K");
    EXPECT_EQ(Shared().LastDiamondCount, 5031);
}

TEST_F(StorePanelTest, EmptyingTheStackClearsTheShopFlag) {
    Open();
    ASSERT_TRUE(Shared().isOpenStorePanel);
    // This empties the stack without a tap on the close button, so the flag has to fall on this
    // path too.
    PanelManager::Instance()->ClearAll();
    EXPECT_FALSE(Shared().isOpenStorePanel) << "no shop can be open on an empty stack";
}

} // namespace
