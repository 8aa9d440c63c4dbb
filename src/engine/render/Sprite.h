#pragma once
#include "engine/core/Math.h"
#include "engine/render/PixelRect.h"

namespace eng {

class Renderer;
class Texture;
class VectorPicture;

/// How a vector sprite is drawn: from the texture the renderer keeps of it at the drawn size, or as
/// its triangles, for what changes size or colour every frame. Bitmap sprites are always copied.
enum class SpriteDraw { Texture, Triangles };

/// What a sprite renderer or an image draws: a rectangle of a texture, or a vector picture,
/// with a pivot and a scale from its pixels (or picture units) to world units. Points at its
/// texture or picture without owning it; whoever made the sprite keeps them alive (SpriteCache
/// does for the sprites it loads).
///
/// Local space: world units at scale 1, origin at the pivot, y up.
class Sprite {
public:
    /// Shows `rect` of `texture` (texture pixels, top-left origin); `pivot` is a fraction of
    /// the rect from its bottom-left corner; a `pixelsPerUnit` not above 0 reads as 100.
    Sprite(const Texture& texture, PixelRect rect, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    /// Shows a vector picture with the picture's own size, pivot and units.
    explicit Sprite(const VectorPicture& picture);

    /// The texture, or null for a vector sprite.
    const Texture* GetTexture() const { return m_texture; }
    /// The texture rectangle shown (texture pixels); the artboard for a vector sprite.
    PixelRect Rect() const { return m_rect; }
    /// The picture, or null for a texture sprite.
    const VectorPicture* Picture() const { return m_picture; }
    Vec2 Pivot() const { return m_pivot; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    /// Size in local units.
    Vec2 Size() const { return Vec2{m_rect.w, m_rect.h} / m_pixelsPerUnit; }
    /// The local-space rectangle covered: x, y is its bottom-left corner.
    PixelRect LocalBounds() const;

    /// Draws the sprite; `localToPixels` maps local space to target pixels (for instance
    /// renderer.YUp() * worldToScreen * objectToWorld). The tint multiplies its colours.
    void Draw(Renderer& renderer, const Affine2& localToPixels, Color tint = Color::White(),
              SpriteDraw how = SpriteDraw::Texture) const;

private:
    const Texture* m_texture = nullptr;
    const VectorPicture* m_picture = nullptr;
    PixelRect m_rect;
    Vec2 m_pivot;
    float m_pixelsPerUnit;
};

} // namespace eng
