/*
 * Answers Yes by logging the stored CurrentLevel first and then starting the load of that level
 * again.
 */
#include "game/level/RetryPanel.h"

#include "game/foundation/SaveDataCom.h"
#include "game/foundation/services/FBLogManager.h"
#include "game/foundation/PanelSteps.h"

void RetryPanel::Confirmed() {
    FBLogManager::LogClickRefreshButtonEvent(SaveDataCom::Instance().CurrentLevel);
    RefreshCallBack();
}

void RetryPanel::RefreshCallBack() { LoadStoredLevel(); }
