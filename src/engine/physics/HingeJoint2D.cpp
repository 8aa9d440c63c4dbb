#include "engine/physics/HingeJoint2D.h"

#include "engine/physics/ShapeBuild.h"

namespace eng {

void HingeJoint2D::SetLimits(bool on, float lower, float upper) {
    if (!std::isfinite(lower) || !std::isfinite(upper)) return;
    m_useLimits = on;
    m_lowerAngle = std::min(lower, upper);
    m_upperAngle = std::max(lower, upper);
    MarkDirty();
}

float HingeJoint2D::jointAngle() const {
    return IsBuilt() ? static_cast<const b2RevoluteJoint*>(BuiltJoint())->GetJointAngle() * Rad2Deg : 0.0f;
}

b2Joint* HingeJoint2D::Create(b2World& world, b2Body* a, b2Body* b, Vec2 anchorA, Vec2 anchorB) {
    b2RevoluteJointDef d;
    LinkBodies(d, a, b, anchorA, anchorB, enableCollision());
    d.referenceAngle = b->GetAngle() - a->GetAngle();
    d.enableLimit = m_useLimits;
    d.lowerAngle = std::min(m_lowerAngle, m_upperAngle) * Deg2Rad;
    d.upperAngle = std::max(m_lowerAngle, m_upperAngle) * Deg2Rad;
    return world.CreateJoint(&d);
}

} // namespace eng
