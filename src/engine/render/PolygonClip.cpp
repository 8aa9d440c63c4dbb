#include "engine/render/PolygonClip.h"

namespace eng {

namespace {

// Keeps the part of `in` where side(p) >= 0; `onEdge` places a crossing exactly on the edge.
template <class Side, class OnEdge>
void ClipHalf(const std::vector<Vec2>& in, std::vector<Vec2>& out, Side&& side, OnEdge&& onEdge) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        Vec2 p = in[i], q = in[(i + 1) % in.size()];
        float sp = side(p), sq = side(q);
        if (sp >= 0) out.push_back(p);
        if ((sp >= 0) != (sq >= 0)) {
            // The same crossing from either end, bit for bit, so neighbouring pieces clipped
            // apart still share their corners and leave no crack between them.
            bool fromP = p.x < q.x || (p.x == q.x && p.y < q.y);
            Vec2 from = fromP ? p : q, to = fromP ? q : p;
            float sf = fromP ? sp : sq, st = fromP ? sq : sp;
            out.push_back(onEdge(from + (to - from) * (sf / (sf - st))));
        }
    }
}

} // namespace

std::vector<Vec2> ClipToConvex(std::span<const Vec2> polygon, std::span<const Vec2> window) {
    std::vector<Vec2> out(polygon.begin(), polygon.end()), in;
    size_t n = window.size();
    for (size_t e = 0; e < n && !out.empty(); ++e) {
        Vec2 a = window[e], edge = window[(e + 1) % n] - a;
        in.swap(out);
        ClipHalf(in, out, [&](Vec2 p) { return Vec2::Cross(edge, p - a); }, [](Vec2 p) { return p; });
    }
    if (out.size() < 3) out.clear();
    return out;
}

std::vector<Vec2> ClipToRect(std::span<const Vec2> polygon, Vec2 min, Vec2 max) {
    std::vector<Vec2> out(polygon.begin(), polygon.end()), in;
    // Crossings land exactly on the rectangle's sides: pieces cut along one line meet exactly,
    // and a piece ending at the screen's edge covers its last pixels.
    for (int side = 0; side < 4 && !out.empty(); ++side) {
        in.swap(out);
        switch (side) {
        case 0: ClipHalf(in, out, [&](Vec2 p) { return p.x - min.x; }, [&](Vec2 p) { return Vec2{min.x, p.y}; }); break;
        case 1: ClipHalf(in, out, [&](Vec2 p) { return max.x - p.x; }, [&](Vec2 p) { return Vec2{max.x, p.y}; }); break;
        case 2: ClipHalf(in, out, [&](Vec2 p) { return p.y - min.y; }, [&](Vec2 p) { return Vec2{p.x, min.y}; }); break;
        default: ClipHalf(in, out, [&](Vec2 p) { return max.y - p.y; }, [&](Vec2 p) { return Vec2{p.x, max.y}; }); break;
        }
    }
    if (out.size() < 3) out.clear();
    return out;
}

} // namespace eng
