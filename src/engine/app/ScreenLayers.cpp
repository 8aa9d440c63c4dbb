/*
 * Connects the UI and the rewarded-video overlay to the renderer. Installing gives the UI system
 * its screen size and its ways to measure text and sprites, then registers two overlay callbacks.
 * Each callback fetches its current state when it is called, so nothing drawn is kept here between
 * frames.
 */
#include "engine/app/ScreenLayers.h"

#include <string>

#include "engine/core/NumberText.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextRenderer.h"
#include "engine/services/VideoAds.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

constexpr int kUiOrder = 0;
// Above the UI's order, so the modal covers the canvases.
constexpr int kVideoOrder = 1000;

PixelRect TopLeft(const Renderer& r, const ScreenRect& s) { return r.FlipY(PixelRect{s.x, s.y, s.width, s.height}); }

// Lays everything out in fractions of the view's screen size. At 500 by 1000 the title band runs
// from y 300 to 380, the countdown from 420 to 560, and the bar starts at x 75, 350 wide. The
// view's own rectangles go through TopLeft first; the others are built top-down already.
void DrawVideo(Renderer& r, TextRenderer& text, const VideoOverlayView& v) {
    r.FillRect(TopLeft(r, v.screen), Color{0.02f, 0.02f, 0.05f, 0.94f});
    float w = v.screen.width, h = v.screen.height;
    TextStyle title;
    // The cast drops the fraction: a height of 900 gives 31, not 31.5.
    title.size = static_cast<int>(h * 0.035f);
    title.alignX = TextAlignX::Center;
    title.alignY = TextAlignY::Middle;
    title.bold = true;
    text.Draw(v.title, PixelRect{0, h * 0.30f, w, h * 0.08f}, title);
    TextStyle count = title;
    count.size = static_cast<int>(h * 0.09f);
    std::string body = v.rewardEarned ? std::string("Reward earned") : NumberText::D2(v.secondsLeft);
    if (v.rewardEarned) count.size = static_cast<int>(h * 0.04f);
    text.Draw(body, PixelRect{0, h * 0.42f, w, h * 0.14f}, count);
    // Progress bar of the countdown.
    PixelRect bar{w * 0.15f, h * 0.60f, w * 0.7f, h * 0.012f};
    r.FillRect(bar, Color{1, 1, 1, 0.2f});
    // Clamped so the fill stays within the bar; progress 0.4 on a 350 wide bar fills 140.
    r.FillRect(PixelRect{bar.x, bar.y, bar.w * Clamp01(v.progress), bar.h}, Color::Bytes(255, 204, 0));
    PixelRect close = TopLeft(r, v.closeButton);
    r.FillRect(close, Color{1, 1, 1, 0.15f});
    r.DrawRect(close, Color::White(), 2);
    // The cross reaches a quarter of the button's width each way from its centre: 20 for a width
    // of 80.
    float cx = close.x + close.w / 2, cy = close.y + close.h / 2, d = close.w * 0.25f;
    r.DrawLine({cx - d, cy - d}, {cx + d, cy + d}, 4, Color::White());
    r.DrawLine({cx - d, cy + d}, {cx + d, cy - d}, 4, Color::White());
}

} // namespace

void InstallScreenLayers(RenderSystem& render, TextRenderer& text) {
    UiSystem& ui = UiSystem::Get();
    ui.SetScreenSize(render.renderer().Size());
    // The UI system keeps this reference to text, so text must live as long as the UI can still
    // measure.
    ui.SetTextMeasure([&text](std::string_view s, int px, const std::string& face) { return text.MeasureFace(s, px, face); });
    ui.SetSpriteSizeLookup([](const std::string& path) -> std::optional<Vec2> {
        const Sprite* s = RenderSystem::LoadSprite(path);
        if (!s) return std::nullopt;
        // World size times pixels per unit gives pixels: 2 units at 100 per unit are 200.
        return s->Size() * s->PixelsPerUnit();
    });
    render.AddOverlay(
        [&render, &text](Renderer& r) {
            UiDrawList list;
            UiSystem::Get().BuildDrawList(list);
            UiRenderer(r, render.Sprites(), text, [&render](const std::string& id) -> const Texture* {
                return render.TargetTexture(id);
            }).Draw(list);
        },
        kUiOrder);
    render.AddOverlay(
        [&text](Renderer& r) {
            if (!VideoAds::IsModalActive()) return;
            if (auto view = VideoAds::Get().Overlay().DrawData()) DrawVideo(r, text, *view);
        },
        kVideoOrder);
}

} // namespace eng
