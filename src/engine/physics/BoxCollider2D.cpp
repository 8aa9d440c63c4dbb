/*
 * Passes the four corners, counter-clockwise from the bottom left and shifted by the offset, to
 * ShapeBuild as one convex polygon.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ShapeBuild.h"

namespace eng {

void BoxCollider2D::BuildShapes(const Affine2& toBody, ShapeList& out) const {
    Vec2 h = m_size * 0.5f, o = offset();
    ShapeBuild::ConvexPolygon(toBody, {o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + Vec2{h.x, h.y}, o + Vec2{-h.x, h.y}},
                              out);
}

} // namespace eng
