#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

/// A simple polygon, convex or not.
class PolygonCollider2D : public Collider2D {
public:
    /// The outline in local units (either winding). Concave outlines are split into convex pieces
    /// of at most 8 vertices.
    const std::vector<Vec2>& points() const { return m_points; }
    void SetPoints(std::vector<Vec2> p);

private:
    friend void RegisterPhysicsTypes();
    void BuildShapes(const Affine2& toBody, std::vector<std::unique_ptr<b2Shape>>& out) const override;

    std::vector<Vec2> m_points;
    mutable std::vector<std::vector<Vec2>> m_pieces; // convex pieces of m_points, kept from the last change
    mutable bool m_piecesDirty = true;
    const std::vector<std::vector<Vec2>>& Pieces() const;
};

} // namespace eng
