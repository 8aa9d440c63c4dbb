#pragma once
// What a benchmark of shipped game scenes sets up before its engine: the shipped assets, a scratch
// data folder (so no run sees another's save), no save store, one seed, every type the game
// registers, and a silent sound output on the engine's clock. Returns the scratch folder.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/app/EngineTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "game/foundation/SaveStore.h"
#include "game/level/GameTypes.h"
#include "game/menu/MenuTypes.h"

namespace benchgame {

inline std::string PrepareHeadlessGame() {
    std::string dir = (std::filesystem::temp_directory_path() / "ricochet-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) std::abort();
    eng::Resources::SetRoot(RICOCHET_ASSET_DIR);
    eng::Paths::SetPersistentDataPath(dir);
    SaveStore::Install(nullptr);
    eng::Random::Seed(1);
    eng::RegisterEngineTypes();
    RegisterGameTypes();
    RegisterMenuTypes();
    eng::AudioSystem::Install(eng::AudioSystem::EngineTimedSilent(RICOCHET_ASSET_DIR));
    return dir;
}

} // namespace benchgame
