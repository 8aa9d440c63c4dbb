/*
 * Registers the engine's component types by calling one registration function per area: animation,
 * audio, physics, rendering and UI.
 */
#include "engine/app/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace eng {

void RegisterEngineTypes() {
    RegisterAnimTypes();
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterUiTypes();
}

} // namespace eng
