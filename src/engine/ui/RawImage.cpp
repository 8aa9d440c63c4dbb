/*
 * Draws one quad showing the uvRect part of a render target, tinted by color.
 */
#include "engine/ui/RawImage.h"

namespace eng {

void RawImage::PopulateDraw(UiDrawBuilder& out) const {
    if (color.a <= 0) return;
    UiTexture tex;
    if (!texture.empty()) tex = {UiTexture::Source::RenderTarget, texture};
    out.Quad(out.rect(), uvRect, color, tex, material());
}

} // namespace eng
