/*
 * Turns the stored distance and range into a Box2D distance joint. The setters only store values
 * and mark the joint dirty; Create derives the length and bounds from them.
 */
#include "engine/physics/DistanceJoint2D.h"

#include "engine/physics/ShapeBuild.h"

namespace eng {

void DistanceJoint2D::SetDistance(float d) {
    if (!Box2DSafe(d)) return;
    m_distance = std::max(d, 0.0f);
    // Otherwise Create would overwrite the given distance with the anchors' gap.
    m_autoConfigureDistance = false;
    MarkDirty();
}

void DistanceJoint2D::SetRange(float minDistance, float maxDistance) {
    if (!Box2DSafe(minDistance) || !Box2DSafe(maxDistance)) return;
    m_minDistance = minDistance;
    m_maxDistance = maxDistance;
    MarkDirty();
}

b2Joint* DistanceJoint2D::Create(b2World& world, b2Body* a, b2Body* b, Vec2 anchorA, Vec2 anchorB) {
    b2DistanceJointDef d;
    LinkBodies(d, a, b, anchorA, anchorB, enableCollision());
    if (m_autoConfigureDistance) m_distance = (anchorB - anchorA).Length();
    // Box2D keeps lengths above its linear slop.
    float len = std::max(m_distance, b2_linearSlop);
    d.length = len;
    // Distance 3 with range (0, -1) gives a rope from b2_linearSlop to 3; a minimum of 5 would be
    // cut to 3.
    d.minLength = m_minDistance < 0 ? len : std::clamp(m_minDistance, b2_linearSlop, len);
    d.maxLength = m_maxDistance < 0 ? len : std::max(m_maxDistance, len);
    d.stiffness = 0; // rigid within [min, max]
    d.damping = 0;
    return world.CreateJoint(&d);
}

} // namespace eng
