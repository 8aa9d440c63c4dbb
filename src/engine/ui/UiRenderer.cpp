/*
 * Replays a UI draw list in order as calls on the renderer, choosing a path by the kind of each
 * command. The list has y up and the renderer y down, so points and rectangles go through FlipY,
 * while transforms get YUp() as their leftmost, last applied factor; using both on one shape would
 * flip it twice. Sprites and render targets are looked up by name at each draw, and a textured
 * quad whose picture is not found draws nothing.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/OverlayGeometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/NineSlice.h"

namespace eng {

namespace {

// Maps the unit square onto a quad given by its bottom-left, bottom-right and top-left corners.
Affine2 UnitToQuad(Vec2 bl, Vec2 br, Vec2 tl) {
    // The two edges from the bottom-left corner become the axes, and the fourth corner is implied,
    // so the quad must be a parallelogram. With corners (10, 20), (110, 20) and (10, 70), the
    // point (0.5, 0.5) lands on (60, 45).
    Vec2 x = br - bl, y = tl - bl;
    return {x.x, x.y, y.x, y.y, bl.x, bl.y};
}

PixelRect ToTopLeft(const Renderer& r, const UiRect& rect) {
    return r.FlipY(PixelRect{rect.xMin(), rect.yMin(), rect.width, rect.height});
}

} // namespace

UiRenderer::UiRenderer(Renderer& renderer, SpriteCache& sprites, TextRenderer& text, TargetLookup targets)
    : m_renderer(renderer), m_sprites(sprites), m_text(text), m_targets(std::move(targets)) {}

void UiRenderer::Draw(const UiDrawList& list) {
    // Counts the clips this list has open: a surplus PopClip is skipped and cannot remove a clip
    // set before the call, and clips still open at the end are popped after the loop.
    int pushed = 0;
    for (const UiDrawCommand& c : list.Commands()) {
        switch (c.kind) {
        case UiDrawCommand::Kind::Quad: DrawQuad(c); break;
        case UiDrawCommand::Kind::Mesh: DrawMesh(c); break;
        case UiDrawCommand::Kind::Text: DrawText(c); break;
        case UiDrawCommand::Kind::PushClip:
            m_renderer.PushClip(ToTopLeft(m_renderer, c.clip));
            ++pushed;
            break;
        case UiDrawCommand::Kind::PopClip:
            if (pushed > 0) {
                m_renderer.PopClip();
                --pushed;
            }
            break;
        }
    }
    while (pushed-- > 0) m_renderer.PopClip();
}

void UiRenderer::DrawQuad(const UiDrawCommand& c) {
    const auto& q = c.corners; // bottom-left, top-left, top-right, bottom-right
    // Tested before the texture, so the sprite of a spotlight is not even looked up.
    if (c.material && c.material->shader == SpotlightShader) {
        DrawSpotlight(c);
        return;
    }
    if (c.texture.source == UiTexture::Source::None) {
        // Most plain panels are upright rectangles: a fill, far cheaper than two triangles.
        bool upright = q[0].x == q[1].x && q[2].x == q[3].x && q[0].y == q[3].y && q[1].y == q[2].y;
        if (upright) {
            // Mirroring can put any corner lowest or leftmost, hence the minimum and the absolute
            // sizes.
            float x0 = std::min(q[0].x, q[2].x), y0 = std::min(q[0].y, q[2].y);
            m_renderer.FillRect(m_renderer.FlipY(PixelRect{x0, y0, std::fabs(q[2].x - q[0].x), std::fabs(q[2].y - q[0].y)}),
                                c.color);
            return;
        }
        std::vector<RenderVertex> v;
        for (Vec2 p : q) v.push_back({m_renderer.FlipY(p), c.color, {}});
        const int idx[] = {0, 1, 2, 0, 2, 3};
        m_renderer.DrawGeometry(v, idx);
        return;
    }
    if (c.slice && c.texture.source == UiTexture::Source::Sprite) {
        if (const Sprite* s = m_sprites.Load(c.texture.name)) {
            const UiSlice& u = *c.slice;
            // The layout size is in the sprite's units: a quad of 200 by 100 pixels at 0.5 units
            // per pixel is laid out as 100 by 50, so a border of 10 units covers 20 pixels. Edge
            // lengths, unlike coordinate differences, stay right under rotation.
            Vec2 target = Vec2{(q[3] - q[0]).Length(), (q[1] - q[0]).Length()} * u.unitsPerPixel;
            NineSlice slice{{s->Rect().w, s->Rect().h}, target, u.left, u.bottom, u.right, u.top};
            DrawSliced(m_renderer, *s, m_renderer.YUp() * UnitToQuad(q[0], q[3], q[1]), slice, c.color);
        }
        return;
    }
    // The quad shows the part `uv` of the picture: stretch the whole picture over the quad that
    // part would make, and clip to the quad itself.
    float uw = std::max(c.uv.width, 1e-6f), uh = std::max(c.uv.height, 1e-6f);
    Affine2 visible = UnitToQuad(q[0], q[3], q[1]);
    // With uv from 0.25 to 0.75 the scale is 2 and the offset -0.5, so 0.25 maps to 0 and 0.75 to
    // 1, and the whole picture spans -0.5 to 1.5 of the quad. The lower limit on uw and uh
    // prevents a division by zero.
    Affine2 whole = visible * Affine2{1 / uw, 0, 0, 1 / uh, -c.uv.xMin() / uw, -c.uv.yMin() / uh};
    bool cropped = c.uv.xMin() > 0 || c.uv.yMin() > 0 || c.uv.xMax() < 1 || c.uv.yMax() < 1;
    if (cropped) {
        float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
        for (Vec2 p : q) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        m_renderer.PushClip(m_renderer.FlipY(PixelRect{x0, y0, x1 - x0, y1 - y0}));
    }
    if (c.texture.source == UiTexture::Source::RenderTarget) {
        // The lookup may be empty, and calling an empty std::function throws.
        const Texture* t = m_targets ? m_targets(c.texture.name) : nullptr;
        if (t) {
            // Texture pixels have a top-left origin: unit square (0,0) is the image's bottom-left.
            Affine2 imageToUnit{1.0f / t->Width(), 0, 0, -1.0f / t->Height(), 0, 1};
            // Read from right to left: image pixels to the unit square, to the quad with y up, to
            // the renderer's pixels.
            m_renderer.DrawTexture(*t, PixelRect{0, 0, float(t->Width()), float(t->Height())},
                                   m_renderer.YUp() * whole * imageToUnit, c.color);
        }
    } else if (const Sprite* s = m_sprites.Load(c.texture.name)) {
        // Normalises the sprite's bounds to the unit square wherever its origin lies: with b.x =
        // -50 and b.w = 100, local -50 becomes 0 and 50 becomes 1.
        PixelRect b = s->LocalBounds();
        Affine2 localToUnit{1 / b.w, 0, 0, 1 / b.h, -b.x / b.w, -b.y / b.h};
        s->Draw(m_renderer, m_renderer.YUp() * whole * localToUnit, c.color);
    }
    // Stays outside the branches so the clip is popped even when no picture was found.
    if (cropped) m_renderer.PopClip();
}

void UiRenderer::DrawSpotlight(const UiDrawCommand& c) {
    const auto& q = c.corners;
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (Vec2 p : q) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    // The centre is given from the middle of the screen, so it stays put when the screen's size
    // changes under a hole placed for it.
    Vec2 middle{m_renderer.Width() / 2.0f, m_renderer.Height() / 2.0f};
    // On a 1920 by 1080 screen a "_Center" of (100, -50) gives (1060, 490), still with y up.
    Vec2 centre = middle + c.material->Get<Vec2>("_Center");
    // A missing or negative radius becomes 0.
    float radius = std::max(0.0f, c.material->Get<float>("_Silder"));
    Mesh mesh;
    AppendSpotlight(mesh, PixelRect{x0, y0, x1 - x0, y1 - y0}, centre, radius, Rgba8::From(c.color));
    // The mesh was built with y up, so the whole of it is flipped here.
    m_renderer.DrawMesh(mesh, m_renderer.YUp());
}

void UiRenderer::DrawMesh(const UiDrawCommand& c) {
    const Texture* tex = nullptr;
    // These values matter only once a texture is found; without one the mesh is drawn untextured.
    PixelRect spriteRect{0, 0, 1, 1};
    float tw = 1, th = 1;
    if (c.texture.source == UiTexture::Source::Sprite) {
        if (const Sprite* s = m_sprites.Load(c.texture.name); s && s->GetTexture()) {
            tex = s->GetTexture();
            spriteRect = s->Rect();
            tw = static_cast<float>(tex->Width());
            th = static_cast<float>(tex->Height());
        }
    }
    std::vector<RenderVertex> v;
    v.reserve(c.vertices.size());
    // Texture coordinates cover the sprite's own rectangle and are moved into the full texture,
    // with v inverted because rows count from the top. For a sprite at x 64, y 0, 32 by 32, in a
    // 128 by 128 texture, (0.5, 0) becomes (0.625, 0.25).
    for (const UiVertex& u : c.vertices) {
        // A vector picture has no texture to sample: its fill shows in the graphic's colour.
        Vec2 uv = tex ? Vec2{(spriteRect.x + u.uv.x * spriteRect.w) / tw, (spriteRect.y + (1 - u.uv.y) * spriteRect.h) / th}
                      : Vec2{};
        v.push_back({m_renderer.FlipY(u.position), u.color, uv});
    }
    m_renderer.DrawGeometry(v, c.indices, tex);
}

void UiRenderer::DrawText(const UiDrawCommand& c) {
    TextStyle style;
    style.size = c.pixelSize;
    style.color = c.color;
    // The rectangle already holds the run's final place, so the text's own alignment must not be
    // applied again.
    style.alignX = TextAlignX::Left;
    style.alignY = TextAlignY::Top;
    style.face = c.face;
    style.outline = c.outline;
    m_text.Draw(c.text, ToTopLeft(m_renderer, c.rect), style);
}

} // namespace eng
