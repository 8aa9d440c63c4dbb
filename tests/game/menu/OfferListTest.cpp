// The limited-time offers as the shipped gun and hero lists show them: the stored offers placed in
// their slots, an offer bought once, an offer hidden when its item is obtained elsewhere, and the
// period of three days turning over under the lists' countdown and the menu's offer clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MenuFixture.h"
#include "engine/core/Objects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/ComEventCenter.h"
#include "game/menu/ActiveGunIconItem.h"
#include "game/menu/ActiveHeroIconItem.h"
#include "game/menu/ActiveHeroInMain.h"
#include "game/menu/GunMessagePanel.h"
#include "game/menu/GunPanel.h"
#include "game/menu/HeroMessagePanel.h"
#include "game/menu/OfferRules.h"
#include "game/menu/TovikPanel.h"

namespace {

class OfferListTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        Record().UnLockGunIdList = std::vector<int>{1, 13};
        Record().UnLockHeroIdList = std::vector<int>{3};
        Record().LastSellCoinGunId = 2;
        Record().LastSellDiamondGunId = 7;
        Record().LastSellCoinHeroId = 4;
        Record().LastSellDiamondHeroId = 6;
        Record().RefreshGunActive = Record().RefreshHeroActive = false;
        Record().EndActiveDay = clock.Now().AddDays(2);
    }
    template <class P>
    P& Open(const eng::Handle<eng::GameObject>& button) {
        Press(button, true);
        auto* panel = dynamic_cast<P*>(Panels().GetPanelPeek());
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    template <class C>
    static C* Offer(CollectionListPanel& list, bool coins) {
        eng::GameObject* cell = list.OfferCell(coins);
        return cell ? cell->GetComponent<C>() : nullptr;
    }
    // The offer cells under the list's slots, hidden ones too.
    static int OfferCells(CollectionListPanel& list) {
        return static_cast<int>(list.gameObject().GetComponentsInChildren<OfferIconItem>(true).size()) - 1;  // less the template
    }
    static std::string TextOf(const eng::Handle<eng::Text>& t) { return Live(t) ? Live(t)->text : "<none>"; }
    static bool Shown(const eng::Handle<eng::GameObject>& go) { return Live(go) && Live(go)->activeSelf(); }
};

TEST_F(OfferListTest, TheStoredOffersAreSoldOnceForLessThanTheBalanceAndThenOpenTheirDetailPanel) {
    ComposeUIManager& menu = EnterMenu();
    GunPanel& list = Open<GunPanel>(menu.btn_Gun);
    ActiveGunIconItem* coins = Offer<ActiveGunIconItem>(list, true);
    ActiveGunIconItem* diamonds = Offer<ActiveGunIconItem>(list, false);
    ASSERT_TRUE(coins && diamonds);
    EXPECT_EQ(OfferCells(list), 2);
    EXPECT_EQ(coins->GunId, 2);
    EXPECT_EQ(TextOf(coins->Name), "Wren");
    EXPECT_EQ(TextOf(coins->PriceText), "800");
    EXPECT_TRUE(Shown(coins->Coin));
    EXPECT_FALSE(Shown(coins->Diamond));
    EXPECT_EQ(diamonds->GunId, 7);
    EXPECT_EQ(TextOf(diamonds->PriceText), "150");
    EXPECT_TRUE(Shown(diamonds->Diamond));
    EXPECT_EQ(Live(coins->Icon)->sprite, "UI/gunpicture/gun_wren_00");

    // 800 coins do not buy an 800 offer.
    Record().TotalGoldCount = 800;
    Press(coins->btn_Buy);
    EXPECT_EQ(Record().TotalGoldCount, 800);
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "tips:Insufficient Coin!"), 1);
    EXPECT_EQ(Panels().GetPanelPeek(), &list);

    // 801 do: the list closes, and a moment later the gun's detail panel shows the gun bought.
    Record().TotalGoldCount = 801;
    Press(coins->btn_Buy);
    EXPECT_EQ(Record().TotalGoldCount, 1);
    EXPECT_EQ(*Record().UnLockGunIdList, (std::vector<int>{1, 13, 2}));
    EXPECT_TRUE(Shared().buyActiveGun);
    EXPECT_EQ(Panels().GetPanelPeek(), nullptr);
    RunFrames(3);
    EXPECT_EQ(Shared().selectGunIdToMessage, 2);
    EXPECT_FALSE(Shared().selectActiveGun);
    auto* detail = dynamic_cast<GunMessagePanel*>(Panels().GetPanelPeek());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->id, 2);
    Panels().ClearAll();

    // The same offer pressed again costs nothing and goes away.
    Record().TotalGoldCount = 5000;
    Press(coins->btn_Buy);
    EXPECT_EQ(Record().TotalGoldCount, 5000);
    EXPECT_FALSE(coins->gameObject().activeSelf());
    EXPECT_EQ(*Record().UnLockGunIdList, (std::vector<int>{1, 13, 2}));

    // A capsule gives the diamond offer's gun: its cell hides at once.
    ComEventCenter::Broadcast(ComEventTypeEnum::HideActiveGun, 7);
    EXPECT_FALSE(diamonds->gameObject().activeSelf());
}

TEST_F(OfferListTest, AHeroOfferOwnedMeanwhileIsNotChargedForCoinsAndItsPictureOpensTheOfferDetail) {
    ComposeUIManager& menu = EnterMenu();
    TovikPanel& list = Open<TovikPanel>(menu.btn_Tovik);
    ActiveHeroIconItem* coins = Offer<ActiveHeroIconItem>(list, true);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->HeroId, 4);
    EXPECT_EQ(Live(coins->Icon)->sprite, "UI/ZhanShiTu/hero_fenna_00");
    Record().UnLockHeroIdList->push_back(4);  // the login reward gave it, which sends no hide
    Record().TotalGoldCount = 3000;
    Press(coins->btn_Buy);
    EXPECT_EQ(Record().TotalGoldCount, 3000);
    EXPECT_FALSE(coins->gameObject().activeSelf());
    EXPECT_EQ(Panels().GetPanelPeek(), &list) << "nothing to show: the list stays";

    ActiveHeroIconItem* diamonds = Offer<ActiveHeroIconItem>(list, false);
    ASSERT_NE(diamonds, nullptr);
    Press(diamonds->btn_Icon);
    EXPECT_EQ(Shared().selectHeroIdToMessage, 6);
    // The offer's detail panel opens in offer mode: its buy buttons, not the fragment ones.
    auto* detail = dynamic_cast<HeroMessagePanel*>(Panels().GetPanelPeek());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->id, 6);
    ASSERT_EQ(detail->BuyBtnList.size(), 2u);
    EXPECT_TRUE(Live(detail->BuyBtnList[1])->activeSelf()) << "the diamond slot's price";
    EXPECT_FALSE(Live(detail->SelectBtn)->activeSelf()) << "not owned: no choice yet";
}

TEST_F(OfferListTest, ThePeriodTurnsOverTheListDrawsAtZeroAndTheMenusClockStartsThreeNewDays) {
    Record().EndActiveDay = clock.Now().AddSeconds(2);
    ComposeUIManager& menu = EnterMenu();
    GunPanel& list = Open<GunPanel>(menu.btn_Gun);
    ASSERT_EQ(Offer<ActiveGunIconItem>(list, true)->GunId, 2);
    RunFrames(70);  // 0.1 s, then a second
    EXPECT_EQ(TextOf(list.ActiveTimeText), "00:00:01");

    // At zero the list draws anew, never the ids it offered; one cell a slot.
    RunFrames(60);
    EXPECT_EQ(TextOf(list.ActiveTimeText), "00:00:00");
    ASSERT_NE(list.OfferCell(true), nullptr);
    EXPECT_NE(Offer<ActiveGunIconItem>(list, true)->GunId, 2);
    EXPECT_NE(Offer<ActiveGunIconItem>(list, false)->GunId, 7);
    EXPECT_EQ(OfferCells(list), 2);

    // The menu's clock found the period over (its own count from the menu's start) and began the
    // next: three days from now, both lists to draw at their next flagged opening.
    ActiveHeroInMain* offerClock = eng::FindObjectOfType<ActiveHeroInMain>();
    ASSERT_NE(offerClock, nullptr);
    EXPECT_EQ(offerClock->gameObject().transform().localScale(), (eng::Vec3{0, 0, 0})) << "it shows nothing";
    EXPECT_EQ(OfferRules::SecondsLeft(Record().EndActiveDay, clock.Now()), 3 * 86400);
    EXPECT_TRUE(Record().RefreshGunActive);
    EXPECT_TRUE(Record().RefreshHeroActive);

    const int coinOffer = Record().LastSellCoinGunId;
    Press(list.btn_Close);
    Shared().RefreshGun = true;
    Open<GunPanel>(menu.btn_Gun);
    EXPECT_FALSE(Record().RefreshGunActive);
    EXPECT_NE(Record().LastSellCoinGunId, coinOffer);
    EXPECT_EQ(Offer<ActiveGunIconItem>(list, true)->GunId, Record().LastSellCoinGunId);
    EXPECT_EQ(OfferCells(list), 2);
    RunFrames(130);
    EXPECT_EQ(TextOf(list.ActiveTimeText), "00:00:00") << "a list's countdown, once ended, stays ended";
}

} // namespace
