/*
 * Makes the service components known to the global type registry by name, so each can be looked up
 * there.
 */
#include "game/foundation/services/FoundationServiceTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/foundation/services/AdManager.h"
#include "game/foundation/services/FBLogManager.h"
#include "game/foundation/services/FireBaseManager.h"

void RegisterFoundationServiceTypes() {
    auto& r = eng::TypeRegistry::Global();
    // AdManager is registered first, so finding it means an earlier call already ran.
    if (r.Find("AdManager")) return;
    r.Register<AdManager>("AdManager").Field("DebugText", &AdManager::DebugText);
    r.Register<FBLogManager>("FBLogManager");
    r.Register<FireBaseManager>("FireBaseManager");
}
