#include "engine/app/EngineTypes.h"

#include "engine/physics/PhysicsTypes.h"
#include "engine/ui/UiTypes.h"

namespace eng {

void RegisterEngineTypes() {
    RegisterPhysicsTypes();
    RegisterUiTypes();
}

} // namespace eng
