/*
 * Fills the gun-specific parts of the item detail panel: the preview model and its placement, the
 * skin, the stat bars and the return to the gun list after a purchase. The id selects all of
 * these, and the hand-over methods name the shared fields used for guns.
 */
#include "game/menu/GunMessagePanel.h"

#include <algorithm>
#include <array>

#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/ContentIds.h"
#include "game/foundation/CreatHeroMessageShow.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/Live.h"

namespace {

// Where the preview picture stands for each gun, and its size: each model has its own shape.
struct Placement {
    float x, y, scale;
};
// Indexed by gun id minus one, so the order of entries matters: gun 4 stands at (-140, -80) with
// scale 1.2.
constexpr std::array<Placement, 13> Placements{{
    {-9, -97, 1.3f},
    {-9, -118, 1.2f},
    {-9, -115, 1.3f},
    {-140, -80, 1.2f},
    {-140, -132, 1.2f},
    {40, -90, 1.2f},
    {-90, -154, 1.1f},
    {-45, -154, 1.1f},
    {89, -48, 1.1f},
    {0, -99, 1.1f},
    {32, -48, 1.1f},
    {-45, -158, 1.3f},
    {16, -80, 1.1f},
}};

constexpr double BackToListSeconds = 0.03;

// The index is cast to int because a negative count compared as unsigned would light the whole
// bar.
void ShowMarks(const std::vector<eng::Handle<eng::GameObject>>& bar, int count) {
    // A table value beyond the bar fills it; below zero leaves it empty.
    for (std::size_t i = 0; i < bar.size(); ++i) SetShown(bar[i], static_cast<int>(i) < count);
}

} // namespace

// These return references, so a caller can write the shared field as well as read it.
int& GunMessagePanel::ShownIdHandOver(GameManager2& shared) { return shared.selectGunIdToMessage; }
bool& GunMessagePanel::OfferHandOver(GameManager2& shared) { return shared.selectActiveGun; }
bool& GunMessagePanel::PurchaseHandOver(GameManager2& shared) { return shared.buyActiveGun; }

void GunMessagePanel::ShowModel() {
    if (CreatHeroMessageShow* stage = Stage()) stage->CreatGun(id);
    eng::GameObject* picture = Live(GunRawImage);
    // An id without a placement leaves the picture where it was.
    if (!picture || id < 1 || id > static_cast<int>(Placements.size())) return;
    const Placement& p = Placements[static_cast<std::size_t>(id - 1)];
    picture->transform().SetLocalPosition({p.x, p.y, 0});
    picture->transform().SetLocalScale({p.scale, p.scale, 1});
}

void GunMessagePanel::ShowSkin(int skin) {
    if (CreatHeroMessageShow* stage = Stage()) stage->ChangeGunSkin(id, skin);
}

void GunMessagePanel::AfterButtons() {
    // The rocket belongs to every player: no fragments, no level badge.
    const bool rocket = id == ContentIds::RocketGunId;
    SetShown(FragmentIcon, !rocket);
    SetShown(CurrentFragmentText, !rocket);
    SetShown(LevelImage, !rocket);
    SetMessage();
}

void GunMessagePanel::SetMessage() {
    const ItemDetailRules::StatMarks marks = ItemDetailRules::Marks(id);
    ShowMarks(Firing, marks.firing);
    ShowMarks(Muzzle, marks.muzzle);
    ShowMarks(Caliber, marks.caliber);
}

void GunMessagePanel::BackToListAfterPurchase(GameManager2& shared) {
    shared.RefreshGun = true;
    ComEventCenter::Broadcast(ComEventTypeEnum::HideActiveGun, id);
    // The delayed call captures nothing from this panel.
    eng::Invoke(*this, "DelayTovikPanel", BackToListSeconds, [] { PushPanel(ComPanelType::GunPanel); });
}
