#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

/// Switches a rig between animated and ragdoll. Animated: its part bodies are not simulated, so
/// the animator and the solvers move the bones. Ragdoll: each part's body starts where its bone
/// stands, dynamic and at rest, with its object on the layer "BodyHitEnemy", and from then on the
/// bodies drive their bones whatever moves the objects above them (a falling character root, a
/// tween): the bones are put back on their bodies before each physics step (FixedUpdate), after
/// it, and after LateUpdate.
class Ragdoll2D : public Component {
public:
    /// The part bodies; missing ones (null, or destroyed later) are skipped by every switch.
    const std::vector<Handle<Rigidbody2D>>& parts() const { return m_parts; }
    void SetParts(const std::vector<Rigidbody2D*>& parts);
    bool isRagdoll() const { return m_ragdoll; }

    /// Animated: no part is simulated.
    void DisableRagdoll();
    /// Ragdoll, parents before children: from the bone's current (animated) world pose, dynamic,
    /// velocity 0, layer "BodyHitEnemy", simulated.
    void EnableRagdoll();
    /// Puts every part's bone on its body's pose, parents first; nothing while animated.
    void HoldBones();

private:
    friend void RegisterAnimTypes();
    void Awake() override;
    void FixedUpdate() override;
    /// The live parts, parents before children.
    std::vector<Rigidbody2D*> PartsParentsFirst() const;

    std::vector<Handle<Rigidbody2D>> m_parts;
    bool m_ragdoll = false;
    // The parts in parents-first order, sorted again only when the object structure changed
    // (bones are held up to three times a frame).
    mutable std::vector<Handle<Rigidbody2D>> m_sorted;
    mutable uint64_t m_sortedVersion = 0;
};

} // namespace eng
