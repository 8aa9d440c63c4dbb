// One headless frame of 300 sprites, half vector pictures and half PNGs, scattered, turned and
// scaled as a busy level would have them, at the reference resolution. Arg 0 draws the vector
// pictures from the textures the renderer keeps of them, as the game does; Arg 1 rasterises their
// triangles every frame, as particles do (and every picture did before the textures were kept).
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <vector>

namespace {

struct Placed {
    const eng::Sprite* sprite;
    eng::Affine2 localToWorld;
};

const std::string DataDir = (std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/data/render").string();

void BM_Frame300Sprites(benchmark::State& state) {
    const eng::SpriteDraw how = state.range(0) == 1 ? eng::SpriteDraw::Triangles : eng::SpriteDraw::Texture;
    auto renderer = eng::Renderer::Headless();
    eng::SpriteCache cache(*renderer, DataDir);
    const eng::Sprite* png = cache.Load("quadrants");
    const eng::Sprite* vectors[] = {cache.Load("badge"), cache.Load("example")};
    if (!png || !vectors[0] || !vectors[1]) {
        state.SkipWithError("test pictures missing");
        return;
    }
    // The camera fits 12.42 world units across the 720-pixel canvas.
    const float pixelsPerUnit = static_cast<float>(eng::ReferenceWidth) / 12.42f;
    const float worldHeight = static_cast<float>(eng::ReferenceHeight) / pixelsPerUnit;
    const eng::Affine2 worldToPixels = renderer->YUp() * eng::Affine2::Scale({pixelsPerUnit, pixelsPerUnit});

    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(0, 12.42f), y(0, worldHeight), angle(-180, 180), size(0.6f, 1.6f);
    std::vector<Placed> placed;
    for (int i = 0; i < 300; ++i) {
        const eng::Sprite* s = i % 2 ? png : vectors[(i / 2) % 2];
        float k = size(rng) / s->Size().x; // about a world unit across, whatever the picture
        placed.push_back({s, eng::Affine2::Translate({x(rng), y(rng)}) * eng::Affine2::Rotate(angle(rng)) *
                                 eng::Affine2::Scale({k, k})});
    }
    for (auto _ : state) {
        renderer->BeginFrame(eng::Color::Bytes(40, 44, 52));
        for (const Placed& p : placed) p.sprite->Draw(*renderer, worldToPixels * p.localToWorld, eng::Color::White(), how);
        renderer->EndFrame();
    }
    state.counters["sprites/s"] = benchmark::Counter(300.0 * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Frame300Sprites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
