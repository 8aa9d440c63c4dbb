/*
 * Runs a detail panel from opening to closing, with the gun or hero specifics supplied by virtual
 * hooks. OnEnter takes the item number from the shared state and draws everything from it; the
 * button handlers then act on that same `id`. Rules are built afresh for each action over the one
 * save record, so they see the current pools and balances. A purchase raises a shared flag that
 * outlives the press: Select and Close both read it to pick the way out, and clear it once the
 * list is on its way back.
 */
#include "game/menu/ItemMessagePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/CheckedIndex.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/CreatHeroMessageShow.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/Live.h"
#include "game/foundation/MissingPart.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/ScenePart.h"
#include "game/foundation/services/FBLogManager.h"
#include "game/rewards/BindPress.h"

namespace {

constexpr const char* StageName = "HeroMessageShow";
// Past this level the item may wear its second skin.
constexpr int SkinChoiceAbove = 2;

const char* Asker(CapsuleKind kind) { return kind == CapsuleKind::Gun ? "GunMessagePanel" : "HeroMessagePanel"; }

// The light of a skin indicator: its first child.
void SetLight(const eng::Handle<eng::GameObject>& point, bool on) {
    eng::GameObject* go = Live(point);
    if (go && !go->Children().empty()) go->Children().front()->SetActive(on);
}

void SetSprite(const eng::Handle<eng::Image>& image, const std::vector<std::string>& list, int rarity,
               const char* site) {
    // Rarity 1 reads entry 0. When the list gives no entry, the image keeps the sprite it had.
    eng::Image* img = Live(image);
    if (!img) return;
    if (const std::string* sprite = CheckedAt(list, rarity - 1, site)) img->sprite = *sprite;
}

} // namespace

GameManager2* ItemMessagePanel::Shared() const {
    GameManager2* shared = GameManager2::Instance();
    if (!shared)
        LogMissingInScene(Asker(m_kind), RunningSceneName(), "shared game state (GameManager2)",
                          "no item is handed to the panel");
    return shared;
}

ItemDetailRules ItemMessagePanel::Rules() const {
    return ItemDetailRules(SaveDataCom::Instance(), GameManager2::Instance(), m_kind);
}

CreatHeroMessageShow* ItemMessagePanel::Stage() {
    eng::Handle<CreatHeroMessageShow>& field = StageField();
    // The handle set in the template or found earlier wins. Otherwise the stage is searched by
    // name and stored, and a failed search is repeated at the next call, so callers must accept
    // null.
    if (CreatHeroMessageShow* stage = Live(field)) return stage;
    eng::GameObject* go = eng::Find(StageName);
    CreatHeroMessageShow* stage = go ? go->GetComponent<CreatHeroMessageShow>() : nullptr;
    if (!stage)
        LogMissingInScene(Asker(m_kind), RunningSceneName(), "preview stage \"HeroMessageShow\"",
                          "the item is shown without its model");
    field = stage;
    return stage;
}

void ItemMessagePanel::OnCreate() {
    using P = ItemMessagePanel;
    const char* asker = Asker(m_kind);
    BindPress<P>(*this, LeftBtn, &P::ClickLeft, asker, "LeftBtn");
    BindPress<P>(*this, RightBtn, &P::ClickRight, asker, "RightBtn");
    BindPress<P>(*this, SelectBtn, &P::ClickSelect, asker, "SelectBtn");
    BindPress<P>(*this, UpGradeBtn, &P::ClickUpGrade, asker, "UpGradeBtn");
    BindPress<P>(*this, MessageBtn, &P::ClickMessageBtn, asker, "MessageBtn");
    BindPress<P>(*this, CloseBtn, &P::Close, asker, "CloseBtn");
    // Stands in for a missing list entry, so a template with fewer than two buy buttons is never
    // indexed past its end.
    static const eng::Handle<eng::GameObject> none;
    BindPress<P>(*this, !BuyBtnList.empty() ? BuyBtnList[0] : none, &P::ClickCoinBtn, asker, "BuyBtnList[0]");
    BindPress<P>(*this, BuyBtnList.size() > 1 ? BuyBtnList[1] : none, &P::ClickDiamondBtn, asker, "BuyBtnList[1]");
}

void ItemMessagePanel::OnEnter() {
    PanelBase::OnEnter();
    ComEventCenter::Broadcast(ComEventTypeEnum::HideTopMessage);
    isLeft = true;
    GameManager2* shared = Shared();
    if (!shared) return;
    // Must come before the drawing below: the hooks and the refresh methods all read `id`.
    id = ShownIdHandOver(*shared);
    const ItemDetailRules rules = Rules();
    SetText(Des, rules.Description(id));

    // Opened from an offer cell: only the buy button of the offer's currency shows.
    for (const auto& button : BuyBtnList) SetShown(button, false);
    if (bool& offer = OfferHandOver(*shared); offer) {
        // The flag is a reference into the shared state. Clearing it here uses the offer up, so
        // the next opening from the plain list shows no buy button.
        offer = false;
        Currency currency{};
        if (const OfferColumns* row = rules.Offer(id); row && ItemDetailRules::OfferCurrency(*row, currency)) {
            const std::size_t entry = currency == Currency::Coins ? 0 : 1;
            SetText(currency == Currency::Coins ? CoinBuyText : DiamondBuyText, ItemDetailRules::PriceText(row->price));
            if (entry < BuyBtnList.size()) SetShown(BuyBtnList[entry], true);
        }
    }

    ShowModel();
    // Runs after the description was set, because the hero panel may replace that text with the
    // conversion message, and it also decides whether the fragment icon and count are visible.
    BeforeName();
    SetText(Name, rules.Name(id));
    RefreshFragments(rules);
    SetSprite(FragmentIcon, FragmentList, rules.Rarity(id), "ItemMessagePanel.FragmentList");
    SetSprite(LevelImage, LevelList, rules.Rarity(id), "ItemMessagePanel.LevelList");
    ShowSkinChoice(rules.Level(id), true);
    ShowUpgradeOrSelect(rules);
    AfterButtons();
}

void ItemMessagePanel::RefreshFragments(const ItemDetailRules& rules) {
    const int rarity = rules.Rarity(id);
    // An item of no known rarity has no pool to show; the text keeps what it said.
    if (rarity >= 1 && rarity <= 5)
        SetText(CurrentFragmentText, GameManager2::GetString(static_cast<float>(rules.Pool(id))) + "/" +
                                         GameManager2::GetString(static_cast<float>(rules.Cost(id))));
    SetText(LevelText, std::to_string(rules.Level(id)));
}

void ItemMessagePanel::ShowUpgradeOrSelect(const ItemDetailRules& rules) {
    // An item not owned yet (an offer before its purchase) can be neither chosen nor upgraded.
    const bool owned = rules.Owns(id);
    // Upgrading takes precedence: an owned item with a pool of 30 and a cost of 20 shows only the
    // upgrade button, and with a pool of 10 only the select button.
    const bool upgrade = owned && rules.CanUpgrade(id);
    SetShown(UpGradeBtn, upgrade);
    SetShown(SelectBtn, owned && !upgrade);
}

void ItemMessagePanel::ShowSkinChoice(int level, bool initial) {
    // Level 2 gives no choice, level 3 does. `initial` marks an opening, where the first skin is
    // worn and its light must be on; after an upgrade the left button and left light are left
    // alone while a choice exists.
    const bool choice = level > SkinChoiceAbove;
    if (initial || !choice) SetShown(LeftBtn, false);
    SetShown(RightBtn, choice);
    SetShown(LeftPoint, choice);
    SetShown(RightPoint, choice);
    if (!choice) return;
    if (initial) SetLight(LeftPoint, true);
    SetLight(RightPoint, false);
}

void ItemMessagePanel::ClickLeft() {
    // `isLeft` tells which skin is worn, so a repeated press changes nothing. It is also what
    // ClickSelect later stores as the chosen skin.
    if (isLeft) return;
    isLeft = true;
    ShowSkin(0);
    SetShown(LeftBtn, false);
    SetShown(RightBtn, true);
    SetLight(LeftPoint, true);
    SetLight(RightPoint, false);
}

void ItemMessagePanel::ClickRight() {
    if (!isLeft) return;
    isLeft = false;
    ShowSkin(1);
    SetShown(RightBtn, false);
    SetShown(LeftBtn, true);
    SetLight(RightPoint, true);
    SetLight(LeftPoint, false);
}

void ItemMessagePanel::ClickMessageBtn() { SetShown(MessageObj, !IsShown(MessageObj)); }

void ItemMessagePanel::ClickUpGrade() {
    ItemDetailRules rules = Rules();
    // A refused upgrade has spent nothing, so the screen stays as it is. After a successful one
    // the pool, cost and level have changed, which may swap the upgrade button for select or, on
    // reaching level 3, open the skin choice.
    if (!rules.Upgrade(id)) return;
    RefreshFragments(rules);
    ShowUpgradeOrSelect(rules);
    ShowSkinChoice(rules.Level(id), false);
    SendSelectText();
}

void ItemMessagePanel::SendSelectText() {
    ComEventCenter::Broadcast(m_kind == CapsuleKind::Gun ? ComEventTypeEnum::RefreshGunSelectText
                                                         : ComEventTypeEnum::RefreshHeroSelectText,
                              id, false);
}

void ItemMessagePanel::SendSelectBtn() {
    ComEventCenter::Broadcast(m_kind == CapsuleKind::Gun ? ComEventTypeEnum::RefreshGunSelectBtn
                                                         : ComEventTypeEnum::RefreshHeroSelectBtn,
                              id, false);
}

// The popping comes last, after the preview is cleared and the top bar called back. Callers then
// run BackToListAfterPurchase, which brings up the list.
void ItemMessagePanel::LeaveAfterPurchase() {
    if (CreatHeroMessageShow* stage = Stage()) stage->DesObj();
    ComEventCenter::Broadcast(ComEventTypeEnum::ShowTopMessage);
    PopTopPanel();
}

void ItemMessagePanel::ClickSelect() {
    GameManager2* shared = Shared();
    // Read once, before anything below can change the flag. Without the shared state this counts
    // as no purchase, and the item is chosen the ordinary way.
    const bool bought = shared && PurchaseHandOver(*shared);
    ItemDetailRules rules = Rules();
    // After a purchase this stores the skin and the pending choice but leaves the current gun or
    // hero in the save record unchanged.
    rules.Select(id, isLeft, bought);
    if (m_kind == CapsuleKind::Gun)
        FBLogManager::LogChangeGunEvent(id);
    else
        FBLogManager::LogChangeHeroEvent(id);
    if (bought) {
        LeaveAfterPurchase();
        BackToListAfterPurchase(*shared);
        // Cleared so that the next closing takes the ordinary path. The reference points into the
        // shared state, not the panel, so it can still be used after the pop.
        PurchaseHandOver(*shared) = false;
        SendSelectBtn();
        return;
    }
    SendSelectBtn();
    // No purchase is pending here, so Close takes its ordinary path.
    Close();
}

void ItemMessagePanel::Close() {
    GameManager2* shared = Shared();
    if (shared) (m_kind == CapsuleKind::Gun ? shared->RefreshGun : shared->RefreshTovik) = true;
    // Closing right after buying, without pressing Select, leaves the same way as a purchase, but
    // neither the skin nor the pending choice is stored.
    if (shared && PurchaseHandOver(*shared)) {
        LeaveAfterPurchase();
        BackToListAfterPurchase(*shared);
        PurchaseHandOver(*shared) = false;
        SendSelectBtn();
        return;
    }
    SetShown(MessageObj, false);
    ComEventCenter::Broadcast(ComEventTypeEnum::ShowTopMessage);
    if (CreatHeroMessageShow* stage = Stage()) stage->DesObj();
    if (CloseSounds())
        if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(AudioType::MenuBtn);
    PopTopPanel();
}

void ItemMessagePanel::ClickCoinBtn() { Buy(Currency::Coins, 0); }
void ItemMessagePanel::ClickDiamondBtn() { Buy(Currency::Diamonds, 1); }

void ItemMessagePanel::Buy(Currency currency, std::size_t button) {
    ItemDetailRules rules = Rules();
    // The price must be strictly below the balance: at a price of 500, a balance of 500 is refused
    // and 501 leaves 1.
    switch (rules.Buy(id, currency)) {
    case ItemDetailRules::Purchase::Bought:
        ComEventCenter::Broadcast(ComEventTypeEnum::ReduceCurrency);
        break;
    // Nothing was charged, so no currency event is sent, yet the purchase flag is set and the
    // button swap below still happens, letting the player go on to Select.
    case ItemDetailRules::Purchase::AlreadyOwned:
        break;
    case ItemDetailRules::Purchase::Short:
        ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips,
                                  std::string(currency == Currency::Coins ? "Insufficient Coin!" : "Insufficient Diamond!"));
        return;
    case ItemDetailRules::Purchase::NoOffer:
        eng::Log::ErrorOnce(std::string(Asker(m_kind)) + ".offer", Asker(m_kind), ": item ", id,
                            " has no offer to buy; nothing was charged");
        return;
    }
    // Reached only when the item is owned: the used buy button goes and the item can be chosen.
    if (button < BuyBtnList.size()) SetShown(BuyBtnList[button], false);
    SetShown(SelectBtn, true);
}
