/*
 * Runs the registrations in one fixed sequence, foundation groups ahead of level groups, and
 * connects the level seams only after each of those calls has returned.
 */
#include "game/level/GameTypes.h"

#include "game/foundation/FoundationTypes.h"
#include "game/foundation/FoundationUiTypes.h"
#include "game/foundation/services/FoundationServiceTypes.h"
#include "game/level/LevelLinksA.h"
#include "game/level/LevelTypesA.h"
#include "game/level/LevelTypesB.h"
#include "game/level/LevelTypesC.h"
#include "game/level/LevelTypesE.h"
#include "game/level/LevelTypesF.h"

void RegisterGameTypes() {
    RegisterFoundationTypes();
    RegisterFoundationUiTypes();
    RegisterFoundationServiceTypes();
    RegisterLevelTypesA();
    RegisterLevelTypesB();
    RegisterLevelTypesC();
    RegisterLevelTypesE();
    RegisterLevelTypesF();
    ConnectLevelSeams();
}
