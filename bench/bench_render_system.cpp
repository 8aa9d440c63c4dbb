// Frames drawn through the render system, as the game draws them: 300 sprite renderers sorted
// by layer and order and drawn through the fitted camera, the RenderCheck scene (terrain with
// tiled materials, sprites, a translucent line, particles), and level 1 as the game shows it (the
// world, the HUD and, for a new player, the tutorial's mask), at the reference resolution. The
// level frame and the main menu's (alone, and under the gun detail panel with its live preview) are
// timed side by side with one full-screen blended texture copy, the cheapest thing that covers the
// screen, and the ratio of the two is printed.
#include "engine/app/EngineTypes.h"
#include "engine/app/ScreenLayers.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/PanelManager.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/SaveManagerCom.h"
#include "game/foundation/SaveStore.h"
#include "game/level/GameTypes.h"
#include "game/menu/MenuTypes.h"
#include "HeadlessGame.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>

namespace {

// Climbs from this source file to its folder and then to the project root, so the pictures are
// found whatever the working directory.
const std::string DataDir = (std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/data/render").string();

// Times the drawing alone: the scene is built once and stays still, and the loop calls DrawFrame
// without running engine frames.
void BM_System300SpriteRenderers(benchmark::State& state) {
    eng::RegisterRenderTypes();
    eng::Engine engine;
    auto& system = engine.AddSystem<eng::RenderSystem>(eng::Renderer::Headless());
    engine.Scenes().RegisterBuilder("Bench", [](eng::Scene&) {});
    engine.Scenes().LoadSceneNow("Bench");
    eng::GameObject* cam = eng::CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>();

    // Declared after the engine, so it is destroyed before the engine and the renderer it refers
    // to.
    eng::SpriteCache cache(system.renderer(), DataDir);
    const eng::Sprite* pictures[] = {cache.Load("quadrants"), cache.Load("badge"), cache.Load("example")};
    // A fixed seed gives every run the same scatter, so results can be compared.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-6.2f, 6.2f), y(-11, 11), angle(-180, 180), size(0.6f, 1.6f);
    std::uniform_int_distribution<int> order(-5, 5), layer(0, 2);
    const char* layers[] = {"Background", "Default", "Foreground"};
    for (int i = 0; i < 300; ++i) {
        const eng::Sprite* s = pictures[i % 3];
        eng::GameObject* go = eng::CreateObject("Sprite");
        // Scales by the picture's own width: one 2 units wide with a drawn size of 1 gets 0.5, so
        // all pictures cover similar areas.
        float k = size(rng) / s->Size().x;
        go->transform().SetPosition({x(rng), y(rng), 0});
        go->transform().SetLocalEulerAngles({0, 0, angle(rng)});
        go->transform().SetLocalScale({k, k, 1});
        auto* r = go->AddComponent<eng::SpriteRenderer>();
        r->sprite = s;
        r->sortingOrder = order(rng);
        r->sortingLayerName = layers[layer(rng)];
    }
    for (auto _ : state) system.DrawFrame();
    state.counters["sprites/s"] = benchmark::Counter(300.0 * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate);
    // The sprite renderers point at pictures from the cache, which goes away before the engine
    // does, so the scene is unloaded while the cache still exists.
    engine.Scenes().UnloadAll();
}
BENCHMARK(BM_System300SpriteRenderers)->Unit(benchmark::kMillisecond);

void BM_RenderCheckFrame(benchmark::State& state) {
    eng::RegisterRenderTypes();
    // Seeded before the scene loads, so its random draws start from the same state in each run.
    eng::Random::Seed(1);
    eng::Engine engine;
    engine.AddSystem<eng::RenderSystem>(eng::Renderer::Headless());
    if (!engine.Scenes().LoadSceneNow("RenderCheck")) {
        state.SkipWithError("RenderCheck scene missing");
        return;
    }
    for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 60); // the fountain fills up
    // Runs whole engine frames, so the scene's updates are timed along with its drawing.
    for (auto _ : state) engine.Frame(1.0f / 60);
    engine.Scenes().UnloadAll();
}
BENCHMARK(BM_RenderCheckFrame)->Unit(benchmark::kMillisecond);

// A shipped scene from a fresh record, as the app would show it after 200 frames: `beforeLoad`
// dresses the record (and the start-up scene's services), `afterLoad` opens what is measured. The
// drawn frame is timed side by side with one full-screen blended copy.
void MeasureDrawnFrame(benchmark::State& state, const std::string& scene, const std::function<void()>& beforeLoad,
                       const std::function<void()>& afterLoad) {
    const std::string dir = benchgame::PrepareHeadlessGame();
    {
        auto renderer = eng::Renderer::Headless();
        eng::TextRenderer text(*renderer);
        eng::Engine engine;
        auto& system = engine.AddSystem<eng::RenderSystem>(*renderer);
        eng::InstallScreenLayers(system, text);
        system.SetFrameDrawing(false);
        // The shared game state the start-up scene leaves behind.
        engine.Scenes().RegisterBuilder("BenchStart", [](eng::Scene&) {
            eng::GameObject* shared = eng::CreateObject("GameManager2");
            shared->AddComponent<SaveManagerCom>();
            shared->AddComponent<GameManager2>();
        });
        engine.Scenes().LoadSceneNow("BenchStart");
        beforeLoad();
        if (!engine.Scenes().LoadSceneNow(scene)) {
            state.SkipWithError("the scene did not load");
        } else {
            // Past the hero's entrance and the HUD's first moves.
            for (int i = 0; i < 200; ++i) engine.Frame(1.0f / 60);
            afterLoad();
            for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60);
            system.DrawFrame(); // what is drawn once and kept is made here

            // A full-screen opaque picture, copied with blending on (what the frame is measured by).
            eng::PixelBuffer pixels;
            pixels.width = eng::ReferenceWidth;
            pixels.height = eng::ReferenceHeight;
            pixels.pixels.assign(static_cast<size_t>(pixels.width) * pixels.height, eng::Rgba8{90, 140, 200, 255});
            auto full = renderer->CreateTexture(pixels);
            const eng::PixelRect screen{0, 0, static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
            // Timed in turn, so a busy machine weighs on both alike.
            double frames = 0, copies = 0;
            for (auto _ : state) {
                auto start = std::chrono::steady_clock::now();
                system.DrawFrame();
                auto drawn = std::chrono::steady_clock::now();
                renderer->DrawTexture(*full, screen, screen);
                SDL_RenderFlush(renderer->Native());
                auto copied = std::chrono::steady_clock::now();
                double spent = std::chrono::duration<double>(drawn - start).count();
                state.SetIterationTime(spent);
                frames += spent;
                copies += std::chrono::duration<double>(copied - drawn).count();
            }
            double n = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
            double frame = frames / n, copy = copies / n;
            state.counters["copy_ms"] = copy * 1e3;
            state.counters["frame_ms"] = frame * 1e3;
            state.counters["frame/copy"] = frame / copy;
            full.reset();
        }
        engine.Quit();
        engine.Scenes().UnloadAll();
    }
    eng::AudioSystem::Install(nullptr);
    SaveStore::Install(nullptr);
    std::filesystem::remove_all(dir);
}

// Level 1; Arg 1: a new player's first game (the tutorial's dimmed mask over the level), Arg 0: a
// player past it.
void BM_Level1Frame(benchmark::State& state) {
    const bool firstGame = state.range(0) == 1;
    MeasureDrawnFrame(state, "1", [firstGame] { SaveDataCom::Instance().FirstGame = !firstGame; }, [] {});
}
BENCHMARK(BM_Level1Frame)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The main menu of a returning player; Arg 1 with the gun detail panel open over it, its preview
// stage drawn into the panel's picture.
void BM_MainMenuFrame(benchmark::State& state) {
    const bool detail = state.range(0) == 1;
    MeasureDrawnFrame(
        state, "Main",
        [] {
            SaveDataCom::Instance().FirstGame = true;
            // The login reward's hero granted already: nothing opens over the menu by itself.
            SaveDataCom::Instance().SignLoginRewardDay = 4;
        },
        [detail] {
            if (!detail) return;
            // The panel stack the start-up scene keeps for the run.
            PanelManager* panels = PanelManager::Instance();
            if (!panels) panels = eng::CreateObject("PanelManager")->AddComponent<PanelManager>();
            GameManager2::Instance()->selectGunIdToMessage = 5;
            panels->PushPanel(ComPanelType::GunMessagePanel);
        });
}
BENCHMARK(BM_MainMenuFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
