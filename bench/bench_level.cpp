// Busy levels as the game plays them, against their own physics. Level 8 (three enemies on ledges,
// five pieces of terrain) is won by one ricochet that throws all three as ragdolls; the prop level,
// 50, by one bank up a shaft into the top of three explosive boxes, one a floor, whose chain of
// blasts throws its three enemies as ragdolls floor by floor. The two seconds after the shot leaves the gun are each level's busiest.
// BM_LevelFrame times those frames headless (game
// code, routines, tweens, animation, physics layer; no drawing) and, inside the same frames, the
// physics layer's fixed steps alone. BM_BareBox2DStep steps the world, taken at the moment of the
// shot, with b2World::Step alone, and BM_PhysicsLayerStep with the engine's fixed step: without the
// frames around them no enemy falls, so they time a quieter world than the frames do. A frame is
// 1/60 s and a physics step 0.02 s, so a frame holds 5/6 of a step on average.
//
// After the runs it prints "ratio:" lines: the frame over the physics layer's step of the same
// frames (the goal: at most 2), over Box2D's own step in those frames, and over the standalone
// step. Times are processor time of the benchmark's thread, but for Box2D's own account.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "levelcheck/LevelRun.h"

namespace {

// Processor time of the calling thread, in seconds: the machine is shared, and what other work takes
// of it is no cost of the frame (the game runs on this one thread).
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Clocks the physics module's fixed steps from inside the frame: it stands just before physics in
// the modules' order, so it runs first in the fixed step (the step begins) and first after it.
// It also adds up Box2D's own account of each step (b2World's profile, wall time), the part of the
// layer's step that no engine or game code can shorten.
class StepClock : public eng::EngineSystem {
public:
    double seconds = 0;
    double box2dSeconds = 0;
    long steps = 0;
    bool running = false;

private:
    void OnPhase(eng::FramePhase p) override {
        if (p == eng::FramePhase::FixedStep) {
            m_begin = ThreadSeconds();
        } else if (p == eng::FramePhase::AfterFixedStep && running) {
            seconds += ThreadSeconds() - m_begin;
            if (eng::PhysicsWorld* w = eng::PhysicsWorld::Active()) box2dSeconds += w->Box2D().GetProfile().step * 1e-3;
            ++steps;
        }
    }
    double m_begin = 0;
};

} // namespace

template <> inline constexpr int eng::kSystemOrder<StepClock> = eng::kSystemOrder<eng::PhysicsSystem> - 5;

namespace {

// A level and the checker's winning shot for it (the finger's release point, screen pixels).
struct BusyLevel {
    int level;
    eng::Vec2 finger;
};
const BusyLevel kRicochetLevel{8, {236, 636}};
const BusyLevel kPropLevel{50, {198, 425}};
constexpr int kFramesTimed = 120;
constexpr int kStepsTimed = 100; // the same two seconds of game time in physics steps

struct Results {
    double frameUs = 0, inFrameStepUs = 0, inFrameBox2DUs = 0, layerStepUs = 0, bareStepUs = 0;
};
std::map<int, Results> g_results;

std::string ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ricochet-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

// Loads the level from a fresh record and lets the shot go; the bullet is on its way on return.
std::unique_ptr<levelcheck::LevelRun> FiredLevel(const BusyLevel& busy, const std::string& dataDir) {
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    auto run = std::make_unique<levelcheck::LevelRun>(RICOCHET_ASSET_DIR, dataDir, busy.level, 8);
    if (!run->error().empty() || !run->WaitForFire(busy.finger, 5.0)) return nullptr;
    run->Move(busy.finger);
    run->Frames(3);
    run->Up();
    run->Frames(1);
    return run;
}

void BM_LevelFrame(benchmark::State& state, BusyLevel busy) {
    const std::string dir = ScratchDir();
    double frames = 0, frameSeconds = 0, stepSeconds = 0, box2dSeconds = 0;
    long steps = 0;
    for (auto _ : state) {
        auto run = FiredLevel(busy, dir);
        if (!run) {
            state.SkipWithError("the level did not reach the shot");
            break;
        }
        StepClock& clock = eng::Engine::Current().AddSystem<StepClock>();
        clock.running = true;
        double start = ThreadSeconds();
        run->Frames(kFramesTimed);
        double spent = ThreadSeconds() - start;
        state.SetIterationTime(spent / kFramesTimed);
        frames += kFramesTimed;
        frameSeconds += spent;
        stepSeconds += clock.seconds;
        box2dSeconds += clock.box2dSeconds;
        steps += clock.steps;
        // Averaged over the runs: 0 shows the shot did what the timed frames are meant to hold.
        state.counters["enemiesLeft"] = run->EnemiesLeft();
    }
    if (frames > 0 && steps > 0) {
        Results& r = g_results[busy.level];
        r.frameUs = frameSeconds / frames * 1e6;
        r.inFrameStepUs = stepSeconds / static_cast<double>(steps) * 1e6;
        r.inFrameBox2DUs = box2dSeconds / static_cast<double>(steps) * 1e6;
        state.counters["physics_step_us"] = r.inFrameStepUs;
        state.counters["box2d_step_us"] = r.inFrameBox2DUs;
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK_CAPTURE(BM_LevelFrame, ricochet_level, kRicochetLevel)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_LevelFrame, prop_level, kPropLevel)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

// Steps the world of the fired level `steps` times with `step`, timing the steps alone.
template <class Step> void TimeSteps(benchmark::State& state, const BusyLevel& busy, Step step, double& result) {
    const std::string dir = ScratchDir();
    double total = 0;
    long count = 0;
    for (auto _ : state) {
        auto run = FiredLevel(busy, dir);
        eng::PhysicsWorld* world = run ? eng::PhysicsWorld::Active() : nullptr;
        if (!world) {
            state.SkipWithError("the level did not reach the shot");
            break;
        }
        state.counters["bodies"] = world->BodyCount();
        double start = ThreadSeconds();
        for (int i = 0; i < kStepsTimed; ++i) step(*world);
        double spent = ThreadSeconds() - start;
        state.SetIterationTime(spent / kStepsTimed);
        total += spent;
        count += kStepsTimed;
    }
    if (count > 0) result = total / static_cast<double>(count) * 1e6;
    std::filesystem::remove_all(dir);
}

void BM_BareBox2DStep(benchmark::State& state, BusyLevel busy) {
    TimeSteps(
        state, busy,
        [](eng::PhysicsWorld& w) {
            w.Box2D().Step(0.02f, eng::PhysicsWorld::kVelocityIterations, eng::PhysicsWorld::kPositionIterations);
        },
        g_results[busy.level].bareStepUs);
}
BENCHMARK_CAPTURE(BM_BareBox2DStep, ricochet_level, kRicochetLevel)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_BareBox2DStep, prop_level, kPropLevel)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

// The engine's fixed step of the same world: sync, Box2D's step, write-back and the game's contact
// handlers, without the rest of the frame.
void BM_PhysicsLayerStep(benchmark::State& state, BusyLevel busy) {
    TimeSteps(state, busy, [](eng::PhysicsWorld& w) { w.FixedStep(); }, g_results[busy.level].layerStepUs);
}
BENCHMARK_CAPTURE(BM_PhysicsLayerStep, ricochet_level, kRicochetLevel)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_PhysicsLayerStep, prop_level, kPropLevel)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [level, r] : g_results) {
        if (r.frameUs > 0 && r.inFrameStepUs > 0)
            std::printf("ratio: level-%d frame / physics layer step in the same frames = %.1f us / %.1f us = %.2f (goal: at most 2)\n",
                        level, r.frameUs, r.inFrameStepUs, r.frameUs / r.inFrameStepUs);
        if (r.frameUs > 0 && r.inFrameBox2DUs > 0)
            std::printf("ratio: level-%d frame / Box2D's own step in the same frames = %.1f us / %.1f us = %.2f\n", level,
                        r.frameUs, r.inFrameBox2DUs, r.frameUs / r.inFrameBox2DUs);
        if (r.frameUs > 0 && r.layerStepUs > 0)
            std::printf("ratio: level-%d frame / standalone physics layer step = %.1f us / %.1f us = %.2f\n", level,
                        r.frameUs, r.layerStepUs, r.frameUs / r.layerStepUs);
        if (r.layerStepUs > 0 && r.bareStepUs > 0)
            std::printf("ratio: level-%d standalone physics layer step / bare Box2D step = %.2f\n", level,
                        r.layerStepUs / r.bareStepUs);
    }
    return 0;
}
