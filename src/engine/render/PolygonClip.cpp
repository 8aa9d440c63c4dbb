#include "engine/render/PolygonClip.h"

namespace eng {

std::vector<Vec2> ClipToConvex(std::span<const Vec2> polygon, std::span<const Vec2> window) {
    std::vector<Vec2> out(polygon.begin(), polygon.end()), in;
    size_t n = window.size();
    for (size_t e = 0; e < n && !out.empty(); ++e) {
        Vec2 a = window[e], b = window[(e + 1) % n];
        Vec2 edge = b - a;
        auto side = [&](Vec2 p) { return Vec2::Cross(edge, p - a); }; // >= 0: inside (left of a->b)
        in.swap(out);
        out.clear();
        for (size_t i = 0; i < in.size(); ++i) {
            Vec2 p = in[i], q = in[(i + 1) % in.size()];
            float sp = side(p), sq = side(q);
            if (sp >= 0) out.push_back(p);
            if ((sp >= 0) != (sq >= 0)) out.push_back(p + (q - p) * (sp / (sp - sq)));
        }
    }
    if (out.size() < 3) out.clear();
    return out;
}

std::vector<Vec2> ClipToRect(std::span<const Vec2> polygon, Vec2 min, Vec2 max) {
    const Vec2 window[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    return ClipToConvex(polygon, window);
}

} // namespace eng
