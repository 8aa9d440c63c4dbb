#pragma once
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/PixelRect.h"

// Shapes the game's overlays and effects are drawn with. Builders append to a Mesh in the
// caller's space (y up); draw it with Renderer::DrawMesh and the caller's map to target pixels.

namespace eng {

class Material;
class Renderer;
class RenderSystem;
class Sprite;
class Texture;

/// Covers `area` with `color` except for a disc of `radius` around `centre` (the tutorial
/// spotlight; screen pixels in the game's use). The hole may reach past the area or lie outside
/// it; a radius of 0 covers everything. Nothing is added outside `area`.
void AppendSpotlight(Mesh& mesh, const PixelRect& area, Vec2 centre, float radius, Rgba8 color);

/// A frame: the rectangle from `outerMin` to `outerMax` minus the one from `innerMin` to
/// `innerMax` (clamped inside it), as 8 vertices (outer corners, then inner corners, each from
/// the bottom-left counter-clockwise) and 8 triangles. An empty inner rectangle covers the whole.
void AppendFrame(Mesh& mesh, Vec2 outerMin, Vec2 outerMax, Vec2 innerMin, Vec2 innerMax, Rgba8 color);

/// Draws a convex piece of a sprite (a breakable sprite's fragment): `vertices` in the sprite's
/// local units, `uvs` one per vertex as fractions of the sprite's rectangle from its bottom-left
/// corner (y up). `localToPixels` maps local units to target pixels. Vector sprites are drawn
/// from the picture the render system made of them.
void DrawSpriteFragment(RenderSystem& system, const Sprite& sprite, std::span<const Vec2> vertices,
                        std::span<const Vec2> uvs, const Affine2& localToPixels, Color tint = Color::White());

/// Draws the look of `material` over an image, when it has one: for MaterialEffect::AdditiveBand a
/// slanted band of "_FlowlightColor" times "_Power", "_Lengthlitandlar" of the image's width wide
/// (0..0.5), leaning "_SkewRadio" widths over its height (0..1), swept across by "_MoveTime" (0
/// before the left edge, 1 past the right), added onto what is there and clipped to the image.
/// `imageToPixels` maps the image's unit square (0..1, y up) to target pixels.
void DrawMaterialEffect(Renderer& renderer, const Material& material, const Affine2& imageToPixels);

} // namespace eng
