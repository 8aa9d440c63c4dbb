/*
 * Picks the scene Play loads: the continue rule's answer or, when that is a boss scene that does
 * not exist, the answer with the boss test off.
 */
#include "game/menu/MainMenuPlay.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/ContinueRule.h"

std::string MainMenuPlay::NextScene(SaveDataCom& record, GameManager2& shared) {
    std::string scene = ContinueRule::NextScene(ContinueRule::MainMenuPlay, record, shared);
    if (scene != LevelContract::SceneBossStart || eng::Engine::Current().Scenes().SceneExists(scene)) return scene;
    eng::Log::ErrorOnce("MainMenuPlay.boss", "MainMenuPlay: no scene \"", scene,
                        "\" (the boss fight is not built yet); Play starts the levels instead");
    // A copy is changed, so the rule's own steps keep their boss test.
    ContinueRule::Steps levels = ContinueRule::MainMenuPlay;
    levels.bossTest = false;
    return ContinueRule::NextScene(levels, record, shared);
}
