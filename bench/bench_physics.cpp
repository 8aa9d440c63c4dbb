// Steps one busy world (a terrain chain, 30 boxes, 4 ragdolls of 10 limbs, a fast bullet) through the
// engine's physics layer and through bare Box2D, and reports the cost of the layer as a ratio.
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ChainCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace eng;

constexpr int kStepsPerRun = 300; // 6 s of game time: things fall, pile up, some fall asleep

// The terrain: an open chain, walls and a bumpy floor, wound so its inside collides.
std::vector<Vec2> Terrain() {
    // The points run from the top of the right wall, along the floor from x = 20 to x = -20, and
    // up the left wall, 43 in all. Box2D's chain edges collide on one side only, the right-hand
    // side of their direction, which is upwards for a floor laid right to left; reversing the
    // order would let things fall through.
    std::vector<Vec2> p{{20, 12}};
    for (int i = 0; i <= 40; ++i) {
        float x = 20 - i;
        p.push_back({x, 0.6f * std::sin(x * 0.7f)});
    }
    p.push_back({-20, 12});
    return p;
}

// Ten boxes to a row, with the row from integer division: box 13 is column 3 of row 1, at (-4.5,
// 4.5).
Vec2 BoxAt(int i) { return {-12.0f + (i % 10) * 2.5f, 3.0f + (i / 10) * 1.5f}; }

// One entry of the ragdoll plan that both worlds build from. The parent is an index into the same
// list and must come before its child, because both builders look it up among the limbs already
// made. Centre and joint are both measured from the ragdoll's origin, not from the parent, and
// size is the full width and height.
struct Limb {
    Vec2 centre, size;
    int parent;   // -1 for the torso
    Vec2 joint;   // hinge point, relative to the ragdoll's origin
    float lo, hi; // limits in degrees
};

// Torso, head, upper and lower arms, upper and lower legs: 10 limbs, 9 limited hinges.
const std::vector<Limb>& Ragdoll() {
    // Hinges sit where limbs meet: entry 3 spans x from -1.1 to -0.7, its parent, entry 2, from
    // -0.7 to -0.3, and they share the hinge at x = -0.7.
    static const std::vector<Limb> limbs = {
        {{0, 0}, {0.6f, 1.2f}, -1, {}, 0, 0},
        {{0, 0.9f}, {0.4f, 0.4f}, 0, {0, 0.6f}, -30, 30},
        {{-0.5f, 0.35f}, {0.4f, 0.15f}, 0, {-0.3f, 0.35f}, -80, 80},
        {{-0.9f, 0.35f}, {0.4f, 0.12f}, 2, {-0.7f, 0.35f}, -60, 0},
        {{0.5f, 0.35f}, {0.4f, 0.15f}, 0, {0.3f, 0.35f}, -80, 80},
        {{0.9f, 0.35f}, {0.4f, 0.12f}, 4, {0.7f, 0.35f}, 0, 60},
        {{-0.15f, -0.85f}, {0.18f, 0.5f}, 0, {-0.15f, -0.6f}, -45, 45},
        {{-0.15f, -1.35f}, {0.15f, 0.5f}, 6, {-0.15f, -1.1f}, -60, 0},
        {{0.15f, -0.85f}, {0.18f, 0.5f}, 0, {0.15f, -0.6f}, -45, 45},
        {{0.15f, -1.35f}, {0.15f, 0.5f}, 8, {0.15f, -1.1f}, 0, 60},
    };
    return limbs;
}

// The four origins are at x = -9, -3, 3 and 9, and their height of 8 puts them above the top row
// of boxes at y = 6.
Vec2 RagdollAt(int i) { return {-9.0f + i * 6.0f, 8.0f}; }

// ---- through the engine ---------------------------------------------------------------------

struct EngineWorld {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    PhysicsWorld* world = nullptr;

    // Builds the scene from components, in the same order and with the same measurements as
    // BareWorld. The scene is registered and loaded first, so that the objects created afterwards
    // have a scene to live in. A change to a shape, position or material here needs the same
    // change there, or the ratio compares different worlds.
    EngineWorld() {
        RegisterPhysicsTypes();
        engine->Scenes().RegisterBuilder("Bench", [](Scene&) {});
        engine->Scenes().LoadSceneNow("Bench");
        CreateObject("Terrain")->AddComponent<ChainCollider2D>()->SetPoints(Terrain());
        for (int i = 0; i < 30; ++i) {
            GameObject* g = CreateObject("Box");
            g->transform().SetPosition(Vec3(BoxAt(i)));
            g->AddComponent<Rigidbody2D>();
            g->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.8f});
        }
        for (int r = 0; r < 4; ++r) {
            std::vector<GameObject*> made;
            for (const Limb& l : Ragdoll()) {
                // Limbs hang under their parent limb, as in a character rig.
                GameObject* g = CreateObject("Limb", l.parent < 0 ? nullptr : made[l.parent]);
                // The limb already hangs under its parent, so its place is set in world space; as
                // a local position the parent's offset would be added again.
                g->transform().SetPosition(Vec3(RagdollAt(r) + l.centre));
                g->AddComponent<Rigidbody2D>();
                g->AddComponent<BoxCollider2D>()->SetSize(l.size);
                if (l.parent >= 0) {
                    auto* h = g->AddComponent<HingeJoint2D>();
                    h->SetConnectedBody(made[l.parent]->GetComponent<Rigidbody2D>());
                    // The plan gives the hinge from the ragdoll's origin, while the anchor is in
                    // the limb's own space. For the head, joint (0, 0.6) and centre (0, 0.9) give
                    // the anchor (0, -0.3).
                    h->SetAnchor(g->transform().InverseTransformPoint(Vec3(RagdollAt(r) + l.joint)).xy());
                    h->SetLimits(true, l.lo, l.hi);
                }
                made.push_back(g);
            }
        }
        GameObject* bullet = CreateObject("Bullet");
        bullet->transform().SetPosition({0, 1.5f, 0});
        auto* rb = bullet->AddComponent<Rigidbody2D>();
        // Without gravity or friction and with full bounce the bullet keeps moving fast. At about
        // 30 units a second it covers 0.6 units in a 0.02 s step, six times its own diameter, so
        // it needs the continuous collision that the bullet flag turns on.
        rb->SetGravityScale(0);
        rb->SetBullet(true);
        rb->SetLinearVelocity({30, 4});
        auto* c = bullet->AddComponent<CircleCollider2D>();
        c->SetRadius(0.05f);
        c->SetFriction(0);
        c->SetBounciness(1);
        world = PhysicsWorld::Active();
    }
    void Step() { world->FixedStep(); }
};

// ---- bare Box2D -----------------------------------------------------------------------------

struct BareWorld {
    b2World world{b2Vec2(0, -9.81f)};

    static b2Body* Box(b2World& w, Vec2 at, Vec2 size) {
        b2BodyDef d;
        d.type = b2_dynamicBody;
        d.position.Set(at.x, at.y);
        b2Body* b = w.CreateBody(&d);
        b2PolygonShape s;
        // Box2D takes half extents: a box 0.8 wide passes 0.4.
        s.SetAsBox(size.x / 2, size.y / 2);
        b2FixtureDef fd;
        fd.shape = &s;
        fd.density = 1;
        fd.friction = 0.4f;
        b->CreateFixture(&fd);
        return b;
    }

    // Repeats EngineWorld's scene with plain Box2D calls, taking terrain, box places and ragdoll
    // plan from the same helpers.
    BareWorld() {
        b2BodyDef gd;
        b2Body* ground = world.CreateBody(&gd);
        std::vector<b2Vec2> pts;
        for (Vec2 p : Terrain()) pts.push_back({p.x, p.y});
        b2ChainShape chain;
        // The chain needs a neighbour point beyond each end to smooth collisions there. Each is
        // the second point mirrored through the end point, so the walls carry on straight: from
        // (20, 12) and about (20, 0.59) comes about (20, 23.41).
        b2Vec2 prev = pts[0] + (pts[0] - pts[1]), next = pts.back() + (pts.back() - pts[pts.size() - 2]);
        chain.CreateChain(pts.data(), static_cast<int32>(pts.size()), prev, next);
        b2FixtureDef cf;
        cf.shape = &chain;
        cf.friction = 0.4f;
        ground->CreateFixture(&cf);
        for (int i = 0; i < 30; ++i) Box(world, BoxAt(i), {0.8f, 0.8f});
        for (int r = 0; r < 4; ++r) {
            std::vector<b2Body*> made;
            for (const Limb& l : Ragdoll()) {
                b2Body* b = Box(world, RagdollAt(r) + l.centre, l.size);
                if (l.parent >= 0) {
                    b2RevoluteJointDef j;
                    Vec2 a = RagdollAt(r) + l.joint;
                    // Initialize takes the hinge in world space and works out both local anchors
                    // and the rest angle from where the bodies are now, so both must be in place
                    // before this call.
                    j.Initialize(made[l.parent], b, {a.x, a.y});
                    j.enableLimit = true;
                    // Box2D wants radians, where the engine's hinge takes the plan's degrees: -30
                    // becomes about -0.52.
                    j.lowerAngle = l.lo * b2_pi / 180;
                    j.upperAngle = l.hi * b2_pi / 180;
                    world.CreateJoint(&j);
                }
                made.push_back(b);
            }
        }
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.bullet = true;
        bd.gravityScale = 0;
        bd.position.Set(0, 1.5f);
        bd.linearVelocity.Set(30, 4);
        b2Body* bullet = world.CreateBody(&bd);
        b2CircleShape c;
        c.m_radius = 0.05f;
        b2FixtureDef fd;
        fd.shape = &c;
        fd.density = 1;
        fd.friction = 0;
        fd.restitution = 1;
        bullet->CreateFixture(&fd);
    }
    // Step length and iteration counts must match those of the engine's fixed step for the two
    // costs to be comparable.
    void Step() { world.Step(0.02f, 8, 3); }
};

// Each iteration gets a new world, because a settled pile with sleeping bodies is cheaper to step
// than a falling one. Building and destroying it happen with the clock paused.
template <class W> void Run(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<W>();
        state.ResumeTiming();
        for (int i = 0; i < kStepsPerRun; ++i) w->Step();
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
    state.counters["steps_per_s"] =
        benchmark::Counter(static_cast<double>(kStepsPerRun) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_StepEngineLayer(benchmark::State& state) { Run<EngineWorld>(state); }
void BM_StepBareBox2D(benchmark::State& state) { Run<BareWorld>(state); }

// Both in one loop, alternating, so they see the same machine; reports layer time / bare time.
void BM_LayerOverBareRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    double ours = 0, bare = 0;
    for (auto _ : state) {
        // Building the worlds is not paused here, so the benchmark's own time includes it; the
        // counters below rest only on the clock readings around the two step loops.
        auto a = std::make_unique<EngineWorld>();
        auto b = std::make_unique<BareWorld>();
        auto t0 = Clock::now();
        for (int i = 0; i < kStepsPerRun; ++i) a->Step();
        auto t1 = Clock::now();
        for (int i = 0; i < kStepsPerRun; ++i) b->Step();
        auto t2 = Clock::now();
        ours += std::chrono::duration<double, std::micro>(t1 - t0).count();
        bare += std::chrono::duration<double, std::micro>(t2 - t1).count();
    }
    double steps = static_cast<double>(kStepsPerRun) * state.iterations();
    state.counters["layer_us_per_step"] = ours / steps;
    state.counters["bare_us_per_step"] = bare / steps;
    // Divides the summed times instead of averaging the ratios of single runs, so one short, noisy
    // run weighs little.
    state.counters["ratio"] = bare > 0 ? ours / bare : 0;
}

} // namespace

BENCHMARK(BM_StepEngineLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepBareBox2D)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayerOverBareRatio)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
