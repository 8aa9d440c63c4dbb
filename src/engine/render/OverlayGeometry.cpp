/*
 * Builds flat shapes from convex polygons and triangles, and draws two kinds of them directly.
 * AppendSpotlight and AppendFrame only add to the caller's mesh, so several shapes can share one
 * draw. DrawSpriteFragment and DrawMaterialEffect build temporary geometry and submit it at once.
 * The spotlight and the material band both clip convex pieces to a rectangle and pass what is left
 * to AppendFan.
 */
#include "engine/render/OverlayGeometry.h"

#include <cmath>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/PolygonClip.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Tessellation.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {
// Splits a polygon of n points into n - 2 triangles around its first point, which is right only
// for convex input. Clipping may leave fewer than 3 points; those add nothing.
void AppendFan(Mesh& mesh, const std::vector<Vec2>& polygon, Rgba8 color) {
    if (polygon.size() < 3) return;
    int base = mesh.AddVertex(polygon[0], color);
    for (size_t i = 1; i < polygon.size(); ++i) mesh.AddVertex(polygon[i], color);
    for (int k = 1; k + 1 < static_cast<int>(polygon.size()); ++k) mesh.AddTriangle(base, base + k, base + k + 1);
}
} // namespace

void AppendSpotlight(Mesh& mesh, const PixelRect& area, Vec2 centre, float radius, Rgba8 color) {
    if (area.Empty()) return;
    const Vec2 lo{area.x, area.y}, hi{area.Right(), area.Bottom()};
    // An infinite or NaN radius counts as 0, so the whole area is covered.
    radius = std::isfinite(radius) ? std::max(0.0f, radius) : 0.0f;
    if (!IsFinite(centre)) centre = {(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f};
    // A square around the hole that holds both the area and the hole; the cover is the ring
    // between the hole and that square, cut along rays from the centre, then clipped to the area.
    float reach = std::max({std::fabs(lo.x - centre.x), std::fabs(hi.x - centre.x), std::fabs(lo.y - centre.y),
                            std::fabs(hi.y - centre.y)});
    // The extra 1 keeps the square strictly outside the hole, so no piece collapses even when the
    // radius is the larger of the two.
    float half = std::max(reach, radius) + 1;
    // A multiple of 8 samples the square's corners (every 45 degrees), so each piece is convex.
    int segments = std::max(32, (CurveSegments(radius, 1) + 7) / 8 * 8);
    auto onCircle = [&](int i) {
        float t = 2 * Pi * static_cast<float>(i) / static_cast<float>(segments);
        return Vec2{std::cos(t), std::sin(t)};
    };
    for (int i = 0; i < segments; ++i) {
        Vec2 d0 = onCircle(i), d1 = onCircle(i + 1);
        // Stretches a direction until its longer component reaches `half`: (1, 0) lands mid-side,
        // (0.707, 0.707) on the corner. For a unit vector that component is at least 0.707, so the
        // division is sound.
        auto onSquare = [&](Vec2 d) { return centre + d * (half / std::max(std::fabs(d.x), std::fabs(d.y))); };
        // With radius 0 the first and last points meet at the centre and the piece is a triangle.
        const Vec2 piece[4] = {centre + d0 * radius, onSquare(d0), onSquare(d1), centre + d1 * radius};
        AppendFan(mesh, ClipToRect(piece, lo, hi), color);
    }
}

void AppendFrame(Mesh& mesh, Vec2 outerMin, Vec2 outerMax, Vec2 innerMin, Vec2 innerMax, Rgba8 color) {
    // The inner std::max keeps the upper bound from falling below the lower one, which std::clamp
    // does not allow.
    auto clampIn = [&](Vec2 p) {
        return Vec2{std::clamp(p.x, outerMin.x, std::max(outerMin.x, outerMax.x)),
                    std::clamp(p.y, outerMin.y, std::max(outerMin.y, outerMax.y))};
    };
    innerMin = clampIn(innerMin);
    innerMax = clampIn(innerMax);
    // An inverted inner rectangle shrinks to no size here instead of turning its sides over.
    innerMax = {std::max(innerMin.x, innerMax.x), std::max(innerMin.y, innerMax.y)};
    const Vec2 corners[8] = {outerMin, {outerMax.x, outerMin.y}, outerMax, {outerMin.x, outerMax.y},
                             innerMin, {innerMax.x, innerMin.y}, innerMax, {innerMin.x, innerMax.y}};
    int base = static_cast<int>(mesh.positions.size());
    for (Vec2 c : corners) mesh.AddVertex(c, color);
    // Bottom, right, top, left: two triangles between each outer edge and its inner one.
    for (int side = 0; side < 4; ++side) {
        // Inner corners lie 4 after their outer ones. The last side wraps: side 3 uses outer
        // corners 3 and 0 with inner corners 7 and 4.
        int o0 = base + side, o1 = base + (side + 1) % 4, i0 = o0 + 4, i1 = o1 + 4;
        mesh.AddTriangle(o0, o1, i1);
        mesh.AddTriangle(o0, i1, i0);
    }
}

void DrawSpriteFragment(RenderSystem& system, const Sprite& sprite, std::span<const Vec2> vertices,
                        std::span<const Vec2> uvs, const Affine2& localToPixels, Color tint) {
    if (vertices.size() < 3 || uvs.size() != vertices.size()) return;
    PixelRect rect;
    // Fills `rect` with the sprite's part of the texture; the fractions in `uvs` are then taken
    // within it.
    const Texture* texture = system.SpriteTexture(sprite, rect);
    if (!texture) return;
    std::vector<RenderVertex> verts(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
        verts[i] = {localToPixels.Apply(vertices[i]), tint, TexCoordInRect(*texture, rect, uvs[i])};
    std::vector<int> indices;
    for (int k = 1; k + 1 < static_cast<int>(vertices.size()); ++k) indices.insert(indices.end(), {0, k, k + 1});
    system.renderer().DrawGeometry(verts, indices, texture);
}

void DrawMaterialEffect(Renderer& renderer, const Material& material, const Affine2& imageToPixels) {
    if (material.effect != MaterialEffect::AdditiveBand) return;
    float width = std::clamp(material.GetFloat("_Lengthlitandlar", 0.1f), 0.0f, 0.5f);
    float skew = std::clamp(material.GetFloat("_SkewRadio", 0.2f), 0.0f, 1.0f);
    float at = Clamp01(material.GetFloat("_MoveTime", 0));
    float power = std::max(0.0f, material.GetFloat("_Power", 1));
    Color c = material.GetColor("_FlowlightColor", Color{1, 0.92f, 0.016f, 1});
    // The negated tests also stop a NaN width, which passes through std::clamp unchanged.
    if (!(width > 0) || !(power > 0)) return;
    // The band's foot runs from just left of the image (wholly outside, lean included) to just
    // right of it.
    float start = -width * 0.5f - skew, end = 1 + width * 0.5f;
    // With width 0.1 and skew 0.2 the middle of the foot runs from -0.25 to 1.05. At 0 the top
    // edge spans -0.1 to 0, just outside; at 1 the foot starts at 1.
    float mid = start + (end - start) * at;
    const Vec2 band[4] = {{mid - width * 0.5f, 0}, {mid + width * 0.5f, 0}, {mid + width * 0.5f + skew, 1},
                          {mid - width * 0.5f + skew, 1}};
    Mesh mesh;
    // Power scales red, green and blue but leaves alpha alone. Clipping happens in the unit
    // square, before the map to pixels, so it holds for a rotated image too.
    AppendFan(mesh, ClipToRect(band, {0, 0}, {1, 1}),
              Rgba8::From(Color{c.r * power, c.g * power, c.b * power, c.a}));
    renderer.DrawMeshAdditive(mesh, imageToPixels);
}

} // namespace eng
