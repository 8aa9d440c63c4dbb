#pragma once
#include "engine/core/Math.h"

namespace eng {

class Transform;

/// Rotates `bone` about its own position so that the world point `child` (carried by the bone)
/// lies on the ray from the bone toward the world point `toward`. Exact under any parent scale or
/// mirror, and for a bone mirrored itself (Euler y 180). Nothing when either point is on the bone.
void AimBone(Transform& bone, Vec2 child, Vec2 toward);

/// Puts `bone` at the world position `position` with its x axis along `xAxisDegrees` (the pose a
/// physics body reports), whatever its parents' poses; its z stays.
void PlaceBone(Transform& bone, Vec2 position, float xAxisDegrees);

} // namespace eng
