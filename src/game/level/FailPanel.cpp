/*
 * Reports the lost level to both analytics services once, when the panel is created, and turns a
 * release of the rocket button into a stored gun choice followed by a reload of the stored level.
 */
#include "game/level/FailPanel.h"
#include "game/foundation/ContentIds.h"

#include "engine/services/Analytics.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/services/FBLogManager.h"
#include "game/level/GameManager.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/PanelSteps.h"

void FailPanel::OnLossCreate() {
    const int level = SaveDataCom::Instance().CurrentLevel;
    FBLogManager::LogLevelFailEvent(level);
    FBLogManager::Services().Standard().LevelFail(level);
    WireRelease(*this, btn_UseRocket, &FailPanel::ClickUseRocket);
}

void FailPanel::OnLossEnter() { SetShown(btn_UseRocket, true); }

void FailPanel::ClickUseRocket() {
    if (isClickBtn) return;
    isClickBtn = true;
    constexpr int rocket = ContentIds::RocketGunId;
    SaveDataCom::Instance().CurrentGunId = rocket;
    // The selection the gun list shows follows the stored gun.
    if (GameManager2* shared = GameManager2::Instance()) shared->SelectGunId = rocket;
    // Runs last, so whatever the load reads already finds the rocket in the saved record.
    LoadStoredLevel();
}
