#pragma once
#include "engine/core/Math.h"

namespace eng {

class Renderer;
class Sprite;

/// How a sliced picture is laid over a larger or smaller rectangle: the four corners keep their
/// size, the edges stretch along their length and the middle stretches both ways.
///
/// All lengths are in the sprite's own units: picture units for a vector picture, texture pixels
/// for a PNG sprite. `border` is left, bottom, right, top from the artboard's edges; `source` is
/// the artboard's size and `target` the size it is drawn at. When the target is narrower (or
/// lower) than its two borders, both borders shrink by the same factor, so the corners meet
/// without overlapping.
struct NineSlice {
    Vec2 source;
    Vec2 target;
    float left = 0, bottom = 0, right = 0, top = 0;

    /// Where a point of the artboard goes in the target (0, 0 at both bottom-left corners).
    /// Points outside the artboard (a shadow that reaches past it) follow their corner.
    Vec2 Map(Vec2 p) const;
    /// How much the corners are scaled on each axis: 1, or less when the target is too small.
    Vec2 CornerScale() const;

    bool operator==(const NineSlice&) const = default;
};

/// Draws a sprite sliced over a rectangle: `unitToPixels` maps the unit square (0, 0 the
/// bottom-left) onto the target's quad in target pixels; the slice's `target` says how large
/// that quad is in the sprite's units. A vector picture has its points carried through the slice's
/// map and is drawn from the texture the renderer keeps for that layout and size; a PNG sprite is
/// drawn as nine textured quads.
/// Main thread only.
void DrawSliced(Renderer& renderer, const Sprite& sprite, const Affine2& unitToPixels, const NineSlice& slice,
                Color tint = Color::White());

} // namespace eng
