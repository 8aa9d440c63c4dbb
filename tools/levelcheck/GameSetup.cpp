#include "GameSetup.h"

#include "engine/app/EngineTypes.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/FoundationUiTypes.h"
#include "game/foundation/services/FoundationServiceTypes.h"
#include "game/level/LevelLinksA.h"
#include "game/level/LevelTypesA.h"
#include "game/level/LevelTypesB.h"
#include "game/level/LevelTypesC.h"

namespace levelcheck {

void SetUpGame() {
    // The same registrations as the app's (src/app/main.cpp).
    eng::RegisterEngineTypes();
    RegisterFoundationTypes();
    RegisterFoundationUiTypes();
    RegisterFoundationServiceTypes();
    RegisterLevelTypesA();
    RegisterLevelTypesB();
    RegisterLevelTypesC();
    ConnectLevelSeams();
}

bool LevelScenesCanLoad() {
    // The level base names the level manager, the hero's spot, the camera fit and the HUD; the hero
    // templates the hero controller, the guns the gun.
    for (const char* type : {"gameplay.GameManager", "CreatShooter", "CameraFOVFix", "UIManager", "Shooter", "Gun", "PlayReloadAni"})
        if (!eng::TypeRegistry::Global().Find(type)) return false;
    return true;
}

} // namespace levelcheck
