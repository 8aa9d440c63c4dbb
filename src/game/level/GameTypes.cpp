/*
 * Registers the game's component types group by group, the foundation groups before the level
 * ones. A type added to an existing group needs no change here, while a new group takes effect
 * once its include and its call are added to this function.
 */
#include "game/level/GameTypes.h"

#include "game/foundation/FoundationTypes.h"
#include "game/foundation/FoundationUiTypes.h"
#include "game/foundation/services/FoundationServiceTypes.h"
#include "game/level/HeroTypes.h"
#include "game/level/CharacterTypes.h"
#include "game/level/HudTypes.h"
#include "game/level/BoxAndRateTypes.h"
#include "game/level/ChapterTypes.h"
#include "game/level/PropTypes.h"
#include "game/level/BreakablePropTypes.h"
#include "game/level/BossTypes.h"
#include "game/level/MovablePropTypes.h"

void RegisterGameTypes() {
    RegisterFoundationTypes();
    RegisterFoundationUiTypes();
    RegisterFoundationServiceTypes();
    RegisterHeroTypes();
    RegisterCharacterTypes();
    RegisterHudTypes();
    RegisterBoxAndRateTypes();
    RegisterChapterTypes();
    RegisterPropTypes();
    RegisterBreakablePropTypes();
    RegisterBossTypes();
    RegisterMovablePropTypes();
}
