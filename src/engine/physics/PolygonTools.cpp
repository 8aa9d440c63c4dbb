/*
 * Cuts a point outline into convex pieces with a bounded vertex count, and supplies the area,
 * centroid, cleaning and clipping maths around that. ConvexDecompose cleans the outline and turns
 * it counter-clockwise, then either fans it if it is already convex or ear-clips it into triangles
 * and greedily merges neighbours. Triangles and merged pieces are lists of indices into that one
 * cleaned polygon, so shared edges match by integer equality rather than float comparison. The
 * ear, inside and convexity tests read a positive cross product as a left turn, which is why
 * winding is settled first.
 */
#include "engine/physics/PolygonTools.h"

#include <algorithm>

namespace eng {

namespace {

using Polygon = PolygonTools::Polygon;

// Twice the signed area of triangle abc: positive for a left turn at b, zero when straight. (0,0),
// (1,0), (1,1) gives 1.
float Cross3(Vec2 a, Vec2 b, Vec2 c) { return Vec2::Cross(b - a, c - b); }

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Points on the border count as inside, so a reflex vertex touching an ear blocks it.
    return Vec2::Cross(b - a, p - a) >= 0 && Vec2::Cross(c - b, p - b) >= 0 && Vec2::Cross(a - c, p - c) >= 0;
}

// Ear clipping over indices of a CCW polygon; returns triangles as index triples.
std::vector<std::vector<int>> Triangulate(const Polygon& p) {
    std::vector<int> idx(p.size());
    for (size_t i = 0; i < p.size(); ++i) idx[i] = static_cast<int>(i);
    std::vector<std::vector<int>> tris;
    // Each pass removes exactly one index, by clipping or by dropping, so the loop ends.
    while (idx.size() > 3) {
        size_t n = idx.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            int ia = idx[(i + n - 1) % n], ib = idx[i], ic = idx[(i + 1) % n];
            Vec2 a = p[ia], b = p[ib], c = p[ic];
            if (Cross3(a, b, c) <= 1e-9f) continue; // reflex or flat: not an ear
            bool blocked = false;
            for (int j : idx) {
                // The ear's own corners lie on its border, which InTriangle counts as inside, so
                // without this skip no ear would pass.
                if (j == ia || j == ib || j == ic) continue;
                if (InTriangle(p[j], a, b, c)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            // The triple keeps outline order. The remaining outline now runs ia to ic while this
            // triangle runs ic to ia, the opposed pair SharedEdge looks for.
            tris.push_back({ia, ib, ic});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        // A self-touching outline can leave no ear; drop its flattest corner and go on.
        if (!clipped) {
            size_t best = 0;
            float bestCross = 1e30f;
            for (size_t i = 0; i < n; ++i) {
                float c = std::fabs(Cross3(p[idx[(i + n - 1) % n]], p[idx[i]], p[idx[(i + 1) % n]]));
                if (c < bestCross) bestCross = c, best = i;
            }
            idx.erase(idx.begin() + static_cast<long>(best));
        }
    }
    if (idx.size() == 3 && Cross3(p[idx[0]], p[idx[1]], p[idx[2]]) > 1e-9f) tris.push_back(idx);
    return tris;
}

// Slightly negative turns pass, so straight corners left by a merge do not block it.
bool ConvexIndices(const Polygon& p, const std::vector<int>& poly) {
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross3(p[poly[(i + n - 1) % n]], p[poly[i]], p[poly[(i + 1) % n]]) < -1e-7f) return false;
    return true;
}

// Rotates `poly` so that it starts at vertex value `start`.
std::vector<int> StartingAt(const std::vector<int>& poly, int start) {
    // `start` must be in `poly`. {4,7,9} started at 9 becomes {9,4,7}.
    auto it = std::find(poly.begin(), poly.end(), start);
    std::vector<int> out(it, poly.end());
    out.insert(out.end(), poly.begin(), it);
    return out;
}

// Merges two CCW pieces sharing the edge a->b in `x` (b->a in `y`), or returns empty.
std::vector<int> MergeAcross(const std::vector<int>& x, const std::vector<int>& y, int a, int b) {
    // x {0,1,2} and y {0,2,3} share a=2, b=0: px is {0,1,2}, py is {2,3,0}, and adding py without
    // its ends gives {0,1,2,3}.
    std::vector<int> px = StartingAt(x, b); // b ... a
    std::vector<int> py = StartingAt(y, a); // a ... b
    std::vector<int> merged = px;
    merged.insert(merged.end(), py.begin() + 1, py.end() - 1);
    return merged;
}

// Both pieces are counter-clockwise, so a common edge runs in opposite directions. `a` and `b` are
// set only on success.
bool SharedEdge(const std::vector<int>& x, const std::vector<int>& y, int& a, int& b) {
    for (size_t i = 0; i < x.size(); ++i) {
        int u = x[i], v = x[(i + 1) % x.size()];
        for (size_t j = 0; j < y.size(); ++j)
            if (y[j] == v && y[(j + 1) % y.size()] == u) {
                a = u;
                b = v;
                return true;
            }
    }
    return false;
}

} // namespace

float PolygonTools::SignedArea(const Polygon& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) a += Vec2::Cross(p[i], p[(i + 1) % p.size()]);
    return a * 0.5f;
}

// Area-weighted mean of the triangles fanned from p[0]. Their areas are signed, so parts outside a
// concave outline cancel and either winding works.
Vec2 PolygonTools::Centroid(const Polygon& p) {
    if (p.empty()) return {};
    float area = 0;
    Vec2 c;
    Vec2 o = p[0];
    for (size_t i = 1; i + 1 < p.size(); ++i) {
        float t = Vec2::Cross(p[i] - o, p[i + 1] - o) * 0.5f;
        c += (o + p[i] + p[i + 1]) * (t / 3.0f);
        area += t;
    }
    // Points or lines have no area to divide by, so the vertex average stands in.
    if (std::fabs(area) < 1e-12f) {
        Vec2 s;
        for (Vec2 v : p) s += v;
        return s / static_cast<float>(p.size());
    }
    return c / area;
}

void PolygonTools::MakeCCW(Polygon& p) {
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
}

Polygon PolygonTools::Simplify(const Polygon& in, float weld) {
    Polygon p;
    for (Vec2 v : in)
        if (p.empty() || (v - p.back()).SqrLength() > weld * weld) p.push_back(v);
    while (p.size() > 1 && (p.front() - p.back()).SqrLength() <= weld * weld) p.pop_back();
    // Remove straight-through corners until none is left.
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            size_t n = p.size();
            Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
            float len = (c - a).Length();
            // The cross product is the length of ac times b's distance from that line, so this
            // limits the distance, not the area. The dot test keeps spikes: (0,0), (2,0), (1,0) is
            // flat but turns back.
            if (std::fabs(Cross3(a, b, c)) <= 1e-6f * std::max(len, 1e-3f) && Vec2::Dot(b - a, c - b) >= 0) {
                p.erase(p.begin() + static_cast<long>(i));
                // The point that slides into slot i is skipped in this pass; the flag brings
                // another pass to test it.
                changed = true;
            }
        }
    }
    return p;
}

bool PolygonTools::IsConvex(const Polygon& p) {
    if (p.size() < 3 || SignedArea(p) <= 0) return false;
    for (size_t i = 0; i < p.size(); ++i)
        if (Cross3(p[(i + p.size() - 1) % p.size()], p[i], p[(i + 1) % p.size()]) < -1e-7f) return false;
    return true;
}

// Expects a convex polygon and maxVertices of at least 3, since the fan step must be positive.
std::vector<Polygon> PolygonTools::SplitConvex(const Polygon& p, int maxVertices) {
    std::vector<Polygon> out;
    if (p.size() < 3) return out;
    if (static_cast<int>(p.size()) <= maxVertices) {
        out.push_back(p);
        return out;
    }
    // Fans from vertex 0; neighbouring fans share an edge, so the pieces tile the polygon.
    size_t step = static_cast<size_t>(maxVertices - 2);
    // Ten points with a limit of 8 step by 6: the pieces are 0 to 7, then 0,7,8,9, sharing edge
    // 0-7.
    for (size_t i = 1; i + 1 < p.size(); i += step) {
        Polygon piece{p[0]};
        for (size_t j = i; j <= std::min(i + step, p.size() - 1); ++j) piece.push_back(p[j]);
        if (piece.size() >= 3) out.push_back(piece);
    }
    return out;
}

std::vector<Polygon> PolygonTools::ConvexDecompose(const Polygon& input, int maxVertices) {
    Polygon p = Simplify(input);
    std::vector<Polygon> out;
    if (p.size() < 3 || std::fabs(SignedArea(p)) < 1e-9f) return out;
    MakeCCW(p);
    if (IsConvex(p)) return SplitConvex(p, maxVertices);

    std::vector<std::vector<int>> pieces = Triangulate(p);
    // Merge across shared diagonals while the union stays convex and small enough.
    bool merged = true;
    // The search restarts after each merge because the erase shifts later pieces. Every merge
    // removes one piece, so it ends.
    while (merged) {
        merged = false;
        for (size_t i = 0; i < pieces.size() && !merged; ++i)
            for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                int a, b;
                if (!SharedEdge(pieces[i], pieces[j], a, b)) continue;
                std::vector<int> m = MergeAcross(pieces[i], pieces[j], a, b);
                if (static_cast<int>(m.size()) > maxVertices || !ConvexIndices(p, m)) continue;
                pieces[i] = std::move(m);
                pieces.erase(pieces.begin() + static_cast<long>(j));
                merged = true;
            }
    }
    for (auto& piece : pieces) {
        Polygon poly;
        for (int i : piece) poly.push_back(p[i]);
        // Merging can leave straight corners, which are removed here, after the vertex limit was
        // checked.
        poly = Simplify(poly);
        if (poly.size() >= 3) out.push_back(std::move(poly));
    }
    return out;
}

// Keeps the part left of the infinite line through a and b, including points on it; a polygon
// wholly to the right gives an empty result.
Polygon PolygonTools::ClipLeft(const Polygon& p, Vec2 a, Vec2 b) {
    Polygon out;
    Vec2 d = b - a;
    auto side = [&](Vec2 v) { return Vec2::Cross(d, v - a); };
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 cur = p[i], nxt = p[(i + 1) % p.size()];
        float sc = side(cur), sn = side(nxt);
        if (sc >= 0) out.push_back(cur);
        if ((sc >= 0) != (sn >= 0)) {
            // The sides differ here, so the divisor is not zero. sc=3 and sn=-1 give t=0.75.
            float t = sc / (sc - sn);
            out.push_back(cur + (nxt - cur) * t);
        }
    }
    return out;
}

} // namespace eng
