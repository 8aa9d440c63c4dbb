#pragma once
// Shared by the tests of the drawing components: an engine with a render system on a small
// headless target of the game's shape (1:2, so the fitted camera shows 12.42 units across).
#include "RenderFixture.h"
#include "support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace render_test {

class SceneRenderTest : public testsupport::EngineFixture {
protected:
    static constexpr int kWidth = 160, kHeight = 320;
    /// Pixels per world unit with the fitted camera at z -10: 160 / 12.42.
    static constexpr float kPpu = kWidth / 12.42f;

    void SetUp() override {
        testsupport::EngineFixture::SetUp();
        eng::RegisterRenderTypes();
        system = &engine->AddSystem<eng::RenderSystem>(eng::Renderer::Headless(kWidth, kHeight));
        LoadScene("RenderTest");
    }
    void TearDown() override {
        // Sprites made here go with their textures, before the renderer.
        sprites.clear();
        textures.clear();
        testsupport::EngineFixture::TearDown();
        eng::Screen::SetSize(eng::ReferenceWidth, eng::ReferenceHeight);
    }

    /// A main camera at (x, y, -10).
    eng::Camera* AddCamera(eng::Vec2 at = {}, eng::Color clear = eng::Color::Black()) {
        eng::GameObject* go = eng::CreateObject("Main Camera");
        go->SetTag("MainCamera");
        go->transform().SetPosition({at.x, at.y, -10});
        auto* cam = go->AddComponent<eng::Camera>();
        cam->backgroundColor = clear;
        cam->FixFov();
        return cam;
    }

    /// A sprite of one colour, `units` world units square, pivot at its centre.
    const eng::Sprite* SolidSprite(eng::Rgba8 c, float units = 1) {
        eng::PixelBuffer pic{10, 10, std::vector<eng::Rgba8>(100, c)};
        textures.push_back(system->renderer().CreateTexture(pic));
        sprites.push_back(std::make_unique<eng::Sprite>(*textures.back(), eng::PixelRect{0, 0, 10, 10},
                                                        eng::Vec2{0.5f, 0.5f}, 10 / units));
        return sprites.back().get();
    }

    /// Draws a frame and reads it back.
    eng::PixelBuffer Frame() {
        RunFrames(1);
        return system->renderer().ReadPixels();
    }
    /// Pixel (column, row from the top) of a world point seen by a camera at the origin.
    static eng::Vec2 PixelOf(eng::Vec2 world, eng::Vec2 cam = {}) {
        return {kWidth * 0.5f + (world.x - cam.x) * kPpu, kHeight * 0.5f - (world.y - cam.y) * kPpu};
    }
    static eng::Rgba8 At(const eng::PixelBuffer& px, eng::Vec2 p) {
        return px.At(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    eng::RenderSystem* system = nullptr;
    std::vector<std::unique_ptr<eng::Texture>> textures;
    std::vector<std::unique_ptr<eng::Sprite>> sprites;
};

} // namespace render_test
