#pragma once
#include "engine/physics/Joint2D.h"

namespace eng {

/// A revolute joint: the bodies turn about the anchor. With limits, the own body's angle relative to
/// the connected body stays within [lowerAngle, upperAngle] degrees of their angle when the joint
/// was made. Angles are in the rig's own sense: on a mirrored object they turn the other way in the
/// world, so a mirrored ragdoll keeps its limits.
class HingeJoint2D : public Joint2D {
public:
    bool useLimits() const { return m_useLimits; }
    float lowerAngle() const { return m_lowerAngle; }
    float upperAngle() const { return m_upperAngle; }
    void SetLimits(bool on, float lowerDegrees, float upperDegrees);
    /// The current angle in degrees relative to the angle when the joint was made (0 unbuilt), in
    /// the rig's sense.
    float jointAngle() const;

private:
    friend void RegisterPhysicsTypes();
    b2Joint* Create(b2World& world, b2Body* a, b2Body* b, Vec2 worldAnchorA, Vec2 worldAnchorB) override;

    bool m_useLimits = false;
    float m_lowerAngle = 0;
    float m_upperAngle = 0;
    bool m_mirrored = false; // derived when the joint is made
};

} // namespace eng
