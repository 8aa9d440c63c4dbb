/*
 * Turns collider outlines into Box2D shapes: each builder maps its points to body space, checks
 * them and appends the finished shapes to the caller's list. Input that is out of range or
 * degenerate adds nothing to the list. Out-of-range values also raise one flag shared by the
 * builders, which the caller reads and clears with TakeRejected after building.
 */
#include "engine/physics/ShapeBuild.h"

#include <algorithm>

#include "engine/physics/PolygonTools.h"

namespace eng {

namespace {
// Box2D welds polygon points closer than half the linear slop; stay clear of that.
constexpr float kWeld = b2_linearSlop;
bool g_rejected = false;

bool Usable(Vec2 v) {
    if (Box2DSafe(v)) return true;
    // Stays set until TakeRejected, so one bad value among several shapes is still reported.
    g_rejected = true;
    return false;
}
} // namespace

bool ShapeBuild::TakeRejected() {
    bool r = g_rejected;
    g_rejected = false;
    return r;
}

float ShapeBuild::RadiusScale(const Affine2& m) {
    float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
    return std::max(sx, sy);
}

void ShapeBuild::Circle(const Affine2& toBody, Vec2 centre, float radius, ShapeList& out) {
    float r = radius * RadiusScale(toBody);
    Vec2 c = toBody.Apply(centre);
    if (!Usable(c) || !Usable({r, 0}) || !(r > kWeld)) return;
    auto s = std::make_unique<b2CircleShape>();
    s->m_p = ToB2(c);
    s->m_radius = r;
    out.push_back(std::move(s));
}

void ShapeBuild::ConvexPolygon(const Affine2& toBody, const std::vector<Vec2>& points, ShapeList& out) {
    PolygonTools::Polygon p;
    p.reserve(points.size());
    for (Vec2 v : points) {
        Vec2 w = toBody.Apply(v);
        if (!Usable(w)) return;
        p.push_back(w);
    }
    p = PolygonTools::Simplify(p, kWeld);
    PolygonTools::MakeCCW(p);
    // The winding is already counter-clockwise, so the area is not negative and only slivers fail
    // the second test.
    if (p.size() < 3 || PolygonTools::SignedArea(p) < kWeld * kWeld) return;
    // The vertex limit keeps each piece within the fixed array below.
    for (auto& piece : PolygonTools::SplitConvex(p, b2_maxPolygonVertices)) {
        b2Vec2 v[b2_maxPolygonVertices];
        for (size_t i = 0; i < piece.size(); ++i) v[i] = ToB2(piece[i]);
        auto s = std::make_unique<b2PolygonShape>();
        s->Set(v, static_cast<int32>(piece.size()));
        out.push_back(std::move(s));
    }
}

void ShapeBuild::Edge(const Affine2& toBody, Vec2 a, Vec2 b, ShapeList& out) {
    Vec2 wa = toBody.Apply(a), wb = toBody.Apply(b);
    if (!Usable(wa) || !Usable(wb) || (wb - wa).Length() <= kWeld) return;
    auto s = std::make_unique<b2EdgeShape>();
    s->SetTwoSided(ToB2(wa), ToB2(wb));
    out.push_back(std::move(s));
}

void ShapeBuild::Chain(const Affine2& toBody, const std::vector<Vec2>& points, bool loop, ShapeList& out) {
    std::vector<Vec2> p;
    for (Vec2 v : points) {
        Vec2 w = toBody.Apply(v);
        if (!Usable(w)) return;
        // Compares with the last point kept, not the last one read, so a run of tiny steps still
        // yields a point once it has gone far enough.
        if (p.empty() || (w - p.back()).Length() > kWeld) p.push_back(w);
    }
    if (loop) {
        while (p.size() > 1 && (p.front() - p.back()).Length() <= kWeld) p.pop_back();
        if (p.size() < 3) return;
        // One-sided chains collide on the right of each segment: counter-clockwise puts that outside.
        PolygonTools::MakeCCW(p);
    } else if (toBody.Det() < 0) {
        // A mirrored open chain keeps colliding on the same side of the ground it describes.
        std::reverse(p.begin(), p.end());
    }
    // The ghost vertices need two points to take a direction from.
    if (p.size() < 2) return;
    std::vector<b2Vec2> v(p.size());
    for (size_t i = 0; i < p.size(); ++i) v[i] = ToB2(p[i]);
    auto s = std::make_unique<b2ChainShape>();
    if (loop) {
        s->CreateLoop(v.data(), static_cast<int32>(v.size()));
    } else {
        // Ghost vertices continue the end segments straight on.
        b2Vec2 prev = v[0] + (v[0] - v[1]), next = v.back() + (v.back() - v[v.size() - 2]);
        // Points (0, 0) and (1, 0) get ghosts at (-1, 0) and (2, 0).
        s->CreateChain(v.data(), static_cast<int32>(v.size()), prev, next);
    }
    out.push_back(std::move(s));
}

} // namespace eng
