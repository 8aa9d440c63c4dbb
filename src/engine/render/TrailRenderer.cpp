/*
 * Turns the recent positions of an object into a ribbon mesh, rebuilt on each render. Points that
 * are too old are dropped on update and again on render.
 */
#include "engine/render/TrailRenderer.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineStrip.h"

namespace eng {

void TrailRenderer::Clear() { m_points->clear(); }

// Points are appended in time order, so the loop can stop at the first one still young enough.
void TrailRenderer::DropOld(double now) {
    while (!m_points->empty() && now - m_points->front().time > time) m_points->pop_front();
}

void TrailRenderer::LateUpdate() {
    double now = Time::time();
    DropOld(now);
    if (!emitting) return;
    Vec2 p = transform().position().xy();
    if (m_points->empty() || Vec2::Distance(m_points->back().position, p) >= minVertexDistance)
        m_points->push_back({p, now});
}

void TrailRenderer::Render(const RenderContext& ctx) {
    double now = Time::time();
    DropOld(now);
    std::vector<StripPoint> strip;
    strip.reserve(m_points->size() + 1);
    auto add = [&](Vec2 p, double born) {
        // With time 5, a point 2 seconds old has age 0.4, so widths from 1 to 0 give 0.6 there.
        float age = time > 0 ? Clamp01(static_cast<float>((now - born) / time)) : 1.0f;
        strip.push_back({p, startWidth + (endWidth - startWidth) * age, Color::Lerp(startColor, endColor, age), age});
    };
    for (const Point& p : *m_points) add(p.position, p.time);
    // Joins the ribbon to the object even when it has moved less than minVertexDistance.
    if (emitting) add(transform().position().xy(), now);
    if (strip.size() < 2) return;
    LineStrip mesh;
    mesh.Append(strip, false);
    mesh.Transform(ctx.worldToPixels);
    mesh.Draw(ctx.renderer);
}

} // namespace eng
