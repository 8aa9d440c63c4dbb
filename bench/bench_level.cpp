// A busy level as the game plays it, against Box2D alone on the same world. Level 8 (three enemies
// on ledges, five pieces of terrain) is won by one ricochet that throws all three as ragdolls; the
// two seconds after the shot leaves the gun are the game's busiest. BM_LevelFrame times those
// frames headless (game code, routines, tweens, animation, physics layer; no drawing);
// BM_BareBox2DStep steps the same world, taken at the same moment, with b2World::Step alone, and
// BM_PhysicsLayerStep with the engine's fixed step. A frame is 1/60 s and a physics step 0.02 s, so
// a frame holds 5/6 of a step on average.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/physics/PhysicsWorld.h"
#include "levelcheck/LevelRun.h"

namespace {

constexpr int kLevel = 8;
const eng::Vec2 kWinningFinger{236, 636}; // the checker's one-bullet shot, screen pixels
constexpr int kFramesTimed = 120;
constexpr int kStepsTimed = 100; // the same two seconds of game time in physics steps

std::string ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ricochet-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

// Loads the level from a fresh record and lets the shot go; the bullet is on its way on return.
std::unique_ptr<levelcheck::LevelRun> FiredLevel(const std::string& dataDir) {
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    auto run = std::make_unique<levelcheck::LevelRun>(RICOCHET_ASSET_DIR, dataDir, kLevel, 8);
    if (!run->error().empty() || !run->WaitForFire(kWinningFinger, 5.0)) return nullptr;
    run->Move(kWinningFinger);
    run->Frames(3);
    run->Up();
    run->Frames(1);
    return run;
}

void BM_LevelFrame(benchmark::State& state) {
    const std::string dir = ScratchDir();
    for (auto _ : state) {
        auto run = FiredLevel(dir);
        if (!run) {
            state.SkipWithError("level 8 did not reach the shot");
            break;
        }
        auto start = std::chrono::steady_clock::now();
        run->Frames(kFramesTimed);
        std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count() / kFramesTimed);
        // Averaged over the runs: 0 shows the shot did what the timed frames are meant to hold.
        state.counters["enemiesLeft"] = run->EnemiesLeft();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LevelFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

// Steps the world of the fired level `steps` times with `step`, timing the steps alone.
template <class Step> void TimeSteps(benchmark::State& state, Step step) {
    const std::string dir = ScratchDir();
    for (auto _ : state) {
        auto run = FiredLevel(dir);
        eng::PhysicsWorld* world = run ? eng::PhysicsWorld::Active() : nullptr;
        if (!world) {
            state.SkipWithError("level 8 did not reach the shot");
            break;
        }
        state.counters["bodies"] = world->BodyCount();
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kStepsTimed; ++i) step(*world);
        std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count() / kStepsTimed);
    }
    std::filesystem::remove_all(dir);
}

void BM_BareBox2DStep(benchmark::State& state) {
    TimeSteps(state, [](eng::PhysicsWorld& w) {
        w.Box2D().Step(0.02f, eng::PhysicsWorld::kVelocityIterations, eng::PhysicsWorld::kPositionIterations);
    });
}
BENCHMARK(BM_BareBox2DStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

// The engine's fixed step of the same world: sync, Box2D's step, write-back and the game's contact
// handlers, without the rest of the frame.
void BM_PhysicsLayerStep(benchmark::State& state) {
    TimeSteps(state, [](eng::PhysicsWorld& w) { w.FixedStep(); });
}
BENCHMARK(BM_PhysicsLayerStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
