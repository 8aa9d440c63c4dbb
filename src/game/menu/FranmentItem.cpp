/*
 * Runs one shop row: it keeps the chosen amount, shows its cost and sells it. FreshFranmentItem
 * sets step, price and amount from the row's status, and the buttons and slider then change count
 * and rewrite the texts. ClickBuyBtn lets FragmentShopRules decide and, on success, tells the rest
 * of the game through events, one of which starts the fly-in on the panel. The step and price must
 * be set before the plus button divides by them.
 */
#include "game/menu/FranmentItem.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/Live.h"
#include "game/foundation/MissingPart.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/UIEventListener.h"
#include "game/foundation/services/FBLogManager.h"
#include "game/menu/FragmentShopRules.h"

namespace {

FragmentShopRules::RowKind KindOf(FranmentItem::ObjType status) {
    return FragmentShopRules::Row(static_cast<int>(status));
}

} // namespace

void FranmentItem::Awake() {
    const eng::Handle<FranmentItem> self(this);
    using Handler = void (FranmentItem::*)();
    // Pressing enlarges the button and releasing runs the handler, which looks the row up again
    // through its handle in case it is gone.
    auto bind = [&](const eng::Handle<eng::GameObject>& button, Handler handler, const char* name) {
        eng::GameObject* go = Live(button);
        if (!go) {
            LogMissingPart("FranmentItem", gameObject(), name, "that button does nothing");
            return;
        }
        // Each handler scales its own button back, the mirrored plus button to its mirror.
        UIEventListener& listener = UIEventListener::Get(*go);
        listener.OnMouseDown.AddListener([](eng::GameObject& pressed) {
            if (GameManager2* shared = GameManager2::Instance()) shared->BtnToBig(pressed);
        });
        listener.OnMouseUp.AddListener([self, handler](eng::GameObject&) {
            if (FranmentItem* row = Live(self)) (row->*handler)();
        });
    };
    bind(ReduceBtn, &FranmentItem::ClickReduceBtn, "ReduceBtn");
    bind(AddBtn, &FranmentItem::ClickAddBtn, "AddBtn");
    bind(BuyBtn, &FranmentItem::ClickBuyBtn, "BuyBtn");
    // The plus button is the minus button's picture mirrored.
    if (eng::GameObject* add = Live(AddBtn)) add->transform().SetLocalScale({-1, 1, 1});
    if (eng::Slider* slider = Live(SliderObj))
        slider->onValueChanged.AddListener([self](float value) {
            if (FranmentItem* row = Live(self)) row->MoveSlider(value);
        });
    ComEventCenter::AddListener(ComEventTypeEnum::FreshFranmentItem, this, &FranmentItem::FreshFranmentItem);
    m_listening = true;
    // The row fills itself here because a refresh broadcast sent before it was listening would not
    // have reached it.
    FreshFranmentItem();
}

void FranmentItem::OnDestroy() {
    if (m_listening)
        ComEventCenter::RemoveListener(ComEventTypeEnum::FreshFranmentItem, this, &FranmentItem::FreshFranmentItem);
}

// The cost comes from the same Cost that Buy charges, so the shown price is the one paid: 16 gold
// fragments read 2.
void FranmentItem::WriteTexts() {
    const FragmentShopRules::RowKind kind = KindOf(status);
    SetText(CountText, std::to_string(count));
    SetText(CoinOrDiamondText, GameManager2::GetString(static_cast<float>(FragmentShopRules::Cost(kind, count))));
}

void FranmentItem::FreshFranmentItem() {
    const FragmentShopRules::RowKind kind = KindOf(status);
    minCount = kind.step;
    price = kind.price;
    // A refresh drops any amount chosen before and returns to a single step.
    count = minCount;
    const SaveDataCom& record = SaveDataCom::Instance();
    const int balance = kind.currency == Currency::Coins ? record.TotalGoldCount : record.TotalDiamondCount;
    SetShown(GreyBtn, balance < price);
    WriteTexts();
}

void FranmentItem::ClickReduceBtn() {
    if (eng::GameObject* b = Live(ReduceBtn)) eng::Tweens::Scale(*b, 1.0f, 0.1f);
    // One step is the least this button leaves: a gold row at 8 stays at 8.
    if (count > minCount) {
        count -= minCount;
        WriteTexts();
    }
}

void FranmentItem::ClickAddBtn() {
    // Scales back to the mirrored size; a plain 1 would turn the picture around.
    if (eng::GameObject* b = Live(AddBtn)) eng::Tweens::Scale(*b, eng::Vec3{-1, 1, 1}, 0.1f);
    const FragmentShopRules::RowKind kind = KindOf(status);
    const SaveDataCom& record = SaveDataCom::Instance();
    const int balance = kind.currency == Currency::Coins ? record.TotalGoldCount : record.TotalDiamondCount;
    // The limit is the most whole steps the current balance pays for. With 3 diamonds a red row
    // stops at 3 / 1 * 4 = 12 fragments.
    if (count < balance / price * minCount) {
        count += minCount;
        WriteTexts();
    }
}

void FranmentItem::MoveSlider(float value) {
    // The slider counts steps, not fragments: 2.7 on a gold row gives 2 steps, or 16 fragments.
    // The balance is not looked at here; Buy refuses an amount that is too high.
    count = minCount * static_cast<int>(std::trunc(value));
    WriteTexts();
}

void FranmentItem::ClickBuyBtn() {
    if (eng::GameObject* b = Live(BuyBtn)) eng::Tweens::Scale(*b, 1.0f, 0.1f);
    GameManager2* shared = GameManager2::Instance();
    if (!shared) {
        LogMissingInScene("FranmentItem", "the running scene", "shared game state (GameManager2)", "nothing is sold");
        return;
    }
    const FragmentShopRules::RowKind kind = KindOf(status);
    FragmentShopRules rules(SaveDataCom::Instance(), *shared, eng::Clock::Current());
    const int cost = FragmentShopRules::Cost(kind, count);
    // Fragments and balance change in the record here, so the events below must follow it: the
    // panel reads the new pool when the first copy lands.
    const Refusal refusal = rules.Buy(kind, count);
    if (refusal != Refusal::None) {
        ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, std::string(RefusalToast(refusal)));
        return;
    }
    if (kind.kind == CapsuleKind::Hero)
        FBLogManager::LogBuyHeroFragmentEvent(std::string(kind.word), cost);
    else
        FBLogManager::LogBuyGunFragmentEvent(std::string(kind.word), cost);
    // The colour goes out as 0..4, the index the panel uses for its icon and target lists.
    ComEventCenter::Broadcast(kind.kind == CapsuleKind::Hero ? ComEventTypeEnum::FlyHeroFragment2
                                                             : ComEventTypeEnum::FlyGunFragment2,
                              count, kind.colour);
    // Both are sent whichever currency was paid.
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshCoins);
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshDiamond);
}
