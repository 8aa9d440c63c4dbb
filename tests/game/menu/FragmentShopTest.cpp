// The fragment shop of the shipped menu: its rows sell in their steps up to what the balance pays
// for and refuse one fragment more, the merge buttons follow their own pool, a merge spends exactly
// its cost for an item of its own kind (and nothing when the pool fell meanwhile), and bought
// fragments fly in and count the pool up once.
#include <gtest/gtest.h>

#include <algorithm>

#include "MenuFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/HudElements.h"
#include "game/menu/FragmentPanel.h"
#include "game/menu/FranmentItem.h"

namespace {

using Row = FranmentItem::ObjType;

class FragmentShopTest : public MenuFixture {
protected:
    FragmentPanel& Open() {
        ComposeUIManager& menu = EnterMenu();
        Press(menu.btn_Fragment, true);
        auto* panel = dynamic_cast<FragmentPanel*>(Panels().GetPanelPeek());
        EXPECT_NE(panel, nullptr);
        RunFrames(1);
        return *panel;
    }
    static FranmentItem& RowOf(FragmentPanel& panel, Row status) {
        for (FranmentItem* row : panel.gameObject().GetComponentsInChildren<FranmentItem>(true))
            if (row->status == status) return *row;
        ADD_FAILURE() << "no row of status " << static_cast<int>(status);
        return *panel.gameObject().GetComponentInChildren<FranmentItem>(true);
    }
    static std::string TextOf(const eng::Handle<eng::Text>& text) { return Live(text) ? Live(text)->text : "<none>"; }
    static int Children(const eng::Handle<eng::GameObject>& parent) {
        return static_cast<int>(Live(parent)->Children().size());
    }
};

TEST_F(FragmentShopTest, RowsSellInTheirStepsUpToTheBalanceAndRefuseOneFragmentMore) {
    Record().TotalGoldCount = 3;
    Record().TotalDiamondCount = 3;
    FragmentPanel& panel = Open();

    // Every row's slider starts at one step, so no amount of 0 can be bought.
    for (FranmentItem* row : panel.gameObject().GetComponentsInChildren<FranmentItem>(true))
        EXPECT_EQ(Live(row->SliderObj)->minValue(), 1.0f) << static_cast<int>(row->status);

    EXPECT_FALSE(panel.blackBack) << "the shop closes by its button only";
    FranmentItem& green = RowOf(panel, Row::TovikGreen);
    EXPECT_EQ(green.count, 1);
    EXPECT_EQ(TextOf(green.CoinOrDiamondText), "1");
    for (int i = 0; i < 5; ++i) Press(green.AddBtn, true);
    EXPECT_EQ(green.count, 3) << "the plus button stops at the coins owned";
    Press(green.ReduceBtn, true);
    EXPECT_EQ(green.count, 2);

    // The gun tab's rows come to life when the tab is first shown.
    Press(panel.GunBtn);
    EXPECT_TRUE(IsShown(panel.GunPage));
    EXPECT_FALSE(IsShown(panel.HeroPage));
    FranmentItem& gold = RowOf(panel, Row::GunOrange);
    EXPECT_EQ(gold.count, 8);
    for (int i = 0; i < 5; ++i) Press(gold.AddBtn, true);
    EXPECT_EQ(gold.count, 24) << "eight fragments a diamond, three diamonds";
    EXPECT_EQ(TextOf(gold.CountText), "24");
    EXPECT_EQ(TextOf(gold.CoinOrDiamondText), "3");
    // Exactly the balance buys.
    Press(gold.BuyBtn, true);
    EXPECT_EQ(Record().GoldGunFragment, 24);
    EXPECT_EQ(Record().TotalDiamondCount, 0);
    // One step more than the balance is refused, with nothing changed.
    toasts.clear();
    Press(gold.BuyBtn, true);
    EXPECT_EQ(toasts, std::vector<std::string>{"tips:Insufficient Diamond!"});
    EXPECT_EQ(Record().GoldGunFragment, 24);

    // 1500 green fragments for 1500 coins: the price in thousands, the whole price paid.
    Press(panel.TovikBtn);
    Record().TotalGoldCount = 1500;
    Live(green.SliderObj)->SetMaxValue(2000);
    Live(green.SliderObj)->SetValue(1500);
    EXPECT_EQ(green.count, 1500);
    EXPECT_EQ(TextOf(green.CoinOrDiamondText), "1.50K");
    Press(green.BuyBtn, true);
    EXPECT_EQ(Record().GreenHeroFragment, 1500);
    EXPECT_EQ(Record().TotalGoldCount, 0);
    toasts.clear();
    Press(green.BuyBtn, true);
    EXPECT_EQ(toasts, std::vector<std::string>{"tips:Insufficient Coin!"});
    EXPECT_EQ(Record().GreenHeroFragment, 1500);

    // The grey cover shows on the next opening, when not one step is affordable.
    Panels().PopPanel(ComPanelType::None);
    Panels().PushPanel(ComPanelType::FragmentPanel);
    EXPECT_TRUE(IsShown(green.GreyBtn));
    EXPECT_EQ(green.count, 1);
}

TEST_F(FragmentShopTest, AMergeSpendsItsCostForAnItemOfItsOwnKindAndNothingWhenThePoolFellMeanwhile) {
    // Gold gun merges cost 1200, purple gun merges 1000.
    Record().UnLockGunIdList = std::vector<int>{1, 13};
    Record().UnLockHeroIdList = std::vector<int>{3};
    Record().GoldGunFragment = 1199;
    Record().PurpleGunFragment = 2500;
    Record().RedHeroFragment = 1600;
    FragmentPanel& panel = Open();
    EXPECT_FALSE(IsShown(panel.MergeGoldGun)) << "the gold button follows the gold pool alone";
    EXPECT_TRUE(IsShown(panel.MergePurpleGun));
    EXPECT_TRUE(IsShown(panel.MergeRedHero));
    EXPECT_EQ(TextOf(panel.PurpleGunText1), "2.50K/1000");

    Press(panel.MergePurpleGun);
    EXPECT_EQ(Record().PurpleGunFragment, 1500);
    const int merged = Shared().CapsuleRewardId;
    EXPECT_TRUE(merged == 7 || merged == 8) << merged;
    EXPECT_EQ(*Record().UnLockGunIdList, (std::vector<int>{1, 13, merged}));
    EXPECT_EQ(*Record().UnLockHeroIdList, std::vector<int>{3}) << "a gun merge never gives a hero";
    EXPECT_EQ(TextOf(panel.PurpleGunText1), "1.50K/1000");

    // Both purple guns owned: the next merge spends and converts (the result screen pays the
    // duplicate's coins as it opens), the list stays as it is.
    Record().UnLockGunIdList = std::vector<int>{1, 13, 7, 8};
    const int coins = Record().TotalGoldCount;
    Press(panel.MergePurpleGun);
    EXPECT_EQ(Record().PurpleGunFragment, 500);
    // The result panel turned the owned gun into its 800 coins as it opened.
    EXPECT_FALSE(Shared().isHaveGetHeroOrGun);
    EXPECT_EQ(Record().TotalGoldCount, coins + 800);
    EXPECT_EQ(*Record().UnLockGunIdList, (std::vector<int>{1, 13, 7, 8}));
    EXPECT_FALSE(IsShown(panel.MergePurpleGun));

    // A button drawn before the pool fell elsewhere spends nothing.
    Record().RedHeroFragment = 100;
    Press(panel.MergeRedHero);
    EXPECT_EQ(Record().RedHeroFragment, 100);
    EXPECT_EQ(*Record().UnLockHeroIdList, std::vector<int>{3});
    EXPECT_FALSE(IsShown(panel.MergeRedHero));
}

TEST_F(FragmentShopTest, BoughtFragmentsFlyToTheirPoolAtMostTenAndCountItUpOnce) {
    Record().TotalGoldCount = 100;
    Record().BlueHeroFragment = 5;
    FragmentPanel& panel = Open();
    FranmentItem& blue = RowOf(panel, Row::TovikBlue);
    Live(blue.SliderObj)->SetValue(12);
    Press(blue.BuyBtn, true);
    EXPECT_EQ(Record().BlueHeroFragment, 17);
    EXPECT_EQ(Record().TotalGoldCount, 76);
    // Fragments stay on their pool's text until they land.
    EXPECT_EQ(TextOf(panel.BlueHeroText1), "5/800");

    int most = 0;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        most = std::max(most, Children(panel.TovikFlyReward));
    }
    EXPECT_EQ(most, 10) << "twelve fragments fly as ten icons";
    EXPECT_EQ(Children(panel.GunFlyReward), 0);
    RunFrames(90);
    EXPECT_EQ(Children(panel.TovikFlyReward), 0) << "the icons are gone once landed";
    EXPECT_EQ(TextOf(panel.BlueHeroText1), "17/800");
    EXPECT_EQ(panel.lastHeroFragmentCount[1], 17);
}

} // namespace
