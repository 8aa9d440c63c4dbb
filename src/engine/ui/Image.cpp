#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng {

void Image::SetFillAmount(float amount) {
    // NaN is tested first because std::clamp would pass it through.
    m_fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    RectTransform* rt = GetComponent<RectTransform>();
    std::optional<Vec2> size = sprite.empty() ? std::nullopt : UiSystem::Get().SpriteSize(sprite);
    if (!rt || !size) {
        Log::WarnOnce("ui.nativesize:" + sprite, "Image on '", gameObject().name(), "': no native size for sprite \"",
                      sprite, "\"");
        return;
    }
    // With equal anchors the parent's size drops out, so sizeDelta becomes the full size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(*size);
}

std::vector<Vec2> Image::RadialFillFan(float amount, Origin360 origin, bool clockwise) {
    static constexpr float starts[] = {-90, 0, 90, 180};
    float start = starts[static_cast<int>(origin) & 3];
    float dir = clockwise ? -1.0f : 1.0f;
    float sweep = amount * 360.0f;
    // The point of the square's edge in direction `deg` from the centre.
    auto edge = [](float deg) {
        float c = std::cos(deg * Deg2Rad), s = std::sin(deg * Deg2Rad);
        // Dividing by the larger component pushes the point onto the square: at 45 degrees both
        // are equal, giving the corner (1, 1).
        float m = std::max(std::fabs(c), std::fabs(s));
        return Vec2{0.5f + 0.5f * c / m, 0.5f + 0.5f * s / m};
    };
    std::vector<Vec2> fan = {{0.5f, 0.5f}, edge(start)};
    // Corners lie at 45 + 90k degrees; the starts never do, so every corner is strictly ahead.
    float ahead[4];
    // Degrees from the start to each corner in the fill direction; 720 keeps fmod's input
    // positive. From the bottom clockwise they are 225, 135, 45 and 315.
    for (int k = 0; k < 4; ++k) ahead[k] = std::fmod((45.0f + 90.0f * k - start) * dir + 720.0f, 360.0f);
    int order[4] = {0, 1, 2, 3};
    std::sort(order, order + 4, [&](int a, int b) { return ahead[a] < ahead[b]; });
    // A corner exactly at the sweep is left to the end point, so it isn't added twice.
    for (int k : order)
        if (ahead[k] < sweep) fan.push_back(edge(start + dir * ahead[k]));
    fan.push_back(edge(start + dir * sweep));
    return fan;
}

std::vector<Vec2> Image::RadialFillDisc(float amount, Origin360 origin, bool clockwise) {
    static constexpr float starts[] = {-90, 0, 90, 180};
    const float start = starts[static_cast<int>(origin) & 3];
    const float dir = clockwise ? -1.0f : 1.0f;
    const float sweep = std::clamp(amount, 0.0f, 1.0f) * 360.0f;
    auto rim = [](float deg) {
        return Vec2{0.5f + 0.5f * std::cos(deg * Deg2Rad), 0.5f + 0.5f * std::sin(deg * Deg2Rad)};
    };
    // A rim point every 10 degrees reads as round at a timer ring's size.
    const int steps = std::max(1, static_cast<int>(std::ceil(sweep / 10.0f)));
    std::vector<Vec2> fan = {{0.5f, 0.5f}};
    for (int i = 0; i <= steps; ++i) fan.push_back(rim(start + dir * sweep * static_cast<float>(i) / static_cast<float>(steps)));
    return fan;
}

void Image::PopulateDraw(UiDrawBuilder& out) const {
    if (color.a <= 0) return;
    UiTexture tex;
    if (!sprite.empty()) tex = {UiTexture::Source::Sprite, sprite};
    const UiRect& r = out.rect();
    float amount = type != Type::Simple ? m_fillAmount : 1.0f;
    if (amount <= 0) return;
    if (type == Type::Sliced) {
        float w = r.width * amount;
        UiRect part{fillOrigin == 1 ? r.xMax() - w : r.x, r.y, w, r.height};
        // The rectangle in canvas units is the sprite's own units at native size; a smaller
        // border scale draws the corners as if the rectangle were that much larger.
        float scale = out.pixelScale() * std::max(borderScale, 1e-3f);
        std::optional<UiSlice> slice;
        if (!sprite.empty())
            slice = UiSlice{border.left, border.bottom, border.right, border.top, scale > 0 ? 1 / scale : 1};
        out.Quad(part, {0, 0, 1, 1}, color, tex, material(), slice);
        return;
    }
    if (amount >= 1) {
        out.Quad(r, {0, 0, 1, 1}, color, tex, material());
        return;
    }
    if (fillMethod == FillMethod::Horizontal) {
        bool fromRight = fillOrigin == 1;
        float u0 = fromRight ? 1 - amount : 0;
        out.Quad({r.x + r.width * u0, r.y, r.width * amount, r.height}, {u0, 0, amount, 1}, color, tex, material());
        return;
    }
    // A sprite's radial fill uncovers its picture; a plain colour has no shape of its own, so its
    // fill is a pie of the disc the rectangle holds (a timer ring), not of the square.
    std::vector<Vec2> fan = sprite.empty()
                                ? RadialFillDisc(amount, static_cast<Origin360>(fillOrigin & 3), fillClockwise)
                                : RadialFillFan(amount, static_cast<Origin360>(fillOrigin & 3), fillClockwise);
    std::vector<UiVertex> verts;
    verts.reserve(fan.size());
    for (Vec2 p : fan) verts.push_back({{r.x + p.x * r.width, r.y + p.y * r.height}, p, color});
    std::vector<int> idx;
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    out.Mesh(std::move(verts), std::move(idx), tex, material());
}

} // namespace eng
