#include "SceneRenderFixture.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

using namespace eng;
using namespace render_test;

namespace {

class ParticleSystemTest : public SceneRenderTest {
protected:
    /// An effect like a hit spark: one burst of `count` at the start, nothing after.
    ParticleSystem* Spark(int count, float lifetime, const char* name = "Spark", GameObject* parent = nullptr) {
        GameObject* go = CreateObject(name, parent, parent != nullptr); // roots wait to be lent
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->duration = 0.1f;
        ps->rateOverTime = 0;
        ps->bursts = {{0, count}};
        ps->startLifetime = {lifetime, lifetime};
        return ps;
    }
};

} // namespace

TEST_F(ParticleSystemTest, BurstSpawnsOnActivationDiesAfterItsLifetimeAndReportsFinishedOnce) {
    ParticleSystem* ps = Spark(12, 0.5f);
    int finished = 0;
    ps->AddFinishedListener([&](ParticleSystem& p) {
        ++finished;
        p.gameObject().SetActive(false); // a pool takes it back from inside the signal
    });
    EXPECT_FALSE(ps->IsAlive());
    ps->gameObject().SetActive(true); // plays on activation
    EXPECT_TRUE(ps->IsAlive());
    RunFrames(1);
    EXPECT_EQ(ps->particleCount(), 12);
    RunFrames(27); // 28 frames: 0.45 s of game time
    EXPECT_EQ(ps->particleCount(), 12);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(finished, 0);
    RunFrames(4);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(ps->gameObject().activeSelf());
    RunFrames(10);
    EXPECT_EQ(finished, 1);

    // Lent again: it replays and reports again.
    ps->gameObject().SetActive(true);
    RunFrames(40);
    EXPECT_EQ(finished, 2);

    // A copy starts afresh: its own burst, none of the original's particles or listeners.
    ps->gameObject().SetActive(true);
    RunFrames(1);
    GameObject* copy = Instantiate(ps->gameObject());
    auto* twin = copy->GetComponent<ParticleSystem>();
    EXPECT_EQ(twin->particleCount(), 0);
    EXPECT_TRUE(twin->isEmitting());
    RunFrames(40);
    EXPECT_EQ(finished, 3); // the original's own finish; the copy's does not call its listener
    EXPECT_FALSE(twin->IsAlive());
}

TEST_F(ParticleSystemTest, RateEmitsOverTheDurationAndLoopingKeepsEmitting) {
    GameObject* go = CreateObject("Smoke");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->rateOverTime = 30;
    ps->duration = 1;
    ps->startLifetime = {10, 10};
    RunFrames(30); // half a second
    EXPECT_NEAR(ps->particleCount(), 15, 1);
    RunFrames(60);
    EXPECT_EQ(ps->particleCount(), 30); // a single cycle
    EXPECT_FALSE(ps->isEmitting());

    ps->Clear();
    ps->looping = true;
    ps->bursts = {{0.5f, 5}};
    ps->rateOverTime = 0;
    ps->Play();
    RunFrames(160); // 2.67 s: cycles at 0, 1 and 2 s, each with a burst at half time
    EXPECT_EQ(ps->particleCount(), 15);
    EXPECT_TRUE(ps->isEmitting());
    ps->Stop();
    RunFrames(60);
    EXPECT_EQ(ps->particleCount(), 15); // stopped emitting, particles live on
    EXPECT_TRUE(ps->IsAlive());
    ps->maxParticles = 16;
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 16);

    // Game time stands still at time scale 0.
    ps->Play();
    Time::SetTimeScale(0);
    auto before = ps->particles();
    RunFrames(60);
    EXPECT_EQ(ps->particles().size(), before.size());
    EXPECT_EQ(ps->particles()[0].age, before[0].age);
}

TEST_F(ParticleSystemTest, ChildSystemsKeepTheEffectAliveUntilTheyFinish) {
    ParticleSystem* root = Spark(3, 0.2f, "Blast");
    ParticleSystem* smoke = Spark(3, 1.0f, "Smoke", &root->gameObject());
    int finished = 0;
    root->AddFinishedListener([&](ParticleSystem&) { ++finished; });
    root->gameObject().SetActive(true);
    RunFrames(30); // 0.5 s: the root's own particles are gone, the smoke's not
    EXPECT_FALSE(root->IsAlive(false));
    EXPECT_TRUE(root->IsAlive(true));
    EXPECT_EQ(finished, 0);
    RunFrames(40);
    EXPECT_FALSE(smoke->IsAlive());
    EXPECT_EQ(finished, 1);

    // Stop and Clear reach the children too; the finish follows at the next update.
    root->Play();
    RunFrames(2);
    EXPECT_GT(smoke->particleCount(), 0);
    root->Stop();
    root->Clear();
    EXPECT_FALSE(root->IsAlive(true));
    RunFrames(1);
    EXPECT_EQ(finished, 2);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindLocalOnesFollowTheEmitter) {
    auto make = [&](ParticleSpace space) {
        ParticleSystem* ps = Spark(1, 5);
        ps->startSpeed = {0, 0};
        ps->simulationSpace = space;
        ps->gameObject().SetActive(true);
        return ps;
    };
    ParticleSystem* world = make(ParticleSpace::World);
    ParticleSystem* local = make(ParticleSpace::Local);
    world->transform().SetPosition({1, 2, 0});
    local->transform().SetPosition({1, 2, 0});
    RunFrames(1);
    world->transform().SetPosition({4, 2, 0});
    local->transform().SetPosition({4, 2, 0});
    RunFrames(1);
    EXPECT_EQ(world->particles()[0].position, (Vec2{1, 2}));
    EXPECT_EQ(local->particles()[0].position, (Vec2{0, 0}));

    // Gravity pulls both down, and a local system's particles hang from the emitter.
    world->gravityModifier = local->gravityModifier = 1;
    RunFrames(30);
    EXPECT_LT(world->particles()[0].position.y, 2 - 1);
    EXPECT_LT(local->particles()[0].position.y, -1);
}

TEST_F(ParticleSystemTest, SeededRunsRepeatAndParticlesAreDrawnAsDiscs) {
    auto run = [&](uint64_t seed) {
        Random::Seed(seed);
        ParticleSystem* ps = Spark(20, 2);
        ps->coneAngle = 180;
        ps->startSpeed = {1, 4};
        ps->gameObject().SetActive(true);
        RunFrames(10);
        std::vector<Vec2> out;
        for (auto& p : ps->particles()) out.push_back(p.position);
        Destroy(&ps->gameObject());
        return out;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));

    AddCamera();
    ParticleSystem* dot = Spark(1, 5);
    dot->startSpeed = {0, 0};
    dot->startSize = {2, 2};
    dot->startColor = dot->endColor = Color::Bytes(255, 0, 0);
    dot->transform().SetPosition({-2, 3, 0});
    dot->gameObject().SetActive(true);
    PixelBuffer px = Frame();
    EXPECT_EQ(At(px, PixelOf({-2, 3})), Red);
    EXPECT_EQ(At(px, PixelOf({-2.6f, 3.6f})), Red);  // inside the disc of radius 1
    EXPECT_EQ(At(px, PixelOf({-2.8f, 3.8f})), Black); // outside it, inside its square
}
