#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RendererComponent.h"

namespace eng {

/// A thick line through a list of points (the aim line, the grenade arc): its width and colour
/// run from the start values at the first point to the end values at the last, by length.
/// Points are world positions, or the object's local ones when useWorldSpace is off; z is not
/// drawn.
class LineRenderer : public RendererComponent {
public:
    bool useWorldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;
    /// Full widths in world units.
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();
    std::vector<Vec3> positions;

    int positionCount() const { return static_cast<int>(positions.size()); }
    /// Grows (new points at the origin) or shrinks the point list.
    void SetPositionCount(int count);
    /// Sets point `index`; an index out of range is ignored.
    void SetPosition(int index, Vec3 position);
    /// Point `index`, or the origin out of range.
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }

    void Render(const RenderContext& ctx) override;
};

} // namespace eng
