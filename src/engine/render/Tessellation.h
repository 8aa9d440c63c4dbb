#pragma once
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include <span>
#include <vector>

// Turning flat shapes into triangles. Every function works in the caller's units; where a
// curve is approximated, `pixelsPerUnit` says how large one unit will be drawn, so the
// approximation stays within a quarter pixel of the true curve.

namespace eng {

enum class LineJoin { Miter, Round, Bevel };
enum class LineCap { Butt, Round, Square };

/// How a thick line is drawn: full width in the path's units, centred on the path.
struct StrokeStyle {
    float width = 1;
    LineJoin join = LineJoin::Miter;
    LineCap cap = LineCap::Butt;
    /// Longest miter as a multiple of the width before a join falls back to a bevel (SVG's rule).
    float miterLimit = 4;
};

/// Segments for a full turn of a circle of `radius` units, at least 8.
int CurveSegments(float radius, float pixelsPerUnit);

/// Appends the outline of an axis-aligned ellipse, counter-clockwise, `segments` points.
void AppendEllipseRing(std::vector<Vec2>& ring, Vec2 center, Vec2 radii, int segments);
/// Appends the outline of an axis-aligned box with rounded corners (radius clamped to half
/// the shorter side), counter-clockwise; a radius of 0 gives the four corners.
void AppendRoundedBoxRing(std::vector<Vec2>& ring, Vec2 center, Vec2 size, float radius,
                          float pixelsPerUnit);

/// Twice the signed area: positive for a counter-clockwise ring in a y-up space.
float SignedArea2(std::span<const Vec2> ring);
/// True for a ring that turns one way only, once around (collinear points allowed).
bool IsConvex(std::span<const Vec2> ring);

/// True when no two edges of the ring that are not neighbours touch or cross (repeated points
/// are ignored).
bool IsSimple(std::span<const Vec2> ring);

/// Triangulates a simple polygon of either winding into indices of `ring`: a fan when it is
/// convex, ear clipping otherwise. Repeated and collinear points are allowed. Returns false
/// when no ear was left to cut, which only a ring that is not simple can cause; what could be
/// cut is still emitted and the rest fanned, so something close is drawn.
bool TriangulatePolygon(std::span<const Vec2> ring, std::vector<int>& indices);

/// Adds the filled inside of `ring` to `mesh`; the return is TriangulatePolygon's.
bool FillPolygon(Mesh& mesh, std::span<const Vec2> ring, Rgba8 color);

/// Adds a thick line along `points` to `mesh`: a quad per segment, the style's join between
/// segments and its cap at both ends of an open path (a closed path joins its last point to
/// its first and has no caps). Overlapping triangles at joins are blended twice when the
/// colour is translucent.
void StrokePath(Mesh& mesh, std::span<const Vec2> points, bool closed, const StrokeStyle& style,
                Rgba8 color, float pixelsPerUnit);

} // namespace eng
