/*
 * Builds the item list and the two offers when the panel opens with its refresh flag set, and runs
 * the offer countdown frame by frame. On such an opening the offers come first, newly drawn or
 * taken from the record, then the countdown is started if it never was, and the grid is filled
 * last. The cells write the player's choice to the shared state, and Close passes it on to
 * CreatShooter before the panel is popped.
 */
#include "game/menu/CollectionListPanel.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/foundation/CheckedIndex.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/Live.h"
#include "game/foundation/MissingPart.h"
#include "game/foundation/RecyclingScrollRectItem.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/ScenePart.h"
#include "game/foundation/UIEventListener.h"
#include "game/level/CreatShooter.h"
#include "game/menu/CollectionIconItem.h"
#include "game/menu/CollectionRules.h"
#include "game/menu/OfferIconItem.h"
#include "game/menu/OfferRules.h"

namespace {

int SecondsToPeriodEnd() {
    return OfferRules::SecondsLeft(SaveDataCom::Instance().EndActiveDay, eng::Clock::Current().Now());
}

} // namespace

void CollectionListPanel::OnCreate() {
    // The handle lets a press that comes after the panel's end pass without effect.
    const eng::Handle<CollectionListPanel> self(this);
    if (eng::GameObject* close = Live(btn_Close))
        UIEventListener::BindPress(*close, [self](eng::GameObject&) {
            if (CollectionListPanel* panel = Live(self)) panel->Close();
        });
    else
        LogMissingPart(m_kind == CapsuleKind::Gun ? "GunPanel" : "TovikPanel", gameObject(), "btn_Close",
                       "the list cannot be closed");
}

// Returns a pointer so that OnEnter can both test the flag and clear it. Each kind has its own, so
// opening the gun list leaves a refresh of the hero list due.
bool* CollectionListPanel::RefreshFlag() const {
    GameManager2* shared = GameManager2::Instance();
    if (!shared) return nullptr;
    return m_kind == CapsuleKind::Gun ? &shared->RefreshGun : &shared->RefreshTovik;
}

void CollectionListPanel::OnEnter() {
    PanelBase::OnEnter();
    // Without the shared state there is no flag to wait for: the list is built at every opening.
    if (bool* refresh = RefreshFlag()) {
        // An unflagged opening stops here and keeps the grid and offers of the last build.
        if (!*refresh) return;
        *refresh = false;
    }

    SaveDataCom& record = SaveDataCom::Instance();
    // A reference into the record, so clearing it below clears the stored flag, and one request
    // leads to one draw.
    bool& drawDue = m_kind == CapsuleKind::Gun ? record.RefreshGunActive : record.RefreshHeroActive;
    if (drawDue) {
        drawDue = false;
        RefreshActive();
    } else if (!isCreat) {
        PlaceStoredOffers();
    }
    // The flag is never cleared again, so later openings leave the countdown where Update has
    // brought it.
    if (!m_countdownStarted) ChangeTime();
    BuildList();
}

// --- The list ---

void CollectionListPanel::BuildList() {
    CollectionRules rules(SaveDataCom::Instance(), m_kind);
    // One call gives both results: the order of the grid is returned, and the mergeable ids
    // replace the contents of the list passed in.
    m_order = rules.ListOrder(&CanMergeList());
    count = rules.ListCount();
    const SaveDataCom::IdList& owned = m_kind == CapsuleKind::Gun ? SaveDataCom::Instance().UnLockGunIdList
                                                                   : SaveDataCom::Instance().UnLockHeroIdList;
    // The record may hold no owned list at all, which counts as 0: with 12 ids in the order the
    // text reads [0/12].
    const size_t ownedCount = owned ? owned->size() : 0;
    SetText(CountText, "[<color=#FFB900>" + std::to_string(ownedCount) + "</color>/" + std::to_string(m_order.size()) + "]");

    RecyclingScrollRectItem* grid = Live(recyclingScrollRectItem);
    if (!grid) {
        LogMissingPart(m_kind == CapsuleKind::Gun ? "GunPanel" : "TovikPanel", gameObject(), "recyclingScrollRectItem",
                       "no items are listed");
        return;
    }
    // The callback keeps its own copy of the order, because the grid may bind cells again after
    // this method has returned. It therefore holds neither the panel nor a local variable.
    const std::vector<int> order = m_order;
    const char* site = m_kind == CapsuleKind::Gun ? "GunPanel.order" : "TovikPanel.order";
    grid->InitList(count, [order, site](eng::GameObject& cell, int position) {
        CollectionIconItem* item = cell.GetComponent<CollectionIconItem>();
        if (!item) {
            LogMissingPart("CollectionListPanel", cell, "a collection cell", "the position stays blank");
            return;
        }
        // A position is an index into the order, not an id: with the order 3, 1, 2, position 0
        // shows item 3.
        if (const int* id = CheckedAt(order, position, site)) item->Init(*id);
    });
}

void CollectionListPanel::Close() {
    // Without the shared state or a CreatShooter only the handover is lost; the sound and the pop
    // below still take place.
    if (GameManager2* shared = GameManager2::Instance()) {
        if (CreatShooter* maker = CreatShooter::Instance()) {
            if (m_kind == CapsuleKind::Gun)
                maker->ChangeGun(shared->SelectGunId);
            else
                maker->ChangeHero(shared->SelectHeroId);
        } else {
            LogMissingInScene(m_kind == CapsuleKind::Gun ? "GunPanel" : "TovikPanel", RunningSceneName(),
                              "CreatShooter", "the menu's hero keeps his gun and looks");
        }
    }
    if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(AudioType::MenuBtn);
    PopTopPanel();
}

// --- The offers ---

eng::GameObject* CollectionListPanel::OfferCell(bool coins) const { return Live(m_offerCells[coins ? 0 : 1]); }

void CollectionListPanel::RefreshActive() {
    initSeconds = nowSeconds = SecondsToPeriodEnd();
    const OfferRules::Draw draw = OfferRules(SaveDataCom::Instance(), m_kind).DrawOffers();
    PlaceOffer(true, draw.coinId);
    PlaceOffer(false, draw.diamondId);
    // A draw fills both slots, so stored offers placed later would only stack on them.
    isCreat = true;
    // Only a countdown under way is restarted here. At a first opening it is not running yet, and
    // OnEnter starts it through ChangeTime afterwards.
    if (m_countdown.Running()) m_countdown.Start(nowSeconds);
}

void CollectionListPanel::PlaceStoredOffers() {
    SaveDataCom& record = SaveDataCom::Instance();
    const OfferRules offers(record, m_kind);
    const CollectionRules items(record, m_kind);
    for (const bool coins : {true, false}) {
        const int id = coins ? offers.CoinSlot() : offers.DiamondSlot();
        // An offer whose item has come to be owned since the draw gets no cell, just like an empty
        // slot.
        if (id != OfferRules::Empty && !items.Owns(id)) PlaceOffer(coins, id);
    }
    // Set even when neither slot gave a cell, so the stored offers are placed at most once for a
    // panel object.
    isCreat = true;
}

void CollectionListPanel::PlaceOffer(bool coins, int id) {
    eng::Handle<eng::GameObject>& held = m_offerCells[coins ? 0 : 1];
    // The old cell goes before anything else is checked, so passing Empty is the way to clear a
    // slot.
    if (eng::GameObject* old = Live(held)) eng::Destroy(old);
    held.Reset();
    if (id == OfferRules::Empty) return;
    eng::GameObject* templ = Live(ActiveItem);
    eng::GameObject* slot = Live(coins ? CoinSellPos : DiamondSellPos);
    if (!templ || !slot) {
        LogMissingPart(m_kind == CapsuleKind::Gun ? "GunPanel" : "TovikPanel", gameObject(),
                       !templ ? "ActiveItem" : "an offer slot", "the offers are not shown");
        return;
    }
    eng::GameObject* cell = eng::Instantiate(*templ, templ->parent(), eng::InstantiateOptions{true});
    // The copy hangs under the template's parent and takes the slot's local position as a bare
    // value, so it lands on the slot only if both use the same local space.
    cell->transform().SetLocalPosition(slot->transform().localPosition());
    cell->transform().SetLocalScale(templ->transform().localScale());
    cell->SetActive(true);
    // Held before the component is looked up, so a cell that stays blank is still removed by the
    // next placement.
    held = cell;
    if (OfferIconItem* offer = cell->GetComponent<OfferIconItem>())
        offer->Init(id);
    else
        LogMissingPart("CollectionListPanel", *templ, "an offer cell", "the offer stays blank");
}

void CollectionListPanel::ChangeTime() {
    m_countdownStarted = true;
    initSeconds = nowSeconds = SecondsToPeriodEnd();
    m_countdown.Start(nowSeconds);
}

void CollectionListPanel::Update() {
    if (!m_countdown.Running()) return;
    const SecondsCountdown::Step step = m_countdown.Advance(eng::Time::deltaTime());
    // The text is formatted only when a tick is reported, not in every frame.
    if (step.ticked) {
        nowSeconds = m_countdown.Seconds();
        SetText(ActiveTimeText, OfferRules::TimeText(nowSeconds));
    }
    // At zero the list draws anew; the period's end is the menu's offer clock's to move.
    if (step.ended) RefreshActive();
}
