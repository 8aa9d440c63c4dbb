/*
 * Fills the detail panel's hooks for heroes: which shared fields hand over the item, the offer and
 * the purchase, and how the preview is drawn. On opening, the base runs ShowModel and then
 * BeforeName, which may pay coins for a hero already owned.
 */
#include "game/menu/HeroMessagePanel.h"

#include "engine/async/Routine.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/CreatHeroMessageShow.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/SaveDataCom.h"

namespace {
constexpr double BackToListSeconds = 0.03;
}

int& HeroMessagePanel::ShownIdHandOver(GameManager2& shared) { return shared.selectHeroIdToMessage; }
bool& HeroMessagePanel::OfferHandOver(GameManager2& shared) { return shared.selectActiveHero; }
bool& HeroMessagePanel::PurchaseHandOver(GameManager2& shared) { return shared.buyActiveHero; }

void HeroMessagePanel::ShowModel() {
    if (CreatHeroMessageShow* stage = Stage()) stage->CreatHero(id);
}

void HeroMessagePanel::ShowSkin(int skin) {
    if (CreatHeroMessageShow* stage = Stage()) stage->ChangeSkin(id, skin);
}

void HeroMessagePanel::BeforeName() {
    ItemDetailRules rules = Rules();
    // ConvertOwnedHero clears this flag as it adds the coins, so one grant is paid and announced
    // once.
    if (GameManager2* shared = Shared(); shared && shared->isHaveCowBoy) {
        const int coins = rules.ConvertOwnedHero();
        SetText(Des, "You have the hero, and the income has been converted into " + std::to_string(coins) +
                         " gold coins");
        SetShown(FragmentIcon, false);
        SetShown(CurrentFragmentText, false);
        return;
    }
    SetText(Des, rules.Description(id));
    // An earlier conversion may have hidden both; the icon's state stands for the pair.
    if (!IsShown(FragmentIcon)) {
        SetShown(FragmentIcon, true);
        SetShown(CurrentFragmentText, true);
    }
}

void HeroMessagePanel::BackToListAfterPurchase(GameManager2& shared) {
    shared.RefreshTovik = true;
    // The callback runs later, so it carries a copy of the number instead of reading the panel.
    const int shown = id;
    eng::Invoke(*this, "DelayTovikPanel", BackToListSeconds, [shown] {
        PushPanel(ComPanelType::TovikPanel);
        ComEventCenter::Broadcast(ComEventTypeEnum::HideActiveHero, shown);
    });
}
