/*
 * Asks the scene manager whether a name exists and replaces an unknown one with the main scene,
 * which is not itself checked.
 */
#include "game/foundation/SceneFallback.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/foundation/LevelContract.h"

std::string SceneOrMain(const std::string& name) {
    if (eng::Engine::Current().Scenes().SceneExists(name)) return name;
    eng::Log::Error("no scene \"", name, "\": loading \"Main\" instead");
    return LevelContract::SceneMain;
}
