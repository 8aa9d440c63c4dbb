// Fixed cost of the frame: a headless scene of 1,000 objects, each with an updating component and a
// running routine, plus 100 tweens.
//
// After the run it prints a "ratio:" line: the frame before the engine core kept its world poses,
// active states and hook lists (BM_Frame on commit 1d9d0b6, measured on the studio's build machine;
// RICOCHET_FRAME_BEFORE_US gives another machine's figure) over the frame now, both in processor time of the benchmark's thread. The goal: at least 4.
#include <cstdio>
#include <cstdlib>
#include <ctime>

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

constexpr double kBeforeMicroseconds = 33.2;
double g_frameUs = 0;

double ThreadMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

void BM_Frame(benchmark::State& state) {
    eng::Engine engine;
    engine.Scenes().RegisterBuilder("Bench", [](eng::Scene&) {});
    engine.Scenes().LoadSceneNow("Bench");
    for (int i = 0; i < 1000; ++i) {
        std::string name = "o";
        name += std::to_string(i);
        auto* go = eng::CreateObject(name);
        go->transform().SetLocalPosition({float(i % 40), float(i / 40), 0});
        auto* s = go->AddComponent<Spinner>();
        eng::StartRoutine(*s, Pulse(*s));
        if (i < 100)
            eng::Tweens::LocalMoveY(*go, 5.0f, 1.0f).SetLoops(-1, eng::LoopType::Yoyo);
    }
    engine.Frame(1.0f / 60);
    // Processor time of this thread, not the wall clock: the machine is shared, and what other work
    // takes of it is no cost of the frame.
    double start = ThreadMicroseconds();
    for (auto _ : state) engine.Frame(1.0f / 60);
    if (state.iterations() > 0) g_frameUs = (ThreadMicroseconds() - start) / static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    double before = kBeforeMicroseconds;
    if (const char* v = std::getenv("RICOCHET_FRAME_BEFORE_US")) before = std::atof(v);
    if (g_frameUs > 0 && before > 0)
        std::printf("ratio: 1,000-object frame, before / now = %.1f us / %.1f us = %.2f (goal: at least 4)\n", before,
                    g_frameUs, before / g_frameUs);
    return 0;
}
