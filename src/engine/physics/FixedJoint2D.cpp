#include "engine/physics/FixedJoint2D.h"

#include "engine/physics/ShapeBuild.h"

namespace eng {

b2Joint* FixedJoint2D::Create(b2World& world, b2Body* a, b2Body* b, Vec2 anchorA, Vec2 anchorB) {
    b2WeldJointDef d;
    d.bodyA = a;
    d.bodyB = b;
    d.localAnchorA = a->GetLocalPoint(ToB2(anchorA));
    d.localAnchorB = b->GetLocalPoint(ToB2(anchorB));
    d.referenceAngle = b->GetAngle() - a->GetAngle();
    d.collideConnected = enableCollision();
    return world.CreateJoint(&d);
}

} // namespace eng
