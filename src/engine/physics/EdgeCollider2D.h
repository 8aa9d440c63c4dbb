#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

/// Segments that collide from both sides (open platforms).
class EdgeCollider2D : public Collider2D {
public:
    /// A polyline in local units; each segment is a two-sided edge, so it collides from both sides.
    const std::vector<Vec2>& points() const { return m_points; }
    void SetPoints(std::vector<Vec2> p) {
        m_points = std::move(p);
        MarkShapeDirty();
    }

private:
    friend void RegisterPhysicsTypes();
    void BuildShapes(const Affine2& toBody, std::vector<std::unique_ptr<b2Shape>>& out) const override;

    std::vector<Vec2> m_points;
};

} // namespace eng
