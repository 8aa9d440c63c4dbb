#pragma once
#include "engine/physics/Joint2D.h"

namespace eng {

/// Keeps the anchors `distance` apart, or anywhere between `minDistance` and `maxDistance` (a rope:
/// minDistance 0). Negative bounds mean `distance`. With `autoConfigureDistance` the distance is the
/// anchors' distance when the joint is made.
class DistanceJoint2D : public Joint2D {
public:
    float distance() const { return m_distance; }
    void SetDistance(float d);
    float minDistance() const { return m_minDistance; }
    float maxDistance() const { return m_maxDistance; }
    void SetRange(float minDistance, float maxDistance);

private:
    friend void RegisterPhysicsTypes();
    b2Joint* Create(b2World& world, b2Body* a, b2Body* b, Vec2 worldAnchorA, Vec2 worldAnchorB) override;

    float m_distance = 1;
    float m_minDistance = -1;
    float m_maxDistance = -1;
    bool m_autoConfigureDistance = true;
};

} // namespace eng
