#include "engine/render/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorPicture.h"

namespace eng {

Sprite::Sprite(const Texture& texture, PixelRect rect, Vec2 pivot, float pixelsPerUnit)
    : m_texture(&texture), m_rect(rect), m_pivot(pivot), m_pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 100) {}

Sprite::Sprite(const VectorPicture& picture)
    : m_picture(&picture), m_rect{0, 0, picture.Size().x, picture.Size().y}, m_pivot(picture.Pivot()),
      m_pixelsPerUnit(picture.PixelsPerUnit()) {}

PixelRect Sprite::LocalBounds() const {
    Vec2 size = Size();
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

void Sprite::Draw(Renderer& renderer, const Affine2& localToPixels, Color tint, SpriteDraw how) const {
    float inv = 1.0f / m_pixelsPerUnit;
    float px = m_pivot.x * m_rect.w, py = m_pivot.y * m_rect.h;
    if (m_picture) {
        // Picture units are y up from the artboard's bottom-left corner, like local space.
        Affine2 toPixels = localToPixels * Affine2{inv, 0, 0, inv, -px * inv, -py * inv};
        if (how == SpriteDraw::Triangles)
            m_picture->DrawTriangles(renderer, toPixels, tint);
        else
            m_picture->Draw(renderer, toPixels, tint);
    } else {
        // Texture rows run down from the top, so y flips on the way to local space.
        Affine2 imageToLocal{inv, 0, 0, -inv, -px * inv, (m_rect.h - py) * inv};
        renderer.DrawTexture(*m_texture, m_rect, localToPixels * imageToLocal, tint);
    }
}

} // namespace eng
