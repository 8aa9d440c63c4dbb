#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Collider2D;

/// One ray hit. Pointers are valid for the current frame only.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    /// Fraction of the ray's length at the hit (0 for a ray starting inside the collider).
    float fraction = 0;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

/// Queries on the active scene's physics world. Triggers are included; colliders that are disabled,
/// on inactive objects or on bodies that are not simulated are not. `mask` selects layers by bit.
/// Rays with a zero or non-finite direction, or a length that is not positive, hit nothing.
class Physics2D {
public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;

    /// The closest hit along the ray. A ray that starts inside a collider hits it first, at fraction 0
    /// with the normal against the ray.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask = AllLayers);
    /// Every collider along the ray, once each, nearest first (those containing the origin first).
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask = AllLayers);
    /// Every collider overlapping the circle, in the order their fixtures were created.
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius, uint32_t mask = AllLayers);
    /// The first-made collider containing the point, or null.
    static Collider2D* OverlapPoint(Vec2 point, uint32_t mask = AllLayers);
};

} // namespace eng
