#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

/// Plane polygon helpers for colliders and breakable sprites. Polygons are vertex lists without the
/// closing repeat; counter-clockwise (CCW) means positive area.
struct PolygonTools {
    using Polygon = std::vector<Vec2>;

    static float SignedArea(const Polygon& p);
    static Vec2 Centroid(const Polygon& p);
    /// Reverses clockwise input so it winds counter-clockwise.
    static void MakeCCW(Polygon& p);
    /// Drops repeated points (closer than `weld`) and points on a straight line with their neighbours.
    static Polygon Simplify(const Polygon& p, float weld = 1e-4f);
    /// True for a CCW polygon whose every corner turns left.
    static bool IsConvex(const Polygon& p);
    /// Splits a simple polygon (either winding) into CCW convex pieces of at most `maxVertices` each:
    /// ear clipping, then merging neighbouring pieces while they stay convex.
    static std::vector<Polygon> ConvexDecompose(const Polygon& p, int maxVertices = 8);
    /// Splits a CCW convex polygon into fans of at most `maxVertices` each.
    static std::vector<Polygon> SplitConvex(const Polygon& p, int maxVertices = 8);
    /// The part of a CCW convex polygon on the left of the directed line a -> b.
    static Polygon ClipLeft(const Polygon& p, Vec2 a, Vec2 b);
};

} // namespace eng
