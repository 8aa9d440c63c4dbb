/*
 * Runs the ten-draw summary from opening to closing. Entering resets the two close flags, hides
 * buttons and glows, clears old cells and starts a routine that reveals the new cells over time
 * from the parallel lists in GameManager2. Only when that routine ends does it set canClose, which
 * the shared button handler checks before it settles the draw, announces the rewards and pops the
 * panel. The top message hidden on entry is shown again on closing.
 */
#include "game/rewards/TenTimesRewardPanel.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/tween/Tween.h"
#include "game/foundation/CheckedIndex.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/Live.h"
#include "game/foundation/MissingPart.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/UIEventListener.h"
#include "game/rewards/BindPress.h"
#include "game/rewards/CapsuleResultRules.h"
#include "game/rewards/RewardEffect.h"
#include "game/rewards/TenTimeItem.h"

namespace {

constexpr float BackSeconds = 0.1f;
// The coin flight of the summary: ten icons, in one burst.
constexpr int CoinIcons = 10;

// Reads 0 past the end, so a record shorter than the ten cells is harmless: index 7 of a
// seven-entry list gives 0.
int At(const std::vector<int>& list, std::size_t i) {
    return i < list.size() ? list[i] : 0;
}

} // namespace

void TenTimesRewardPanel::OnCreate() {
    BindGrowAndRelease(*this, {&btn_Close, &btn_Get}, &TenTimesRewardPanel::Close, "TenTimesRewardPanel",
                       "a close button (btn_Close, btn_Get)");
}

void TenTimesRewardPanel::OnEnter() {
    PanelBase::OnEnter();
    isClickBtn = false;
    ComEventCenter::Broadcast(ComEventTypeEnum::HideTopMessage);
    canClose = false;
    SetShown(btn_Close, false);
    SetShown(btn_Get, false);
    SetShown(BlueEffect, false);
    SetShown(BlueEffect2, false);
    SetShown(OrangeEffect, false);
    // The cells of the last opening go; the parent's first child is the template's place.
    if (eng::GameObject* parent = Live(itemParent)) {
        // Children without a TenTimeItem stay, whatever their position.
        for (int i = 1; i < parent->childCount(); ++i)
            if (eng::GameObject* child = parent->GetChild(i); child->GetComponent<TenTimeItem>())
                eng::Destroy(child);
    }
    eng::StartRoutine(*this, ShowCells());
}

eng::Routine TenTimesRewardPanel::ShowCells() {
    co_await eng::WaitForSeconds(FirstWait);
    for (int i = 0; i < Cells; ++i) {
        // The wait precedes the first cell too, so the tenth is due at 0.1 + 10 × 0.15 = 1.6 s,
        // and the buttons follow it.
        co_await eng::WaitForSeconds(CellEvery);
        eng::GameObject* original = Live(Item);
        eng::GameObject* parent = Live(itemParent);
        const eng::Handle<eng::GameObject>* pos = CheckedAt(posList, i, "TenTimesRewardPanel.posList");
        eng::GameObject* at = pos ? Live(*pos) : nullptr;
        if (!original || !parent) {
            LogMissingPart("TenTimesRewardPanel", gameObject(), "Item or itemParent",
                           "the summary shows no cells");
            // Leaves the loop, not the routine: the buttons must still appear, or the panel could
            // not be closed.
            break;
        }
        eng::GameObject* cell = eng::Instantiate(*original, parent);
        const eng::Vec3 scale = original->transform().localScale();
        // Without a usable place the cell keeps the position it was created with.
        if (at) cell->transform().SetLocalPosition(at->transform().localPosition());
        cell->transform().SetLocalScale(scale);
        eng::Tweens::Scale(*cell, 1.0f, CellGrowSeconds);
        if (const GameManager2* shared = GameManager2::Instance()) {
            const std::size_t n = static_cast<std::size_t>(i);
            if (TenTimeItem* item = cell->GetComponent<TenTimeItem>())
                item->Init(At(shared->raityList, n), At(shared->typeList, n), At(shared->countList, n),
                           At(shared->idList, n));
        }
        // Activated last, so a copy of an inactive template shows up already placed and filled.
        cell->SetActive(true);
    }
    PlayRewardEffect(BlueEffect);
    PlayRewardEffect(BlueEffect2);
    PlayRewardEffect(OrangeEffect);
    canClose = true;
    SetShown(btn_Close, true);
    SetShown(btn_Get, true);
}

void TenTimesRewardPanel::Close(eng::GameObject& obj) {
    // Runs ahead of the guard so that a refused release still brings the grown button back to
    // normal size.
    eng::Tweens::Scale(obj, 1.0f, BackSeconds);
    if (!canClose || isClickBtn) return;
    // Set before the broadcasts, so a release on the other button cannot pay out twice.
    isClickBtn = true;
    if (ComAudio* audio = ComAudio::instance()) audio->ResumeBGM();
    GameManager2* shared = GameManager2::Instance();
    // SummaryClosed also tells which fragments to fly, so it comes before the broadcasts; with no
    // GameManager2 the hero flight is used.
    const CapsuleKind kind =
        shared ? CapsuleResultRules(SaveDataCom::Instance(), *shared).SummaryClosed() : CapsuleKind::Hero;
    ComEventCenter::Broadcast(
        kind == CapsuleKind::Hero ? ComEventTypeEnum::FlyHeroFragment : ComEventTypeEnum::FlyGunFragment, 0);
    ComEventCenter::Broadcast(ComEventTypeEnum::FlyCoinTween, CoinIcons, true);
    ComEventCenter::Broadcast(ComEventTypeEnum::ShowTopMessage);
    PopTopPanel();
}
