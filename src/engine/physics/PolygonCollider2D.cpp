#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/PolygonTools.h"
#include "engine/physics/ShapeBuild.h"

namespace eng {

void PolygonCollider2D::SetPoints(std::vector<Vec2> p) {
    m_points = std::move(p);
    m_piecesDirty = true;
    MarkShapeDirty();
}

const std::vector<std::vector<Vec2>>& PolygonCollider2D::Pieces() const {
    if (m_piecesDirty) {
        m_pieces = PolygonTools::ConvexDecompose(m_points, 8);
        m_piecesDirty = false;
    }
    return m_pieces;
}

void PolygonCollider2D::BuildShapes(const Affine2& toBody, ShapeList& out) const {
    // Decomposing before the mapping keeps the pieces when only the scale changes; an affine map
    // keeps convex pieces convex.
    Affine2 m = toBody * Affine2::Translate(offset());
    for (auto& piece : Pieces()) ShapeBuild::ConvexPolygon(m, piece, out);
}

} // namespace eng
