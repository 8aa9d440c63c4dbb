#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace eng {

/// An axis-aligned rectangle with y up: (x, y) is the bottom-left corner. Canvas units in a
/// RectTransform's local space, or screen pixels with a bottom-left origin, as each call says.
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr bool operator==(const UiRect&) const = default;
    static constexpr UiRect MinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// No area: nothing is drawn or hit in it.
    constexpr bool Empty() const { return !(width > 0 && height > 0); }
    /// Inclusive on every edge, so a point on the border of two touching rectangles hits both; an
    /// empty rectangle contains nothing.
    constexpr bool Contains(Vec2 p) const {
        return !Empty() && p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    /// True when the two share some area (touching edges do not count).
    constexpr bool Overlaps(const UiRect& o) const {
        return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax();
    }
    /// The common part; a zero-size rectangle when they do not meet.
    static UiRect Intersect(const UiRect& a, const UiRect& b) {
        float l = std::max(a.x, b.x), bt = std::max(a.y, b.y);
        float r = std::min(a.xMax(), b.xMax()), t = std::min(a.yMax(), b.yMax());
        return {l, bt, std::max(0.0f, r - l), std::max(0.0f, t - bt)};
    }
    /// The smallest rectangle holding every point of `pts`.
    template <class It> static UiRect Bounds(It first, It last) {
        if (first == last) return {};
        Vec2 lo{first->x, first->y}, hi = lo;
        for (It i = first; i != last; ++i) {
            lo = {std::min(lo.x, i->x), std::min(lo.y, i->y)};
            hi = {std::max(hi.x, i->x), std::max(hi.y, i->y)};
        }
        return MinMax(lo, hi);
    }
};

} // namespace eng
