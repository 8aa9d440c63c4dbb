#pragma once
#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/physics/Collider2D.h"

namespace eng {

enum class CapsuleDirection2D { Vertical, Horizontal };

template <> struct EnumNames<CapsuleDirection2D> {
    static constexpr bool defined = true;
    static constexpr std::pair<CapsuleDirection2D, const char*> names[] = {
        {CapsuleDirection2D::Vertical, "Vertical"}, {CapsuleDirection2D::Horizontal, "Horizontal"}};
};

/// A capsule in a `size` box: two circles joined by a box on one body, so the ends are exactly round.
/// The radius is half the short side; a box no longer than wide becomes a circle.
class CapsuleCollider2D : public Collider2D {
public:
    Vec2 size() const { return m_size; }
    void SetSize(Vec2 s) {
        m_size = s;
        MarkShapeDirty();
    }
    CapsuleDirection2D direction() const { return m_direction; }
    void SetDirection(CapsuleDirection2D d) {
        m_direction = d;
        MarkShapeDirty();
    }

private:
    friend void RegisterPhysicsTypes();
    void BuildShapes(const Affine2& toBody, std::vector<std::unique_ptr<b2Shape>>& out) const override;

    Vec2 m_size{0.5f, 1};
    CapsuleDirection2D m_direction = CapsuleDirection2D::Vertical;
};

} // namespace eng
