#include "engine/ui/NineSlice.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PictureTextures.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorPicture.h"

namespace eng {
namespace {

// One axis of the map: [0, lo] keeps its length (times k), [size - hi, size] too, the band
// between stretches to fill what is left.
float MapAxis(float v, float size, float target, float lo, float hi, float k) {
    if (v <= lo) return v * k;
    if (v >= size - hi) return target - (size - v) * k;
    float band = size - lo - hi, stretched = target - (lo + hi) * k;
    return lo * k + (v - lo) * (band > 0 ? stretched / band : 0.0f);
}

float AxisScale(float target, float lo, float hi) {
    float both = lo + hi;
    return both > target && both > 0 ? std::max(0.0f, target) / both : 1.0f;
}

} // namespace

Vec2 NineSlice::CornerScale() const { return {AxisScale(target.x, left, right), AxisScale(target.y, bottom, top)}; }

Vec2 NineSlice::Map(Vec2 p) const {
    Vec2 k = CornerScale();
    return {MapAxis(p.x, source.x, target.x, left, right, k.x), MapAxis(p.y, source.y, target.y, bottom, top, k.y)};
}

void DrawSliced(Renderer& renderer, const Sprite& sprite, const Affine2& unitToPixels, const NineSlice& slice,
                Color tint) {
    if (slice.target.x <= 0 || slice.target.y <= 0) return;
    // Target units (the sprite's own, laid out at the drawn size) to target pixels.
    Affine2 toPixels = unitToPixels * Affine2::Scale({1 / slice.target.x, 1 / slice.target.y});
    if (const VectorPicture* pic = sprite.Picture()) {
        // The picture's points carried through the slice's map, rasterised once for this layout
        // and size and kept, as any picture is.
        PictureMapping layout{{slice.source.x, slice.source.y, slice.target.x, slice.target.y, slice.left, slice.bottom,
                               slice.right, slice.top},
                              slice.target,
                              [&slice](Vec2 p) { return slice.Map(p); }};
        renderer.DrawPicture(*pic, toPixels, tint, &layout);
        return;
    }
    const Texture* texture = sprite.GetTexture();
    if (!texture) return;
    PixelRect rect = sprite.Rect();
    // The three columns and rows, in source pixels from the bottom-left (y up) and where they go.
    const float sx[4] = {0, slice.left, rect.w - slice.right, rect.w};
    const float sy[4] = {0, slice.bottom, rect.h - slice.top, rect.h};
    // Each inner line from its own side, so a picture that is all border (no middle band) still
    // puts its far corners at the far edge.
    Vec2 k = slice.CornerScale();
    const float tx[4] = {0, slice.left * k.x, slice.target.x - slice.right * k.x, slice.target.x};
    const float ty[4] = {0, slice.bottom * k.y, slice.target.y - slice.top * k.y, slice.target.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            float sw = sx[col + 1] - sx[col], sh = sy[row + 1] - sy[row];
            float dw = tx[col + 1] - tx[col], dh = ty[row + 1] - ty[row];
            if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
            // Texture rows run down from the top: the source piece's top-left is at rect.h - sy.
            PixelRect source{rect.x + sx[col], rect.y + rect.h - sy[row + 1], sw, sh};
            Affine2 imageToTarget{dw / sw, 0, 0, -dh / sh, tx[col], ty[row + 1]};
            renderer.DrawTexture(*texture, source, toPixels * imageToTarget, tint);
        }
}

} // namespace eng
