// Fixed cost of the frame: a headless scene of 1,000 objects, each with an updating component and a
// running routine, plus 100 tweens.
#include <benchmark/benchmark.h>

#include "engine/async/Routine.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/tween/Tween.h"

namespace {

// Each instance writes its own transform every frame, so the benchmark covers the update call and
// the transform change together.
class Spinner : public eng::Component {
public:
    float angle = 0;

private:
    void Update() override {
        // The turn follows the frame time: 90 degrees a second gives 1.5 degrees for a frame of
        // 1/60 s.
        angle += 90.0f * eng::Time::deltaTime();
        transform().SetLocalEulerAngles({0, 0, angle});
    }
};

// Never finishes by itself: it flips the scale between 1 and 1.1 on each wake-up, using the
// current x scale as its only state.
eng::Routine Pulse(eng::Component& c) {
    for (;;) {
        co_await eng::WaitForSeconds(0.25);
        c.transform().SetLocalScale(c.transform().localScale().x > 1 ? eng::Vec3{1, 1, 1} : eng::Vec3{1.1f, 1.1f, 1});
    }
}

void BM_Frame(benchmark::State& state) {
    eng::Engine engine;
    engine.Scenes().RegisterBuilder("Bench", [](eng::Scene&) {});
    engine.Scenes().LoadSceneNow("Bench");
    for (int i = 0; i < 1000; ++i) {
        std::string name = "o";
        name += std::to_string(i);
        auto* go = eng::CreateObject(name);
        // Forty columns, with the row from integer division: object 85 lands at (5, 2).
        go->transform().SetLocalPosition({float(i % 40), float(i / 40), 0});
        auto* s = go->AddComponent<Spinner>();
        eng::StartRoutine(*s, Pulse(*s));
        if (i < 100)
            eng::Tweens::LocalMoveY(*go, 5.0f, 1.0f).SetLoops(-1, eng::LoopType::Yoyo);
    }
    // One frame runs untimed, so first-frame work stays out of the measurement.
    engine.Frame(1.0f / 60);
    for (auto _ : state) engine.Frame(1.0f / 60);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
