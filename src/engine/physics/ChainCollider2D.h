#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

/// A smooth chain of segments (terrain): open or a closed loop.
class ChainCollider2D : public Collider2D {
public:
    /// Points in local units. A loop is wound so that its outside collides; an open chain collides
    /// on the right-hand side of its direction only (a one-sided chain, as Box2D makes it).
    const std::vector<Vec2>& points() const { return m_points; }
    void SetPoints(std::vector<Vec2> p) {
        m_points = std::move(p);
        MarkShapeDirty();
    }
    bool loop() const { return m_loop; }
    void SetLoop(bool on) {
        m_loop = on;
        MarkShapeDirty();
    }

private:
    friend void RegisterPhysicsTypes();
    void BuildShapes(const Affine2& toBody, std::vector<std::unique_ptr<b2Shape>>& out) const override;

    std::vector<Vec2> m_points;
    bool m_loop = false;
};

} // namespace eng
