// What shattering costs the drawing: 30 glass crates drawn whole, then the same crates broken into
// their 270 pieces (each piece draws its part of the picture, cut once and kept), through the
// fitted camera at the reference resolution. Timed in turn, so a busy machine weighs on both
// alike; the "ratio:" line is the broken frame against the whole one.
#include "engine/app/EngineTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/physics/BreakableSprite.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpritePieceRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/GameTypes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr int Crates = 30;
double g_wholeMs = 0, g_brokenMs = 0;

void BM_CratesWholeAndBroken(benchmark::State& state) {
    eng::RegisterEngineTypes();
    RegisterGameTypes(); // the crate's template carries its game component
    eng::Resources::SetRoot(RICOCHET_ASSET_DIR);
    eng::Engine engine;
    auto& system = engine.AddSystem<eng::RenderSystem>(eng::Renderer::Headless());
    engine.Scenes().RegisterBuilder("Bench", [](eng::Scene&) {});
    engine.Scenes().LoadSceneNow("Bench");
    eng::GameObject* cam = eng::CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>();
    const eng::GameObject* crate = eng::Resources::LoadTemplate("Prefabs/Prop/GlassCrate");
    if (!crate) {
        state.SkipWithError("no glass crate template");
        return;
    }
    // Two scenes' worth in one: whole crates on the left, the same crates broken on the right.
    std::vector<eng::GameObject*> whole, broken;
    for (int i = 0; i < Crates; ++i) {
        const float x = -5.5f + (i % 5) * 1.1f, y = -9 + (i / 5) * 3.5f;
        whole.push_back(eng::Instantiate(*crate, {x, y, 0}, {}, nullptr));
        eng::GameObject* b = eng::Instantiate(*crate, {x + 6, y, 0}, {}, nullptr);
        broken.push_back(b);
    }
    for (eng::GameObject* b : broken) {
        auto* breakable = b->GetComponent<eng::BreakableSprite>();
        const auto* look = b->GetComponent<eng::SpriteRenderer>();
        breakable->Shatter();
        for (size_t i = 0; i < breakable->fragmentObjects().size(); ++i) {
            auto* piece = breakable->fragmentObjects()[i]->AddComponent<eng::SpritePieceRenderer>();
            piece->sprite = look->sprite;
            piece->sortingLayerName = look->sortingLayerName;
            piece->outline = breakable->fragments()[i].vertices;
        }
    }
    auto show = [](std::vector<eng::GameObject*>& objects, bool on, bool pieces) {
        for (eng::GameObject* g : objects) {
            if (!pieces) {
                g->SetActive(on);
                continue;
            }
            for (const auto& h : g->GetComponent<eng::BreakableSprite>()->fragmentObjects()) h->SetActive(on);
        }
    };
    engine.Frame(1.0f / 60); // the pieces join the scene
    system.DrawFrame();      // pictures are baked and pieces cut here
    double wholeTime = 0, brokenTime = 0;
    for (auto _ : state) {
        show(broken, false, true);
        show(whole, true, false);
        auto a = std::chrono::steady_clock::now();
        system.DrawFrame();
        auto b = std::chrono::steady_clock::now();
        show(whole, false, false);
        show(broken, true, true);
        auto c = std::chrono::steady_clock::now();
        system.DrawFrame();
        auto d = std::chrono::steady_clock::now();
        const double w = std::chrono::duration<double>(b - a).count(), k = std::chrono::duration<double>(d - c).count();
        state.SetIterationTime(w + k);
        wholeTime += w;
        brokenTime += k;
    }
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    g_wholeMs = wholeTime / n * 1e3;
    g_brokenMs = brokenTime / n * 1e3;
    state.counters["whole_ms"] = g_wholeMs;
    state.counters["broken_ms"] = g_brokenMs;
    engine.Scenes().UnloadAll();
}
BENCHMARK(BM_CratesWholeAndBroken)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_wholeMs > 0)
        std::printf("ratio: %d crates broken / whole = %.2f (%.3f ms / %.3f ms)\n", Crates, g_brokenMs / g_wholeMs, g_brokenMs,
                    g_wholeMs);
    return 0;
}
