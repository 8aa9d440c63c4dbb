/*
 * Widens a polyline into two offset vertices per point and two triangles per segment. Append
 * filters the points, then adds to the strip's vertex and index arrays; Transform moves those
 * vertices in place, so a second call maps them again, and Draw submits them. LengthFractions
 * stands apart from the strip and measures how far along the line each point lies.
 */
#include "engine/render/LineStrip.h"

#include <cmath>

namespace eng {

namespace {
constexpr float kMiterLimit = 4;

Vec2 LeftNormal(Vec2 d) { return Vec2{-d.y, d.x}.Normalized(); }
} // namespace

void LineStrip::Append(std::span<const StripPoint> input, bool closed) {
    std::vector<StripPoint> pts;
    pts.reserve(input.size());
    for (const StripPoint& p : input)
        if (pts.empty() || !Vec2::Approximately(pts.back().position, p.position)) pts.push_back(p);
    if (closed && pts.size() > 2 && Vec2::Approximately(pts.front().position, pts.back().position)) pts.pop_back();
    size_t n = pts.size();
    if (n < 2) return;
    // Two points share one segment; as a loop it would be built there and back.
    if (closed && n < 3) closed = false;

    // New indices count from here, so strips appended earlier stay valid.
    int base = static_cast<int>(vertices.size());
    for (size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        Vec2 p = pts[i].position;
        Vec2 nIn = hasPrev ? LeftNormal(p - pts[(i + n - 1) % n].position) : Vec2{};
        Vec2 nOut = hasNext ? LeftNormal(pts[(i + 1) % n].position - p) : Vec2{};
        Vec2 offset;
        if (!hasPrev) {
            offset = nOut;
        } else if (!hasNext) {
            offset = nIn;
        } else {
            Vec2 m = (nIn + nOut).Normalized();
            float cosHalf = Vec2::Dot(m, nIn);
            if (m == Vec2{} || cosHalf < 1e-4f) {
                offset = nIn; // the line turns straight back
            } else {
                // Dividing by the cosine keeps the full width through the bend: a right angle
                // gives 1 / 0.707 = 1.41 half widths.
                offset = m * std::min(1.0f / cosHalf, kMiterLimit);
            }
        }
        float half = std::max(0.0f, pts[i].width) * 0.5f;
        vertices.push_back({p + offset * half, pts[i].color, {pts[i].u, 0}});
        vertices.push_back({p - offset * half, pts[i].color, {pts[i].u, 1}});
    }
    size_t segments = closed ? n : n - 1;
    for (size_t s = 0; s < segments; ++s) {
        int a = base + static_cast<int>(2 * s), b = base + static_cast<int>(2 * ((s + 1) % n));
        indices.insert(indices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
}

void LineStrip::Transform(const Affine2& m) {
    for (RenderVertex& v : vertices) v.position = m.Apply(v.position);
}

void LineStrip::Draw(Renderer& renderer, const Texture* texture) const {
    if (!indices.empty()) renderer.DrawGeometry(vertices, indices, texture);
}

std::vector<float> LengthFractions(std::span<const Vec2> points, bool closed) {
    std::vector<float> out(points.size(), 0.0f);
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        total += Vec2::Distance(points[i - 1], points[i]);
        out[i] = total;
    }
    // The closing edge counts in the total only: a closed unit square gives 0, 0.25, 0.5, 0.75, an
    // open one 0, 1/3, 2/3, 1.
    if (closed && points.size() > 2) total += Vec2::Distance(points.back(), points.front());
    if (total > 0)
        for (float& f : out) f /= total;
    return out;
}

} // namespace eng
