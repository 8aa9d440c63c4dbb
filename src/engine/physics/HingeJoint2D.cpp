/*
 * Builds a Box2D revolute joint from limits held in degrees and reads its angle back. Create
 * records whether the object is mirrored, and jointAngle uses that to undo the sign change.
 */
#include "engine/physics/HingeJoint2D.h"

#include "engine/physics/ShapeBuild.h"

namespace eng {

void HingeJoint2D::SetLimits(bool on, float lower, float upper) {
    if (!Box2DSafe(lower) || !Box2DSafe(upper)) return;
    m_useLimits = on;
    m_lowerAngle = std::min(lower, upper);
    m_upperAngle = std::max(lower, upper);
    MarkDirty();
}

float HingeJoint2D::jointAngle() const {
    if (!IsBuilt()) return 0.0f;
    float a = static_cast<const b2RevoluteJoint*>(BuiltJoint())->GetJointAngle() * Rad2Deg;
    return m_mirrored ? -a : a;
}

b2Joint* HingeJoint2D::Create(b2World& world, b2Body* a, b2Body* b, Vec2 anchorA, Vec2 anchorB) {
    b2RevoluteJointDef d;
    LinkBodies(d, a, b, anchorA, anchorB, enableCollision());
    // Makes the pose at creation angle zero, so limits count from there.
    d.referenceAngle = b->GetAngle() - a->GetAngle();
    d.enableLimit = m_useLimits;
    float lo = std::min(m_lowerAngle, m_upperAngle), hi = std::max(m_lowerAngle, m_upperAngle);
    // A mirrored rig (a character facing left) bends the other way in the world.
    m_mirrored = transform().WorldMatrix().Det() < 0;
    // Negating reverses the order, so the bounds swap first: -10 to 45 becomes -45 to 10, keeping
    // lower below upper.
    if (m_mirrored) std::swap(lo, hi), lo = -lo, hi = -hi;
    d.lowerAngle = lo * Deg2Rad;
    d.upperAngle = hi * Deg2Rad;
    return world.CreateJoint(&d);
}

} // namespace eng
