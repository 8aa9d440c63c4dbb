// Frames drawn through the render system, as the game draws them: 300 sprite renderers sorted
// by layer and order and drawn through the fitted camera, and the RenderCheck scene (terrain with
// tiled materials, sprites, a translucent line, particles), at the reference resolution.
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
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

} // namespace

BENCHMARK_MAIN();
