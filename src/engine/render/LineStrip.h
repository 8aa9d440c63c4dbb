#pragma once
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace eng {

/// One point of a strip: where it is, its full width and colour there, and its texture u.
struct StripPoint {
    Vec2 position;
    float width = 1;
    Color color = Color::White();
    float u = 0;
};

/// A thick line whose width and colour change along it, as one triangle list: two corners per
/// point, offset half the point's width each side, joined with a miter at every bend (shortened
/// past 4 half widths, so a sharp turn does not spike). v is 0 on the left side, 1 on the right.
/// A closed strip joins its last point to its first. Points repeating the one before are skipped.
struct LineStrip {
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    void Append(std::span<const StripPoint> points, bool closed);
    /// Maps every vertex position through `m` (world units to target pixels).
    void Transform(const Affine2& m);
    /// Draws the strip as built; its positions must already be target pixels.
    void Draw(Renderer& renderer, const Texture* texture = nullptr) const;
};

/// Fractions 0..1 of the running length at each point (all 0 for a line of no length).
std::vector<float> LengthFractions(std::span<const Vec2> points, bool closed);

} // namespace eng
