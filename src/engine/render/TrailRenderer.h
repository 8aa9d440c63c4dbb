#pragma once
#include <deque>

#include "engine/core/Math.h"
#include "engine/render/NotCopied.h"
#include "engine/render/RendererComponent.h"

namespace eng {

/// A fading ribbon behind a moving object (a bullet's streak). After each frame's LateUpdate the
/// object's world position is added when it has moved minVertexDistance since the last point;
/// points older than `time` seconds of game time drop off. Width and colour run from the start
/// values at the object to the end values at the oldest possible point, by age.
class TrailRenderer : public RendererComponent {
public:
    /// Seconds a point lives.
    float time = 5;
    /// Least distance between points, world units.
    float minVertexDistance = 0.1f;
    float startWidth = 1;
    float endWidth = 0;
    Color startColor = Color::White();
    Color endColor = Color::White();
    /// While off, no points are added; those there still age away.
    bool emitting = true;

    /// Forgets every point (a pooled object moved elsewhere).
    void Clear();
    /// Points held, the object's own position not counted.
    int positionCount() const { return static_cast<int>(m_points->size()); }

    void Render(const RenderContext& ctx) override;

private:
    struct Point {
        Vec2 position;
        double time;
    };
    void LateUpdate() override;
    void DropOld(double now);

    NotCopied<std::deque<Point>> m_points;
};

} // namespace eng
