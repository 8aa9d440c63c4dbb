#pragma once
// The shipped level HUD template (with the panel templates of its list) as a level scene, and a
// headless drawing of its canvas at phone size, written as a PNG for a person to look at, and
// taps on it.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "UIManagerFixture.h"
#include "engine/anim/AnimTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/level/BoxAndRateTypes.h"
#include "game/level/ChapterTypes.h"

class UIManagerTemplateFixture : public UIManagerFixture {
protected:
    void SetUp() override {
        UIManagerFixture::SetUp();
        eng::RegisterAnimTypes();
        RegisterBoxAndRateTypes();
        RegisterChapterTypes();
    }

    // The level scene `name` holding one copy of the HUD template.
    UIManager& LoadHudScene(const std::string& name) {
        eng::LogCapture log;
        const eng::GameObject* hudTemplate = eng::Resources::LoadTemplate("Prefabs/UI/UIManager");
        EXPECT_NE(hudTemplate, nullptr) << log.Text();
        LoadScene(name, [hudTemplate](eng::Scene& scene) {
            scene.AddRoot(eng::CloneTree(*hudTemplate));
            scene.AddRoot(std::make_unique<eng::GameObject>("LevelManager"))->AddComponent<gameplay::GameManager>();
        });
        eng::UiSystem::Get().SetScreenSize({720, 1280});
        RunFrames(1);
        return *eng::FindObjectOfType<UIManager>();
    }

    // A finger down and up on a point of the canvas, as a player's tap.
    void Tap(eng::Vec2 canvas) { TapCanvas(canvas); }

    void Draw(const std::string& file) {
        auto renderer = eng::Renderer::Headless(720, 1280);
        eng::SpriteCache sprites(*renderer);
        eng::TextRenderer text(*renderer);
        eng::UiSystem::Get().SetTextMeasure(
            [&](std::string_view s, int px, const std::string& face) { return text.MeasureFace(s, px, face); });
        RunFrames(1);
        eng::UiDrawList list;
        eng::UiSystem::Get().BuildDrawList(list);
        renderer->BeginFrame(eng::Color::Bytes(96, 150, 196));
        eng::UiRenderer(*renderer, sprites, text).Draw(list);
        pixels = renderer->ReadPixels();
        // Kept for a person to look at.
        renderer->SaveScreenshot((std::filesystem::temp_directory_path() / file).string());
    }
    // The colour family at a point: the kit's pictures are shaded, so a test names the family of
    // a face ("green", "orange", "gold", "red", "blue"), not one exact colour.
    static std::string Family(eng::Rgba8 c) {
        const int r = c.r, g = c.g, b = c.b;
        if (g > r + 40 && g > b + 40) return "green";
        if (b > r + 40 && b > g) return "blue";
        if (r > 180 && g < 120 && b < 120) return "red";
        if (r > 180 && g >= 170 && b < 150) return "gold";
        if (r > 180 && g >= 90 && b < 90) return "orange";
        return "other";
    }
    std::string FamilyAt(eng::Vec2 canvas) const { return Family(At(canvas)); }
    // The colour at a point of the 1080 x 1920 canvas (origin at the centre, y up).
    eng::Rgba8 At(eng::Vec2 canvas) const {
        return pixels.At(static_cast<int>(360 + canvas.x * 2 / 3), static_cast<int>(640 - canvas.y * 2 / 3));
    }

    eng::PixelBuffer pixels;
};
