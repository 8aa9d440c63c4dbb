#pragma once
#include "engine/core/Math.h"
#include <algorithm>

namespace eng {

/// An axis-aligned rectangle in target pixels: (x, y) is the corner nearest the origin,
/// w and h grow away from it. Whether y grows down (the renderer's space) or up (the game's
/// bottom-left space) is the caller's; Renderer::FlipY converts between the two.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
    constexpr float Right() const { return x + w; }
    constexpr float Bottom() const { return y + h; }
    constexpr bool Empty() const { return !(w > 0 && h > 0); }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    /// The overlap of two rectangles; an empty rectangle (w or h 0) when they do not meet.
    static PixelRect Intersect(const PixelRect& p, const PixelRect& q) {
        float l = std::max(p.x, q.x), t = std::max(p.y, q.y);
        float r = std::min(p.Right(), q.Right()), b = std::min(p.Bottom(), q.Bottom());
        return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
    }
};

} // namespace eng
