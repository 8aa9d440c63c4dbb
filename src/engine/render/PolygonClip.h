#pragma once
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

/// The part of `polygon` inside the convex `window` (counter-clockwise, y up), by clipping
/// against each of the window's edges in turn. Exact for a convex polygon; empty when they do not
/// overlap.
std::vector<Vec2> ClipToConvex(std::span<const Vec2> polygon, std::span<const Vec2> window);

/// The same against the axis-aligned rectangle from `min` to `max`.
std::vector<Vec2> ClipToRect(std::span<const Vec2> polygon, Vec2 min, Vec2 max);

} // namespace eng
