#include "GameSetup.h"

#include "engine/app/EngineTypes.h"
#include "engine/core/TypeRegistry.h"
#include "game/level/GameTypes.h"
#include "game/menu/MenuTypes.h"

namespace levelcheck {

void SetUpGame() {
    // The app's own registrations, so the checker plays the game the player gets.
    eng::RegisterEngineTypes();
    RegisterGameTypes();
    RegisterMenuTypes();
}

bool LevelScenesCanLoad() {
    // The level base names the level manager, the hero's spot, the camera fit and the HUD; the hero
    // templates the hero controller, the guns the gun.
    for (const char* type : {"gameplay.GameManager", "CreatShooter", "CameraFOVFix", "UIManager", "Shooter", "Gun", "PlayReloadAni"})
        if (!eng::TypeRegistry::Global().Find(type)) return false;
    return true;
}

} // namespace levelcheck
