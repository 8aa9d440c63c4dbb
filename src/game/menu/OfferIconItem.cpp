/*
 * Fills one offer cell from the item and offer rules and turns its two buttons into actions. Awake
 * binds the buttons and starts listening for items obtained elsewhere, Init fills the cell for an
 * id, and OnDestroy ends the listening. A buy press leaves the decision to OfferRules::Buy and
 * acts on the result it returns. The detail panel gets its item through fields of GameManager2,
 * since opening a panel passes only the panel's type.
 */
#include "game/menu/OfferIconItem.h"

#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/CheckedIndex.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/Live.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/UIEventListener.h"
#include "game/menu/CollectionRules.h"
#include "game/menu/OfferRules.h"

namespace {

// The list closes first; the detail panel opens a moment later, over the menu.
constexpr double DetailPanelDelay = 0.03;

} // namespace

void OfferIconItem::Awake() {
    // The press handlers hold a handle, not `this`, and test it on each press, so a press after
    // the cell is gone does nothing.
    const eng::Handle<OfferIconItem> self(this);
    auto onPress = [&](const eng::Handle<eng::GameObject>& button, void (OfferIconItem::*action)()) {
        if (eng::GameObject* go = Live(button))
            UIEventListener::BindPress(*go, [self, action](eng::GameObject&) {
                if (OfferIconItem* cell = Live(self)) (cell->*action)();
            });
    };
    onPress(btn_Buy, &OfferIconItem::ClickBuy);
    onPress(btn_Icon, &OfferIconItem::ClickMessage);
    ListenToEvents(true);
}

void OfferIconItem::OnDestroy() { ListenToEvents(false); }

void OfferIconItem::ListenToEvents(bool on) {
    // The flag keeps adding and removing in pairs: a repeated call with the same value changes
    // nothing, and destroying a cell that never woke removes nothing.
    if (on == m_listening) return;
    const ComEventTypeEnum e = m_kind == CapsuleKind::Gun ? ComEventTypeEnum::HideActiveGun : ComEventTypeEnum::HideActiveHero;
    if (on)
        ComEventCenter::AddListener(e, this, &OfferIconItem::HideActive);
    else
        ComEventCenter::RemoveListener(e, this, &OfferIconItem::HideActive);
    m_listening = on;
}

void OfferIconItem::Init(int id) {
    SetItemId(id);
    SaveDataCom& record = SaveDataCom::Instance();
    const CollectionRules items(record, m_kind);
    SetText(Name, items.Name(id));
    // Offers always show the first skin.
    if (eng::Image* icon = Live(Icon)) icon->sprite = items.Picture(id, 0);
    // Rarity counts from 1 and the lists from 0: rarity 3 takes entry 2. When the checked lookup
    // gives no entry, the present sprite stays.
    const int rarity = items.Rarity(id);
    const char* kind = m_kind == CapsuleKind::Gun ? "ActiveGunIconItem." : "ActiveHeroIconItem.";
    if (eng::Image* bg = Live(Bg))
        if (const std::string* sprite = CheckedAt(BgList, rarity - 1, std::string(kind) + "BgList")) bg->sprite = *sprite;
    if (eng::Image* badge = Live(LevelImage))
        if (const std::string* sprite = CheckedAt(LevelList, rarity - 1, std::string(kind) + "LevelList"))
            badge->sprite = *sprite;
    ScalePicture(id);

    const std::optional<OfferRules::Offer> offer = OfferRules(record, m_kind).OfferOf(id);
    acindex = offer ? offer->row : -1;
    const int buytype = offer ? offer->buytype : 0;
    // With any other buytype both currency icons stay as they were.
    if (buytype == 1 || buytype == 2) {
        SetShown(Coin, buytype == 1);
        SetShown(Diamond, buytype == 2);
    }
    SetText(PriceText, offer ? OfferRules::PriceText(offer->price) : std::string());
    // Hides only and never shows again, so a cell hidden for one item stays hidden if Init is
    // given another.
    if (items.Owns(id)) gameObject().SetActive(false);
}

void OfferIconItem::HideActive(int i) {
    if (i == ItemId()) gameObject().SetActive(false);
}

// Stores the item and the offer mode before opening the panel; ClickBuy's delayed opening sets the
// same flag to false.
void OfferIconItem::ClickMessage() {
    GameManager2* shared = GameManager2::Instance();
    if (shared) {
        if (m_kind == CapsuleKind::Gun) {
            shared->selectGunIdToMessage = ItemId();
            shared->selectActiveGun = true;
        } else {
            shared->selectHeroIdToMessage = ItemId();
            shared->selectActiveHero = true;
        }
    }
    PushPanel(m_kind == CapsuleKind::Gun ? ComPanelType::GunMessagePanel : ComPanelType::HeroMessagePanel);
}

// Three outcomes: a refusal shows its toast, if it has one, and leaves the cell; an item owned
// meanwhile hides the cell; a purchase announces the changed currency, closes the list and
// schedules the detail panel.
void OfferIconItem::ClickBuy() {
    const OfferRules::Purchase purchase = OfferRules(SaveDataCom::Instance(), m_kind).Buy(ItemId(), GameManager2::Instance());
    if (purchase.refusal != Refusal::None) {
        const std::string_view toast = RefusalToast(purchase.refusal);
        if (!toast.empty()) ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, std::string(toast));
        return;
    }
    if (purchase.hideCell) {
        // Obtained meanwhile: nothing was charged, and there is nothing to show.
        gameObject().SetActive(false);
        return;
    }
    ComEventCenter::Broadcast(ComEventTypeEnum::ReduceCurrency);
    PopTopPanel();
    const eng::Handle<OfferIconItem> self(this);
    // The list is already closed when the delay ends, so the cell is looked up again through its
    // handle first.
    eng::Invoke(*this, "DelayShowMessagePanel", DetailPanelDelay, [self] {
        if (OfferIconItem* cell = Live(self)) cell->DelayShowMessagePanel();
    });
}

void OfferIconItem::DelayShowMessagePanel() {
    if (GameManager2* shared = GameManager2::Instance()) {
        if (m_kind == CapsuleKind::Gun) {
            shared->selectGunIdToMessage = ItemId();
            shared->selectActiveGun = false;
        } else {
            shared->selectHeroIdToMessage = ItemId();
            shared->selectActiveHero = false;
        }
    }
    PushPanel(m_kind == CapsuleKind::Gun ? ComPanelType::GunMessagePanel : ComPanelType::HeroMessagePanel);
}
