/*
 * Welds the bodies with their current angle difference as the reference, so making the joint does
 * not turn them.
 */
#include "engine/physics/FixedJoint2D.h"

#include "engine/physics/ShapeBuild.h"

namespace eng {

b2Joint* FixedJoint2D::Create(b2World& world, b2Body* a, b2Body* b, Vec2 anchorA, Vec2 anchorB) {
    b2WeldJointDef d;
    LinkBodies(d, a, b, anchorA, anchorB, enableCollision());
    d.referenceAngle = b->GetAngle() - a->GetAngle();
    return world.CreateJoint(&d);
}

} // namespace eng
