#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

namespace eng {

Affine2 SpriteRenderer::LocalToWorld() const {
    return transform().WorldMatrix() * Affine2::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
}

PixelRect SpriteRenderer::bounds() const {
    const Sprite* s = sprite.Get();
    Affine2 m = LocalToWorld();
    if (!s) return {m.tx, m.ty, 0, 0};
    PixelRect local = s->LocalBounds();
    const Vec2 corners[4] = {{local.x, local.y}, {local.Right(), local.y}, {local.Right(), local.Bottom()},
                             {local.x, local.Bottom()}};
    Vec2 lo = m.Apply(corners[0]), hi = lo;
    for (const Vec2& c : corners) {
        Vec2 p = m.Apply(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void SpriteRenderer::Render(const RenderContext& ctx) {
    const Sprite* s = sprite.Get();
    if (!s || !(color.a > 0)) return;
    s->Draw(ctx.renderer, ctx.worldToPixels * LocalToWorld(), color);
}

} // namespace eng
