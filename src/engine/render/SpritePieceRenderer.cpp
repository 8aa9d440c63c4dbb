/*
 * Cuts a vector picture's triangles to a convex outline and draws what is left as one mesh. Render
 * picks the picture's mesh for the drawn scale, clips it triangle by triangle in picture units and
 * keeps the result. While that source mesh and the outline stay the same, later frames go straight
 * to the draw. The object's transform and the tint are applied there, so moving or fading a piece
 * needs no new cut.
 */
#include "engine/render/SpritePieceRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/PolygonClip.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/VectorPicture.h"

namespace eng {

void SpritePieceRenderer::Render(const RenderContext& ctx) {
    const Sprite* s = sprite.Get();
    // The negated test also turns away a NaN alpha.
    if (!s || !(color.a > 0) || outline.size() < 3) return;
    const VectorPicture* picture = s->Picture();
    if (!picture) {
        Log::WarnOnce("SpritePieceRenderer.texture." + gameObject().name(), "SpritePieceRenderer on '",
                      gameObject().name(), "': its sprite is a texture, which cannot be cut; the piece is not drawn");
        return;
    }
    // Local units to picture units, the inverse of what Sprite::Draw applies.
    const float ppu = s->PixelsPerUnit();
    const Vec2 pivot{s->Pivot().x * s->Rect().w, s->Pivot().y * s->Rect().h};
    const Affine2 pictureToPixels =
        ctx.worldToPixels * transform().WorldMatrix() * Affine2{1 / ppu, 0, 0, 1 / ppu, -pivot.x / ppu, -pivot.y / ppu};
    // The longer of the two transformed axes decides, so a sprite stretched along one axis still
    // gets a mesh fine enough for that axis.
    const float scale = std::max(Vec2{pictureToPixels.a, pictureToPixels.b}.Length(),
                                 Vec2{pictureToPixels.c, pictureToPixels.d}.Length());
    const Mesh& source = picture->MeshFor(scale);
    if (&source != m_cutFrom || outline != m_cutOutline) {
        m_cutFrom = &source;
        m_cutOutline = outline;
        m_piece.Clear();
        std::vector<Vec2> window;
        // With 100 units per pixel scale and a pivot at (50, 50), the outline point (0.5, 0)
        // becomes (100, 50).
        for (Vec2 v : outline) window.push_back(v * ppu + pivot);
        for (size_t i = 0; i + 2 < source.indices.size(); i += 3) {
            const int a = source.indices[i], b = source.indices[i + 1], c = source.indices[i + 2];
            Vec2 tri[3] = {source.positions[a], source.positions[b], source.positions[c]};
            Rgba8 col[3] = {source.colors[a], source.colors[b], source.colors[c]};
            const float area = Vec2::Cross(tri[1] - tri[0], tri[2] - tri[0]);
            // A triangle without area covers nothing, and its area is the divisor of the colour
            // weights below.
            if (std::fabs(area) < 1e-12f) continue;
            // The clip wants counter-clockwise input; a picture may wind either way.
            if (area < 0) std::swap(tri[1], tri[2]), std::swap(col[1], col[2]);
            std::vector<Vec2> cut = ClipToConvex(tri, window);
            if (cut.size() < 3) continue;
            // Each corner of the cut takes the colour the triangle has there (soft edges fade).
            const float total = std::fabs(area);
            // Barycentric weights: halfway between corners 0 and 1 they are 0.5, 0.5 and 0, so
            // alphas 255 and 0 mix to 128.
            auto colourAt = [&](Vec2 p) {
                const float w1 = Vec2::Cross(p - tri[0], tri[2] - tri[0]) / total;
                const float w2 = Vec2::Cross(tri[1] - tri[0], p - tri[0]) / total;
                const float w0 = 1 - w1 - w2;
                auto mix = [&](int x, int y, int z) {
                    return static_cast<std::uint8_t>(std::clamp<long>(std::lround(w0 * x + w1 * y + w2 * z), 0, 255));
                };
                return Rgba8{mix(col[0].r, col[1].r, col[2].r), mix(col[0].g, col[1].g, col[2].g),
                             mix(col[0].b, col[1].b, col[2].b), mix(col[0].a, col[1].a, col[2].a)};
            };
            const int first = m_piece.AddVertex(cut[0], colourAt(cut[0]));
            for (size_t k = 1; k < cut.size(); ++k) m_piece.AddVertex(cut[k], colourAt(cut[k]));
            // A triangle clipped to a convex window stays convex, so a fan from its first corner
            // fills it: five corners give three triangles.
            for (size_t k = 1; k + 1 < cut.size(); ++k)
                m_piece.AddTriangle(first, first + static_cast<int>(k), first + static_cast<int>(k) + 1);
        }
    }
    if (!m_piece.Empty()) ctx.renderer.DrawMesh(m_piece, pictureToPixels, color);
}

} // namespace eng
