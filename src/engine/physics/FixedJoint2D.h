#pragma once
#include "engine/physics/Joint2D.h"

namespace eng {

/// A weld: the two bodies keep their relative pose from when the joint was made.
class FixedJoint2D : public Joint2D {
private:
    b2Joint* Create(b2World& world, b2Body* a, b2Body* b, Vec2 worldAnchorA, Vec2 worldAnchorB) override;
};

} // namespace eng
