/*
 * Answers Yes by closing the top panel and asking for the main scene, after saving boss HP if
 * needed.
 */
#include "game/level/ReturnPanel.h"

#include "engine/core/Engine.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/PanelManager.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/PanelSteps.h"

void ReturnPanel::Confirmed() {
    const GameManager2* shared = GameManager2::Instance();
    // Tested before the load is requested, while the boss scene is still active.
    if (shared && eng::Engine::Current().Scenes().ActiveSceneName() == LevelContract::SceneBoss)
        SaveDataCom::Instance().LastBossHp = shared->BossHp;
    PopTopPanel();
    LoadSceneSoon(LevelContract::SceneMain);
}
