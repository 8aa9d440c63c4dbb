#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

PhysicsSystem& PhysicsSystem::Get() {
    Engine& e = Engine::Current();
    if (auto* s = e.GetSystem<PhysicsSystem>()) return *s;
    return e.AddSystem<PhysicsSystem>();
}

void PhysicsSystem::OnPhase(FramePhase p) {
    if (p != FramePhase::FixedStep) return;
    Scene* s = Engine::Current().Scenes().ActiveScene();
    // A scene without physics components has no world; stepping would only make one.
    if (auto* w = s ? s->GetExtension<PhysicsWorld>() : nullptr) w->FixedStep();
}

} // namespace eng
