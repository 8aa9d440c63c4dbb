/*
 * Turns curves, polygons and thick lines into coloured triangles appended to a mesh. The ring
 * builders produce outlines, FillPolygon triangulates a ring, and StrokePath lays one quad per
 * segment and then adds joins and caps. Curve detail follows from the radius in pixels, so
 * `pixelsPerUnit` has to match the scale the mesh is drawn at. Directions such as left and
 * counter-clockwise assume y up.
 */
#include "engine/render/Tessellation.h"

#include <cmath>

namespace eng {
namespace {

// Largest distance, in pixels, between a curve and the straight segments standing in for it.
constexpr float CurveTolerance = 0.25f;

// Drops points that nearly equal the last one kept, and for a closed path an end point repeating
// the start. The stroke code relies on this, since a segment without length has no direction to
// build a quad from.
std::vector<Vec2> WithoutRepeats(std::span<const Vec2> points, bool closed) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points)
        if (out.empty() || !Vec2::Approximately(out.back(), p)) out.push_back(p);
    if (closed && out.size() > 1 && Vec2::Approximately(out.front(), out.back())) out.pop_back();
    return out;
}

Vec2 LeftNormal(Vec2 dir) { return {-dir.y, dir.x}; }

// A fan around `center` starting at center + `from` and sweeping `sweep` radians (positive is
// counter-clockwise in a y-up space).
void AddArcFan(Mesh& mesh, Vec2 center, Vec2 from, float sweep, int segments, Rgba8 color) {
    int c = mesh.AddVertex(center, color);
    int prev = mesh.AddVertex(center + from, color);
    // Each rim point is rotated from the original offset, not from the previous point, so rounding
    // errors do not build up along the arc.
    for (int i = 1; i <= segments; ++i) {
        float t = sweep * static_cast<float>(i) / static_cast<float>(segments);
        float cs = std::cos(t), sn = std::sin(t);
        int next = mesh.AddVertex(center + Vec2{from.x * cs - from.y * sn, from.x * sn + from.y * cs}, color);
        mesh.AddTriangle(c, prev, next);
        prev = next;
    }
}

int ArcSegments(float sweep, float radius, float pixelsPerUnit) {
    // The arc gets its share of a full circle's segments, rounded up: a half turn of a 32-segment
    // circle gets 16.
    float share = std::fabs(sweep) / (2 * Pi);
    return std::max(1, static_cast<int>(std::ceil(share * static_cast<float>(CurveSegments(radius, pixelsPerUnit)))));
}

void AddQuad(Mesh& mesh, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Rgba8 color) {
    int a = mesh.AddVertex(p0, color), b = mesh.AddVertex(p1, color);
    int c = mesh.AddVertex(p2, color), d = mesh.AddVertex(p3, color);
    mesh.AddTriangle(a, b, c);
    mesh.AddTriangle(a, c, d);
}

// Fills the wedge on the outer side of the bend at `p`, between the segment coming in along
// `d0` and the one leaving along `d1` (both unit vectors).
void AddJoin(Mesh& mesh, Vec2 p, Vec2 d0, Vec2 d1, float half, const StrokeStyle& style, Rgba8 color,
             float pixelsPerUnit) {
    float cross = Vec2::Cross(d0, d1), dot = Vec2::Dot(d0, d1);
    if (std::fabs(cross) < 1e-6f && dot > 0) return; // straight on: the quads already meet
    float side = cross > 0 ? -1.0f : 1.0f;           // a left turn opens its gap on the right
    // Offsets from `p` to the outer corners of the two quads. Going right and then up, d0 = (1, 0)
    // and d1 = (0, 1), the cross is 1 and the side -1, giving (0, -half) and (half, 0).
    Vec2 o0 = LeftNormal(d0) * (half * side), o1 = LeftNormal(d1) * (half * side);
    if (style.join == LineJoin::Round) {
        float sweep = std::atan2(Vec2::Cross(o0, o1), Vec2::Dot(o0, o1));
        AddArcFan(mesh, p, o0, sweep, ArcSegments(sweep, half, pixelsPerUnit), color);
        return;
    }
    if (style.join == LineJoin::Miter) {
        // For a right angle cosHalf is about 0.707, so the ratio is about 1.414 and the tip lies
        // 1.414 * half from `p`. A smaller miter limit, or a path folding straight back, drops
        // through to the bevel below.
        Vec2 bisector = (o0 + o1).Normalized();
        float cosHalf = Vec2::Dot(bisector, o0) / half;
        // Miter length over width is 1 / cos(half the angle between the offsets).
        if (cosHalf > 1e-4f && 1.0f / cosHalf <= style.miterLimit) {
            Vec2 tip = p + bisector * (half / cosHalf);
            int c = mesh.AddVertex(p, color), a = mesh.AddVertex(p + o0, color);
            int t = mesh.AddVertex(tip, color), b = mesh.AddVertex(p + o1, color);
            mesh.AddTriangle(c, a, t);
            mesh.AddTriangle(c, t, b);
            return;
        }
    }
    int c = mesh.AddVertex(p, color), a = mesh.AddVertex(p + o0, color), b = mesh.AddVertex(p + o1, color);
    mesh.AddTriangle(c, a, b);
}

// Whether segments ab and cd share a point, touching included.
bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    auto side = [](Vec2 p, Vec2 q, Vec2 r) {
        float v = Vec2::Cross(q - p, r - p);
        return v > 0 ? 1 : v < 0 ? -1 : 0;
    };
    auto within = [](Vec2 p, Vec2 q, Vec2 r) { // r on the line pq: is it between them?
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    int s1 = side(a, b, c), s2 = side(a, b, d), s3 = side(c, d, a), s4 = side(c, d, b);
    // Each segment has its ends on different sides of the other's line. What this misses is
    // segments on one common line, where all sides are 0 and the range checks below decide.
    if (s1 != s2 && s3 != s4) return true;
    return (s1 == 0 && within(a, b, c)) || (s2 == 0 && within(a, b, d)) || (s3 == 0 && within(c, d, a)) ||
           (s4 == 0 && within(c, d, b));
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // The corners must be counter-clockwise; points on an edge count as inside.
    return Vec2::Cross(b - a, p - a) >= 0 && Vec2::Cross(c - b, p - b) >= 0 && Vec2::Cross(a - c, p - c) >= 0;
}

} // namespace

int CurveSegments(float radius, float pixelsPerUnit) {
    float pixels = std::fabs(radius * pixelsPerUnit);
    // Half a pixel or less gets the minimum. This also avoids dividing by zero and keeps the acos
    // argument below above 0.5.
    if (pixels <= CurveTolerance * 2) return 8;
    // A chord of angle t strays r (1 - cos(t / 2)) from its arc.
    float step = 2.0f * std::acos(1.0f - CurveTolerance / pixels);
    // A radius of 50 pixels gives acos(0.995), about 0.1, so a step of about 0.2 and 32 segments.
    return std::clamp(static_cast<int>(std::ceil(2 * Pi / step)), 8, 512);
}

// Starts at angle 0 and does not repeat the first point at the end; the ring is closed implicitly.
void AppendEllipseRing(std::vector<Vec2>& ring, Vec2 center, Vec2 radii, int segments) {
    for (int i = 0; i < segments; ++i) {
        float t = 2 * Pi * static_cast<float>(i) / static_cast<float>(segments);
        ring.push_back({center.x + radii.x * std::cos(t), center.y + radii.y * std::sin(t)});
    }
}

void AppendRoundedBoxRing(std::vector<Vec2>& ring, Vec2 center, Vec2 size, float radius,
                          float pixelsPerUnit) {
    Vec2 half = size * 0.5f;
    float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    // Corner centres counter-clockwise from bottom-right, each corner sweeping a quarter turn.
    const Vec2 corners[4] = {{half.x - r, -half.y + r}, {half.x - r, half.y - r},
                             {-half.x + r, half.y - r}, {-half.x + r, -half.y + r}};
    // Steps per quarter turn: a 50-pixel radius has 32 / 4 = 8 steps and so 9 points per corner.
    // With no radius, each corner is a single point.
    int steps = r > 0 ? std::max(1, CurveSegments(r, pixelsPerUnit) / 4) : 0;
    for (int k = 0; k < 4; ++k) {
        float start = -Pi / 2 + static_cast<float>(k) * Pi / 2;
        for (int i = 0; i <= steps; ++i) {
            float t = start + (Pi / 2) * static_cast<float>(i) / static_cast<float>(std::max(steps, 1));
            ring.push_back(center + corners[k] + Vec2{std::cos(t), std::sin(t)} * r);
            if (steps == 0) break;
        }
    }
}

// Twice the enclosed area, positive for a counter-clockwise ring; the unit square gives 2.
float SignedArea2(std::span<const Vec2> ring) {
    float area = 0;
    for (std::size_t i = 0, n = ring.size(); i < n; ++i) area += Vec2::Cross(ring[i], ring[(i + 1) % n]);
    return area;
}

bool IsConvex(std::span<const Vec2> ring) {
    std::size_t n = ring.size();
    if (n < 3) return false;
    float sign = 0, turning = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 d0 = ring[(i + 1) % n] - ring[i], d1 = ring[(i + 2) % n] - ring[(i + 1) % n];
        if (d0.SqrLength() == 0 || d1.SqrLength() == 0) continue;
        float cross = Vec2::Cross(d0, d1);
        if (cross != 0) {
            if (sign != 0 && (cross > 0) != (sign > 0)) return false;
            sign = cross;
        }
        // The turns add up to 2 pi, either sign, for one trip round. A square has four of pi / 2;
        // a pentagram has five of 4 pi / 5, which makes 4 pi.
        turning += std::atan2(cross, Vec2::Dot(d0, d1));
    }
    // A pentagram turns one way at every corner but goes round twice.
    return sign != 0 && std::fabs(std::fabs(turning) - 2 * Pi) < 1e-2f;
}

bool IsSimple(std::span<const Vec2> input) {
    std::vector<Vec2> ring = WithoutRepeats(input, true);
    std::size_t n = ring.size();
    // Tests each pair of edges that are not neighbours, so the cost grows with the square of the
    // corner count. Neighbours are left out because they share a corner and would count as
    // meeting; a triangle has no other pairs and passes.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue; // neighbours across the closing edge
            if (SegmentsMeet(ring[i], ring[i + 1], ring[j], ring[(j + 1) % n])) return false;
        }
    return true;
}

// Appends triangles as indices into `ring`, leaving earlier contents of `indices` alone. A convex
// ring becomes a fan; any other is cut ear by ear, removing one corner per round until three are
// left. Fewer than three distinct corners add nothing and still return true.
bool TriangulatePolygon(std::span<const Vec2> ring, std::vector<int>& indices) {
    std::size_t n = ring.size();
    if (n < 3) return true;
    // Indices of the ring's distinct corners, counter-clockwise.
    std::vector<int> v;
    for (std::size_t i = 0; i < n; ++i)
        if (v.empty() || !Vec2::Approximately(ring[v.back()], ring[i])) v.push_back(static_cast<int>(i));
    if (v.size() > 1 && Vec2::Approximately(ring[v.front()], ring[v.back()])) v.pop_back();
    if (v.size() < 3) return true;
    std::vector<Vec2> corners(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) corners[i] = ring[v[i]];
    // Only `v` is reversed. `corners` keeps the input order, which is enough for IsConvex because
    // it accepts either direction.
    if (SignedArea2(corners) < 0) std::reverse(v.begin(), v.end());

    if (IsConvex(corners)) {
        for (std::size_t i = 1; i + 1 < v.size(); ++i) indices.insert(indices.end(), {v[0], v[i], v[i + 1]});
        return true;
    }

    while (v.size() > 3) {
        std::size_t m = v.size();
        bool cut = false;
        for (std::size_t i = 0; i < m && !cut; ++i) {
            int ia = v[(i + m - 1) % m], ib = v[i], ic = v[(i + 1) % m];
            Vec2 a = ring[ia], b = ring[ib], c = ring[ic];
            float turn = Vec2::Cross(b - a, c - b);
            if (std::fabs(turn) < 1e-9f) {
                // A corner on a straight run (or a spike folding back) encloses nothing.
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                cut = true;
                break;
            }
            if (turn < 0) continue; // reflex corner
            bool empty = true;
            for (int k : v) {
                if (k == ia || k == ib || k == ic) continue;
                Vec2 p = ring[k];
                // A ring may visit one place twice under different indices. InTriangle counts the
                // boundary as inside, so without this such a twin would block the ear.
                if (Vec2::Approximately(p, a) || Vec2::Approximately(p, b) || Vec2::Approximately(p, c)) continue;
                if (InTriangle(p, a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            indices.insert(indices.end(), {ia, ib, ic});
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
        }
        // No ear was found, as can happen when the ring crosses itself. The remaining corners are
        // filled as a fan, the ears already cut are kept, and false tells the caller that the fill
        // may not match the outline.
        if (!cut) {
            for (std::size_t i = 1; i + 1 < v.size(); ++i) indices.insert(indices.end(), {v[0], v[i], v[i + 1]});
            return false;
        }
    }
    if (std::fabs(Vec2::Cross(ring[v[1]] - ring[v[0]], ring[v[2]] - ring[v[1]])) >= 1e-9f)
        indices.insert(indices.end(), {v[0], v[1], v[2]});
    return true;
}

bool FillPolygon(Mesh& mesh, std::span<const Vec2> ring, Rgba8 color) {
    // Taken before the vertices are added. Every ring point becomes a vertex, even one the
    // triangulation skips, so local index i is always base + i.
    int base = static_cast<int>(mesh.positions.size());
    for (Vec2 p : ring) mesh.AddVertex(p, color);
    std::vector<int> local;
    bool ok = TriangulatePolygon(ring, local);
    for (int i : local) mesh.indices.push_back(base + i);
    return ok;
}

void StrokePath(Mesh& mesh, std::span<const Vec2> input, bool closed, const StrokeStyle& style,
                Rgba8 color, float pixelsPerUnit) {
    std::vector<Vec2> pts = WithoutRepeats(input, closed);
    if (pts.size() < 2 || !(style.width > 0)) return;
    // Two points have a single segment between them; closing the path would draw it again
    // backwards.
    if (pts.size() == 2) closed = false;
    float half = style.width * 0.5f;
    std::size_t segments = closed ? pts.size() : pts.size() - 1;
    auto dirOf = [&](std::size_t i) { return (pts[(i + 1) % pts.size()] - pts[i]).Normalized(); };

    for (std::size_t i = 0; i < segments; ++i) {
        Vec2 d = dirOf(i), n = LeftNormal(d) * half;
        Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        if (!closed && style.cap == LineCap::Square) {
            if (i == 0) a -= d * half;
            if (i + 1 == segments) b += d * half;
        }
        AddQuad(mesh, a + n, a - n, b - n, b + n, color);
    }
    std::size_t firstJoin = closed ? 0 : 1, lastJoin = closed ? pts.size() : pts.size() - 1;
    for (std::size_t j = firstJoin; j < lastJoin; ++j) {
        // The segment arriving at point j. In a closed path of 4 points, j = 0 gets segment 3; in
        // an open path of 3, j = 1 gets segment 0.
        std::size_t in = (j + segments - 1) % segments;
        AddJoin(mesh, pts[j], dirOf(in), dirOf(j % segments), half, style, color, pixelsPerUnit);
    }
    if (!closed && style.cap == LineCap::Round) {
        int steps = ArcSegments(Pi, half, pixelsPerUnit);
        Vec2 d0 = dirOf(0), d1 = dirOf(segments - 1);
        // Both half turns run counter-clockwise. The first starts on the left side and passes
        // behind the start; the second starts on the right side and passes ahead of the end.
        AddArcFan(mesh, pts.front(), LeftNormal(d0) * half, Pi, steps, color);
        AddArcFan(mesh, pts.back(), -LeftNormal(d1) * half, Pi, steps, color);
    }
}

} // namespace eng
