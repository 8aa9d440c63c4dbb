#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

/// A rectangle centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    /// Width and height in local units, centred on the offset.
    Vec2 size() const { return m_size; }
    void SetSize(Vec2 s) {
        m_size = s;
        MarkShapeDirty();
    }

private:
    friend void RegisterPhysicsTypes();
    void BuildShapes(const Affine2& toBody, std::vector<std::unique_ptr<b2Shape>>& out) const override;

    Vec2 m_size{1, 1};
};

} // namespace eng
