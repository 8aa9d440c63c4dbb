#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

/// A circle around the offset.
class CircleCollider2D : public Collider2D {
public:
    /// Radius in local units (scaled by the larger of the world x and y scales).
    float radius() const { return m_radius; }
    void SetRadius(float r) {
        m_radius = r;
        MarkShapeDirty();
    }

private:
    friend void RegisterPhysicsTypes();
    void BuildShapes(const Affine2& toBody, std::vector<std::unique_ptr<b2Shape>>& out) const override;

    float m_radius = 0.5f;
};

} // namespace eng
