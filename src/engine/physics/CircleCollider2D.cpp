/*
 * Builds its shape from the offset and local radius, leaving the scaling to ShapeBuild.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/ShapeBuild.h"

namespace eng {

void CircleCollider2D::BuildShapes(const Affine2& toBody, ShapeList& out) const {
    ShapeBuild::Circle(toBody, offset(), m_radius, out);
}

} // namespace eng
