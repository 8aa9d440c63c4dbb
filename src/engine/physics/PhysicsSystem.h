#pragma once
#include "engine/core/EngineSystem.h"

namespace eng {

/// Plugs physics into the frame: at each fixed step it steps the active scene's world (sync, step,
/// write-back, contacts). Added to the current engine on first use by any physics component.
class PhysicsSystem : public EngineSystem {
public:
    /// The current engine's physics system, added on first use.
    static PhysicsSystem& Get();
    void OnPhase(FramePhase p) override;
};

} // namespace eng
