/*
 * Splits the size into a radius and a straight half-length, then emits one circle if nothing
 * straight is left, else two end circles and a box. The end centres are mapped to body space
 * first, so those helpers get an identity transform.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include "engine/physics/ShapeBuild.h"

namespace eng {

void CapsuleCollider2D::BuildShapes(const Affine2& toBody, ShapeList& out) const {
    bool vertical = m_direction == CapsuleDirection2D::Vertical;
    float across = vertical ? m_size.x : m_size.y, along = vertical ? m_size.y : m_size.x;
    float r = across * 0.5f;
    // Size 0.5 × 1 upright gives r = 0.25 and half = 0.25; a height of 0.4 would give -0.05,
    // clamped to 0.
    float half = std::max(along * 0.5f - r, 0.0f);
    Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0}, side = vertical ? Vec2{1, 0} : Vec2{0, 1};
    Vec2 o = offset();
    if (half <= 0) {
        ShapeBuild::Circle(toBody, o, r, out);
        return;
    }
    Vec2 c1 = o + axis * half, c2 = o - axis * half;
    // The circles keep the radius scaled across the capsule; the box joins their centres.
    Vec2 sideScaled = toBody.ApplyVector(side);
    float rScaled = r * sideScaled.Length();
    Affine2 identity;
    Vec2 b1 = toBody.Apply(c1), b2 = toBody.Apply(c2);
    ShapeBuild::Circle(identity, b1, rScaled, out);
    ShapeBuild::Circle(identity, b2, rScaled, out);
    // Perpendicular to the mapped axis and one radius long, so the box's long sides meet the
    // circles' edges.
    Vec2 n = Vec2{-(b1 - b2).y, (b1 - b2).x}.Normalized() * rScaled;
    ShapeBuild::ConvexPolygon(identity, {b2 - n, b2 + n, b1 + n, b1 - n}, out);
}

} // namespace eng
