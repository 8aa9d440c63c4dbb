/*
 * Runs the shop screen: it fills in two coin packs, sells them through ShopRules and keeps the
 * coin and diamond counters up to date. A release on a pack button reaches ClickOne, which changes
 * the save record first and then broadcasts the result. The counters move separately, when the
 * FreshCoins and FreshDiamond events arrive. OnCreate adds those listeners and OnDestroy removes
 * them.
 */
#include "game/rewards/StorePanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/StandardAnalytics.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/Live.h"
#include "game/foundation/MissingPart.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/UIEventListener.h"
#include "game/foundation/HudElements.h"
#include "game/rewards/BindPress.h"
#include "game/foundation/CountUpText.h"
#include "game/rewards/ShopRules.h"


void StorePanel::OnCreate() {
    eng::StandardAnalytics::Get().StoreOpened(eng::StoreType::Premium);
    // The tuples hold pointers to the handles, so the loop works on the panel's own fields. A
    // missing table row is logged and skipped, and the other pack is still filled in.
    for (auto [row, count, price] : {std::tuple{ShopRules::FirstPack, &TwoItemCountText, &TwoItemPriceText},
                                     std::tuple{ShopRules::LastPack, &ThreeItemCountText, &ThreeItemPriceText}}) {
        const std::optional<CoinPack> pack = ShopRules::Pack(row);
        if (!pack) {
            LogMissingPart("StorePanel", gameObject(), "a coin pack row in the store table",
                           "that pack shows no coins or price");
            continue;
        }
        SetText(*count, std::to_string(pack->coins));
        SetText(*price, ShopRules::PriceText(pack->price));
    }
    // The press callbacks hold a handle rather than a bare pointer, so a release after the panel
    // is gone finds nothing to call.
    const eng::Handle<StorePanel> self(this);
    for (auto [button, row] : {std::pair{&btn_Two, ShopRules::FirstPack}, std::pair{&btn_Three, ShopRules::LastPack}}) {
        eng::GameObject* go = Live(*button);
        if (!go) {
            LogMissingPart("StorePanel", gameObject(), "a pack button (btn_Two, btn_Three)", "that pack cannot be bought");
            continue;
        }
        // The row is copied into the callback, so each button keeps its own pack number after the
        // loop ends.
        UIEventListener::BindGrowAndRelease(*go, [self, row = row](eng::GameObject& pressed) {
            if (StorePanel* shop = Live(self)) shop->ClickOne(row, pressed);
        });
    }
    BindPress(*this, btn_Close, &StorePanel::Close, "StorePanel", "btn_Close");
    ComEventCenter::AddListener(ComEventTypeEnum::FreshCoins, this, &StorePanel::FreshCoin);
    ComEventCenter::AddListener(ComEventTypeEnum::FreshDiamond, this, &StorePanel::FreshDiamonds);
    // Set last, so OnDestroy removes the listeners only if they were added.
    m_listening = true;
}

void StorePanel::OnDestroy() {
    if (!m_listening) return;
    ComEventCenter::RemoveListener(ComEventTypeEnum::FreshCoins, this, &StorePanel::FreshCoin);
    ComEventCenter::RemoveListener(ComEventTypeEnum::FreshDiamond, this, &StorePanel::FreshDiamonds);
}

void StorePanel::OnEnter() {
    PanelBase::OnEnter();
    GameManager2* shared = GameManager2::Instance();
    if (!shared) return;
    shared->isOpenStorePanel = true;
    // The counters open on the last shown amounts rather than the record's totals; FreshCoin and
    // FreshDiamonds bring in the totals.
    SetText(CoinText, GameManager2::GetString(static_cast<float>(shared->LastCoinCount)));
    SetText(DiamondText, GameManager2::GetString(static_cast<float>(shared->LastDiamondCount)));
}

void StorePanel::ClickOne(int i, eng::GameObject& /*obj*/) {
    // The release has already sent the button back to scale 1 (BindGrowAndRelease).
    const ShopPurchase bought = ShopRules(SaveDataCom::Instance()).Buy(i);
    if (!bought) {
        ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, std::string(RefusalToast(bought.refusal)));
        return;
    }
    // By now Buy has already taken the diamonds and added the coins, so these events only announce
    // the change. The coins sent are the pack's amount, not the new total.
    ComEventCenter::Broadcast(ComEventTypeEnum::ReduceCurrency);
    ComEventCenter::Broadcast(ComEventTypeEnum::FlyCoinTween, bought.coins, true);
}

void StorePanel::Close() {
    // The two checks are separate, so the panel is still popped when there is no GameManager2.
    if (GameManager2* shared = GameManager2::Instance()) shared->isOpenStorePanel = false;
    if (PanelManager* panels = PanelManager::Instance()) panels->PopPanel(ComPanelType::StorePanel);
}

void StorePanel::FreshCoin() {
    const eng::Handle<StorePanel> self(this);
    CountUpCounter(CoinText, vec12, &GameManager2::LastCoinCount, &SaveDataCom::TotalGoldCount, [self] {
        // The diamonds show in full here, not shortened as the counters shorten money.
        if (StorePanel* shop = Live(self))
            SetText(shop->DiamondText, std::to_string(SaveDataCom::Instance().TotalDiamondCount));
    });
}

void StorePanel::FreshDiamonds() {
    CountUpCounter(DiamondText, vec12, &GameManager2::LastDiamondCount, &SaveDataCom::TotalDiamondCount);
}
