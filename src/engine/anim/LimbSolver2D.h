#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {

/// A two-bone limb: rotates the upper and lower bones so that the effector (the hand) reaches the
/// target, or, out of reach, so that the limb points straight at it. The target is read even when
/// its object is inactive. Solved by the rig's IKManager2D. The elbow bends counter-clockwise of
/// the shoulder-to-target line in the upper bone's parent space (so a mirrored rig bends the
/// mirrored way); `flip` bends it the other way.
class LimbSolver2D : public Component {
public:
    GameObject* upper() const { return m_upper.Get(); }
    GameObject* lower() const { return m_lower.Get(); }
    GameObject* effector() const { return m_effector.Get(); }
    void SetChain(GameObject* upper, GameObject* lower, GameObject* effector);
    GameObject* target() const { return m_target.Get(); }
    void SetTarget(GameObject* target) { m_target = target; }
    bool flip() const { return m_flip; }
    void SetFlip(bool on) { m_flip = on; }

    /// Solves once now; nothing when a bone or the target is missing or the limb has no length.
    void UpdateIK();

private:
    friend void RegisterAnimTypes();
    Handle<GameObject> m_upper, m_lower, m_effector, m_target;
    bool m_flip = false;
};

} // namespace eng
