/*
 * Keeps a list of points and rebuilds the line's mesh from it on each Render, so changes to
 * points, widths or colours show at the next draw. Out-of-range access is harmless.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/LineStrip.h"

namespace eng {

void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vec3{};
}

void LineRenderer::Render(const RenderContext& ctx) {
    if (positions.size() < 2) return;
    std::vector<Vec2> pts;
    pts.reserve(positions.size());
    Affine2 toWorld = useWorldSpace ? Affine2{} : transform().WorldMatrix();
    for (const Vec3& p : positions) pts.push_back(toWorld.Apply(p.xy()));
    // For an open line with points at x 0, 1 and 4 the fractions are 0, 0.25 and 1, so a width
    // running from 2 to 6 is 3 at the middle point.
    std::vector<float> t = LengthFractions(pts, loop);
    std::vector<StripPoint> strip(pts.size());
    for (size_t i = 0; i < pts.size(); ++i)
        strip[i] = {pts[i], startWidth + (endWidth - startWidth) * t[i], Color::Lerp(startColor, endColor, t[i]), t[i]};
    LineStrip mesh;
    mesh.Append(strip, loop);
    // Converted to pixels only after the strip is built, because the widths are in world units and
    // must scale with the points.
    mesh.Transform(ctx.worldToPixels);
    mesh.Draw(ctx.renderer);
}

} // namespace eng
