/*
 * Makes an edge from each neighbouring pair of points: four points give three edges, one or none
 * gives nothing.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/ShapeBuild.h"

namespace eng {

void EdgeCollider2D::BuildShapes(const Affine2& toBody, ShapeList& out) const {
    Vec2 o = offset();
    for (size_t i = 0; i + 1 < m_points.size(); ++i) ShapeBuild::Edge(toBody, m_points[i] + o, m_points[i + 1] + o, out);
}

} // namespace eng
