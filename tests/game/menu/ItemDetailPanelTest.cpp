// The gun and hero detail panels of the shipped menu: the upgrade spends exactly its cost and
// refuses when the pool is short, the skin arrows and Select store the skin, Select makes the item
// the current one and the list's pending choice, the offer mode sells an item not owned once and
// charges nothing for one owned meanwhile, the gun's stat bars, and the conversion of a hero offer
// already owned.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/foundation/CreatHeroMessageShow.h"
#include "game/foundation/HudElements.h"
#include "game/menu/GunMessagePanel.h"
#include "game/menu/HeroMessagePanel.h"
#include "game/menu/ItemDetailRules.h"

namespace {

class ItemDetailPanelTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        EnterMenu();
    }
    GunMessagePanel& OpenGun(int id, bool offer = false) {
        Shared().selectGunIdToMessage = id;
        Shared().selectActiveGun = offer;
        Panels().PushPanel(ComPanelType::GunMessagePanel);
        auto* panel = dynamic_cast<GunMessagePanel*>(Panels().GetPanelPeek());
        EXPECT_NE(panel, nullptr);
        RunFrames(1);
        return *panel;
    }
    HeroMessagePanel& OpenHero(int id, bool offer = false) {
        Shared().selectHeroIdToMessage = id;
        Shared().selectActiveHero = offer;
        Panels().PushPanel(ComPanelType::HeroMessagePanel);
        auto* panel = dynamic_cast<HeroMessagePanel*>(Panels().GetPanelPeek());
        EXPECT_NE(panel, nullptr);
        RunFrames(1);
        return *panel;
    }
    static std::string TextOf(const eng::Handle<eng::Text>& text) { return Live(text) ? Live(text)->text : "<none>"; }
    static CreatHeroMessageShow& Stage() {
        return *eng::Find("HeroMessageShow")->GetComponent<CreatHeroMessageShow>();
    }
    static int MarksShown(const std::vector<eng::Handle<eng::GameObject>>& bar) {
        int shown = 0;
        for (const auto& mark : bar) shown += IsShown(mark) ? 1 : 0;
        return shown;
    }
    void Own(int gun) { Record().UnLockGunIdList = std::vector<int>{1, 13, gun}; }
};

TEST_F(ItemDetailPanelTest, NeitherPanelClosesFromItsBackdropWhoseCloseWouldSkipItsOwnSteps) {
    EXPECT_FALSE(OpenGun(1).blackBack);
    EXPECT_FALSE(OpenHero(3).blackBack);
}

TEST_F(ItemDetailPanelTest, TheUpgradeSpendsExactlyItsCostAndIsRefusedWhenThePoolIsShort) {
    // Gun 2 (green, 500 fragments a level) owned at level 2, with 1200 green gun fragments.
    Own(2);
    Record().GunLevelDic[1] = 2;
    Record().GreenGunFragment = 1200;
    GunMessagePanel& panel = OpenGun(2);
    EXPECT_EQ(TextOf(panel.Name), "Wren");
    EXPECT_EQ(TextOf(panel.CurrentFragmentText), "1.20K/500");
    EXPECT_EQ(TextOf(panel.LevelText), "2");
    EXPECT_TRUE(IsShown(panel.UpGradeBtn));
    EXPECT_FALSE(IsShown(panel.SelectBtn));
    EXPECT_FALSE(IsShown(panel.RightBtn)) << "no second skin before level 3";
    ASSERT_NE(Live(Stage().gun), nullptr) << "the gun's model is on the stage";

    Press(panel.UpGradeBtn);
    EXPECT_EQ(Record().GreenGunFragment, 700);
    EXPECT_EQ(Record().GetGunLevel(1), 3);
    EXPECT_EQ(TextOf(panel.CurrentFragmentText), "700/500");
    EXPECT_TRUE(IsShown(panel.RightBtn)) << "from level 3 the second skin can be chosen";
    EXPECT_TRUE(IsShown(panel.LeftPoint));

    Press(panel.UpGradeBtn);
    EXPECT_EQ(Record().GreenGunFragment, 200);
    EXPECT_FALSE(IsShown(panel.UpGradeBtn));
    EXPECT_TRUE(IsShown(panel.SelectBtn));
    // A press that reaches the handler with the pool short (a stale button) spends nothing.
    panel.ClickUpGrade();
    EXPECT_EQ(Record().GreenGunFragment, 200);
    EXPECT_EQ(Record().GetGunLevel(1), 4);
    EXPECT_EQ(Record().GunLevelDic.count(0), 0u) << "no other gun's level was written";
}

TEST_F(ItemDetailPanelTest, TheSkinIsTheArrowsChoiceAndSelectMakesTheItemCurrentWithoutAListCell) {
    Own(7);
    Record().GunLevelDic[6] = 3;
    Record().GunSkinDic[6] = 1;
    Shared().SelectGunId = 1;
    GunMessagePanel& panel = OpenGun(7);
    EXPECT_TRUE(panel.isLeft) << "the first skin is chosen as the panel opens";

    Press(panel.RightBtn);
    EXPECT_FALSE(panel.isLeft);
    EXPECT_FALSE(IsShown(panel.RightBtn));
    EXPECT_TRUE(IsShown(panel.LeftBtn));
    Press(panel.LeftBtn);
    Press(panel.RightBtn);
    Press(panel.SelectBtn);
    EXPECT_EQ(Record().GunSkinDic.at(6), 1);
    EXPECT_EQ(Record().CurrentGunId, 7);
    EXPECT_EQ(Shared().SelectGunId, 7) << "closing the list later keeps the choice";
    EXPECT_EQ(Live(Stage().gun), nullptr) << "the model goes with the panel";
    EXPECT_NE(Panels().GetPanelPeek(), &panel);

    // Select without touching the arrows stores the first skin, even over a stored second one.
    GunMessagePanel& again = OpenGun(7);
    Press(again.SelectBtn);
    EXPECT_EQ(Record().GunSkinDic.at(6), 0);

    // The hero twin: the current hero and the pending choice.
    Record().UnLockHeroIdList = std::vector<int>{3, 5};
    Shared().SelectHeroId = 3;
    HeroMessagePanel& hero = OpenHero(5);
    EXPECT_EQ(TextOf(hero.Des), "Old soldier, older hat, sharp eyes.");
    ASSERT_NE(Live(Stage().player), nullptr) << "the hero's model is on the stage";
    Press(hero.SelectBtn);
    EXPECT_EQ(Record().HeroId, 5);
    EXPECT_EQ(Shared().SelectHeroId, 5);
    EXPECT_EQ(Record().HeroSkinDic.at(4), 0);
}

TEST_F(ItemDetailPanelTest, AnOfferSellsAnItemNotOwnedOnceAndNeverChargesForOneOwnedMeanwhile) {
    // Gun 3's offer: 2000 coins. Not owned: neither select nor upgrade, only the coin price.
    Record().UnLockGunIdList = std::vector<int>{1, 13};
    Record().BlueGunFragment = 5000;
    Record().TotalGoldCount = 2000;
    GunMessagePanel& panel = OpenGun(3, true);
    EXPECT_FALSE(Shared().selectActiveGun) << "the hand-over is consumed";
    ASSERT_EQ(panel.BuyBtnList.size(), 2u);
    EXPECT_TRUE(IsShown(panel.BuyBtnList[0]));
    EXPECT_FALSE(IsShown(panel.BuyBtnList[1]));
    EXPECT_EQ(TextOf(panel.CoinBuyText), "2000");
    EXPECT_FALSE(IsShown(panel.SelectBtn));
    EXPECT_FALSE(IsShown(panel.UpGradeBtn)) << "an item not owned is not upgraded";

    // The price must lie below the balance.
    toasts.clear();
    Press(panel.BuyBtnList[0]);
    EXPECT_EQ(toasts, std::vector<std::string>{"tips:Insufficient Coin!"});
    EXPECT_EQ(Record().TotalGoldCount, 2000);
    EXPECT_FALSE(Shared().buyActiveGun);

    Record().TotalGoldCount = 2001;
    Press(panel.BuyBtnList[0]);
    EXPECT_EQ(Record().TotalGoldCount, 1);
    EXPECT_EQ(*Record().UnLockGunIdList, (std::vector<int>{1, 13, 3}));
    EXPECT_FALSE(IsShown(panel.BuyBtnList[0]));
    EXPECT_TRUE(IsShown(panel.SelectBtn));
    EXPECT_TRUE(Shared().buyActiveGun);
    // A second press reaching the handler takes nothing more.
    Record().TotalGoldCount = 5000;
    panel.ClickCoinBtn();
    EXPECT_EQ(Record().TotalGoldCount, 5000);
    EXPECT_EQ(*Record().UnLockGunIdList, (std::vector<int>{1, 13, 3}));

    // Select after the purchase: the pending choice, the list back, the hand-over cleared.
    Press(panel.SelectBtn);
    EXPECT_EQ(Shared().SelectGunId, 3);
    EXPECT_FALSE(Shared().buyActiveGun);
    EXPECT_TRUE(Shared().RefreshGun);

    // Hero 6's offer (150 diamonds) for a hero merged since the offer was drawn.
    Record().UnLockHeroIdList = std::vector<int>{3, 6};
    Record().TotalDiamondCount = 500;
    HeroMessagePanel& hero = OpenHero(6, true);
    EXPECT_TRUE(IsShown(hero.BuyBtnList[1]));
    EXPECT_EQ(TextOf(hero.DiamondBuyText), "150");
    Press(hero.BuyBtnList[1]);
    EXPECT_EQ(Record().TotalDiamondCount, 500);
    EXPECT_EQ(*Record().UnLockHeroIdList, (std::vector<int>{3, 6}));
    EXPECT_FALSE(IsShown(hero.BuyBtnList[1]));
    EXPECT_TRUE(IsShown(hero.SelectBtn));
}

TEST_F(ItemDetailPanelTest, TheStatBarsCountTheGunsRangeSpeedAndCalibre) {
    struct Case {
        int gun;
        int firing, muzzle, caliber;
    };
    // Gun 5: lifetime 0.75 (2.5 rounds up), power 22; gun 4: 0.6, power 20, a shotgun of 5;
    // gun 3: 3.0 s fills the range bar; guns 12 and 13 have fixed bars.
    for (const Case& c : {Case{5, 3, 4, 8}, Case{4, 2, 4, 5}, Case{3, 10, 5, 2}, Case{7, 8, 6, 3}, Case{12, 10, 8, 8},
                          Case{13, 10, 10, 10}}) {
        GunMessagePanel& panel = OpenGun(c.gun);
        EXPECT_EQ(MarksShown(panel.Firing), c.firing) << "gun " << c.gun;
        EXPECT_EQ(MarksShown(panel.Muzzle), c.muzzle) << "gun " << c.gun;
        EXPECT_EQ(MarksShown(panel.Caliber), c.caliber) << "gun " << c.gun;
        EXPECT_EQ(IsShown(panel.LevelImage), c.gun != 13) << "the rocket has no level badge";
        panel.Close();
    }
    // The picture of the stage stands where each gun's shape needs it.
    GunMessagePanel& shotgun = OpenGun(4);
    EXPECT_EQ(Live(shotgun.GunRawImage)->transform().localPosition(), (eng::Vec3{-140, -80, 0}));
    EXPECT_EQ(Live(shotgun.GunRawImage)->transform().localScale(), (eng::Vec3{1.2f, 1.2f, 1}));
    shotgun.Close();
    // After the rocket, another gun shows its badge and fragments again.
    GunMessagePanel& panel = OpenGun(2);
    EXPECT_TRUE(IsShown(panel.LevelImage));
    EXPECT_TRUE(IsShown(panel.CurrentFragmentText));

    EXPECT_EQ(ItemDetailRules::FiringMarks(0.75f), 3);
    EXPECT_EQ(ItemDetailRules::FiringMarks(0.45f), 1) << "the single-precision 0.45 is just under 1.5 marks";
    EXPECT_EQ(ItemDetailRules::FiringMarks(3.0f), 10);
    EXPECT_EQ(ItemDetailRules::FiringMarks(0.0f), 0);
    EXPECT_EQ(ItemDetailRules::PriceText(250.5f), "250.5");
    EXPECT_EQ(ItemDetailRules::PriceText(99.9f), "99.9");
}

TEST_F(ItemDetailPanelTest, AnOfferedHeroAlreadyOwnedIsPaidInCoinsOnceAndSaidInTheDescription) {
    Record().UnLockHeroIdList = std::vector<int>{3, 9};
    Record().TotalGoldCount = 100;
    Shared().isHaveCowBoy = true;
    HeroMessagePanel& hero = OpenHero(9);
    // Hero 7's resolve (800), whichever hero it was.
    EXPECT_EQ(TextOf(hero.Des), "You have the hero, and the income has been converted into 800 gold coins");
    EXPECT_EQ(Record().TotalGoldCount, 900);
    EXPECT_FALSE(IsShown(hero.FragmentIcon));
    EXPECT_FALSE(Shared().isHaveCowBoy);
    hero.Close();

    HeroMessagePanel& next = OpenHero(2);
    EXPECT_EQ(TextOf(next.Des), "Quick on the draw and quicker to grin.");
    EXPECT_EQ(Record().TotalGoldCount, 900);
    EXPECT_TRUE(IsShown(next.FragmentIcon));
    EXPECT_TRUE(IsShown(next.CurrentFragmentText));
}

} // namespace
