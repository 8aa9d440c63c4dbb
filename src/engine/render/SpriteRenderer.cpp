/*
 * Composes the object's transform with the caller's map and hands the sprite over for drawing.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

namespace eng {

Affine2 SpriteRenderer::LocalToWorld() const {
    // The flip is applied first, in local space, so it mirrors about the pivot.
    return transform().WorldMatrix() * Affine2::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
}

void SpriteRenderer::Render(const RenderContext& ctx) {
    const Sprite* s = sprite.Get();
    if (!s || !(color.a > 0)) return;
    s->Draw(ctx.renderer, ctx.worldToPixels * LocalToWorld(), color);
}

} // namespace eng
