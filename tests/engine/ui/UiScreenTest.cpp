// A small UI screen drawn headless through the renderer: an image, a text with a coloured run, a
// button and a clipped scroll list, checked pixel by pixel and written as a PNG to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "UiFixture.h"

using namespace eng;

namespace {

class UiScreenTest : public uitest::UiFixture {};

Rgba8 At(const PixelBuffer& px, Vec2 bottomLeft) {
    return px.At(static_cast<int>(bottomLeft.x), static_cast<int>(1280 - 1 - bottomLeft.y));
}

TEST_F(UiScreenTest, ImageTextButtonAndAClippedListDrawWhereTheyAre) {
    auto renderer = Renderer::Headless(720, 1280);
    SpriteCache sprites(*renderer);
    TextRenderer text(*renderer);
    UiSystem::Get().SetTextMeasure([&](std::string_view s, int px) { return text.Measure(s, px); });

    GameObject* panel = MakeImage(canvas, "Panel", {0, 0}, {900, 1400});
    panel->GetComponent<Image>()->color = Color::Bytes(30, 40, 70);
    GameObject* title = MakeRect(panel, "Title", {0, 560}, {860, 120});
    auto* t = title->AddComponent<Text>();
    t->text = "Level <color=#FFCC00>7</color> cleared";
    t->fontSize = 72;
    t->color = Color::White();
    t->alignment = TextAnchor::MiddleCenter;
    GameObject* button = MakeImage(panel, "Collect", {0, -560}, {420, 140});
    button->GetComponent<Image>()->color = Color::Bytes(40, 180, 80);
    button->AddComponent<Button>();
    GameObject* label = MakeRect(button, "Label", {0, 0}, {420, 140});
    auto* lt = label->AddComponent<Text>();
    lt->text = "Collect";
    lt->fontSize = 56;
    lt->color = Color::White();
    lt->alignment = TextAnchor::MiddleCenter;

    GameObject* viewport = MakeImage(panel, "Viewport", {0, 0}, {700, 600});
    viewport->GetComponent<Image>()->color = Color::Bytes(20, 20, 30);
    viewport->AddComponent<RectMask2D>();
    GameObject* content = MakeRect(viewport, "Content", {0, 0}, {700, 1200});
    for (int i = 0; i < 6; ++i) {
        GameObject* row = MakeImage(content, "Row" + std::to_string(i), {0, 500.0f - i * 200.0f}, {660, 160});
        row->GetComponent<Image>()->color = i % 2 ? Color::Bytes(200, 60, 60) : Color::Bytes(60, 120, 220);
    }
    auto* scroll = viewport->AddComponent<ScrollRect>();
    scroll->viewport = Handle<RectTransform>(viewport->GetComponent<RectTransform>());
    scroll->content = Handle<RectTransform>(content->GetComponent<RectTransform>());
    scroll->horizontal = false;
    RunFrames(2);

    UiDrawList list;
    UiSystem::Get().BuildDrawList(list);
    renderer->BeginFrame(Color::Black());
    UiRenderer(*renderer, sprites, text).Draw(list);
    PixelBuffer px = renderer->ReadPixels();
    // Kept for a person to look at: <temp>/ricochet-ui-screen.png.
    renderer->SaveScreenshot((std::filesystem::temp_directory_path() / "ricochet-ui-screen.png").string());

    EXPECT_EQ(At(px, Screen({-420, 0})), (Rgba8{30, 40, 70, 255})) << "panel";
    EXPECT_EQ(At(px, Screen({-150, -600})), (Rgba8{40, 180, 80, 255})) << "button";
    EXPECT_EQ(At(px, Screen({0, 100})), (Rgba8{60, 120, 220, 255})) << "a row inside the viewport";
    EXPECT_EQ(At(px, Screen({0, 500})), (Rgba8{30, 40, 70, 255})) << "the first row lies above the viewport: clipped";
    // Rows past the viewport's bottom edge are clipped away: the panel shows there.
    EXPECT_EQ(At(px, Screen({0, -400})), (Rgba8{30, 40, 70, 255})) << "a row below the viewport: clipped";
    // The coloured run of the title is drawn in its colour somewhere in the title band.
    int gold = 0, white = 0;
    for (int x = 60; x < 660; ++x)
        for (int y = 0; y < 60; ++y) {
            Rgba8 c = At(px, {float(x), Screen({0, 560}).y - 30 + y});
            gold += c.r > 230 && c.g > 180 && c.g < 230 && c.b < 60;
            white += c.r > 240 && c.g > 240 && c.b > 240;
        }
    EXPECT_GT(gold, 20);
    EXPECT_GT(white, 100);
}

} // namespace
