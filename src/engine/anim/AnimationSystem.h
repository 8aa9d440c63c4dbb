#pragma once
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

namespace eng {

class Animator;
class IKManager2D;
class Ragdoll2D;

/// Runs the animation of the current engine: every active, enabled Animator in the Animate phase
/// (game time: after tweens, before LateUpdate), then every active, enabled IKManager2D after
/// LateUpdate, each in the order they woke; and keeps ragdoll bones on their bodies after each
/// physics step and after the solvers. Added to the engine on first use.
class AnimationSystem : public EngineSystem {
public:
    static AnimationSystem& Get();

    /// Called by the components when they wake.
    void Add(Animator& a);
    void Add(IKManager2D& ik);
    void Add(Ragdoll2D& r);

    void OnPhase(FramePhase p) override;

private:
    std::vector<Handle<Animator>> m_animators;
    std::vector<Handle<IKManager2D>> m_ik;
    std::vector<Handle<Ragdoll2D>> m_ragdolls;
};

} // namespace eng
