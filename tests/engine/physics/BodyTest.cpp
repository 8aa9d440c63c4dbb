/*
 * Checks how poses, velocities and forces pass between transforms, Rigidbody2D components and the
 * Box2D world over fixed steps. A test builds objects with the fixture's helpers, changes them
 * from code, runs Steps, then reads back the transform, the rigidbody or a physics query. Data
 * flows both ways: code moves of a transform must reach the body before a step, and simulated
 * motion must come back to the transform after it. The expected numbers rest on a step of 0.02 s,
 * so a speed of 10 covers 0.2 units per step. Later tests cover bad input, persistent objects and
 * the reset of the world on a scene load.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics/Physics2D.h"

namespace physicstest {
namespace {

using namespace eng;

class BodyTest : public PhysicsFixture {};

// At speed 30 the bullet covers 0.6 units a step, twelve times the wall's 0.05 thickness, so
// checking end positions alone could miss the wall entirely.
TEST_F(BodyTest, FastBulletBouncesOffAThinWallWithoutPassingThrough) {
    Box("Wall", {3, 0}, {0.05f, 4}, true, RigidbodyType2D::Static);
    GameObject* bullet = Ball("Bullet", {0, 0}, 0.05f);
    auto* rb = bullet->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetBullet(true);
    auto* shape = bullet->GetComponent<CircleCollider2D>();
    shape->SetFriction(0);
    // With no friction or bounce from the solver, the return speed can come only from the hook
    // below.
    shape->SetBounciness(0);
    Vec2 dir{1, 0};
    const float power = 30;
    rb->SetLinearVelocity(dir * power);
    int bounces = 0;
    bullet->AddComponent<ContactLog>()->onContact = [&](ContactLog&, const ContactRecord& r) {
        if (r.hook != "CollisionEnter") return;
        ++bounces;
        // Reflects the remembered direction, not the body's velocity, which the collision has
        // already changed by the time the hook runs: (1, 0) against a normal along x gives (-1,
        // 0).
        dir = Vec2::Reflect(dir, r.collision.normal);
        rb->SetLinearVelocity(dir * power); // takes effect at the next step
    };
    float maxX = -1;
    for (int i = 0; i < 20; ++i) {
        Steps(1);
        // The furthest point is sampled after every step, because the final position alone would
        // not show a brief entry into the wall.
        maxX = std::max(maxX, bullet->transform().position().x);
    }
    EXPECT_EQ(bounces, 1);
    // The wall's near face is at 3 - 0.05 / 2 = 2.975, and the bullet's centre must stay short of
    // it.
    EXPECT_LT(maxX, 3 - 0.025f) << "the bullet went into or through the wall";
    EXPECT_NEAR(rb->linearVelocity().x, -power, 1e-3f);
    EXPECT_NEAR(rb->linearVelocity().y, 0, 1e-3f);
    EXPECT_LT(bullet->transform().position().x, 0);
}

TEST_F(BodyTest, ForceActsForExactlyOneStep) {
    GameObject* g = Box("Crate", {0, 0}, {1, 1});
    auto* rb = g->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetMass(2);
    rb->AddForce({10, 0}); // before the body exists: kept for its first step
    Steps(1);
    EXPECT_NEAR(rb->mass(), 2, 1e-5f);
    // Force over mass times the step: 10 / 2 * 0.02 = 0.1. The mass was also set before the body
    // existed, so this fails too if that value is lost.
    EXPECT_NEAR(rb->linearVelocity().x, 10 / 2.0f * 0.02f, 1e-5f);
    // Three more steps must add nothing; a force left in place would bring the speed to 0.4.
    Steps(3);
    EXPECT_NEAR(rb->linearVelocity().x, 0.1f, 1e-5f);
    rb->AddForce({-10, 0});
    // Two steps, so that an opposite force applied twice would show as -0.1 instead of 0.
    Steps(2);
    EXPECT_NEAR(rb->linearVelocity().x, 0, 1e-5f);
}

TEST_F(BodyTest, MovingBodiesWriteBackUnderTheirCurrentParent) {
    // A turned, scaled and mirrored parent: the child's world pose follows its body exactly.
    GameObject* parent = Object("Parent", {5, 1});
    // The half turn about y mirrors the parent in the plane, so a world rotation has to change
    // sense when it is written back as a local one.
    parent->transform().SetLocalEulerAngles({0, 180, 30});
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = Object("Child", {0, 0}, parent);
    child->transform().SetLocalPosition({1, 0, 0});
    auto* rb = child->AddComponent<Rigidbody2D>();
    child->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    rb->SetAngularVelocity(90);
    float startY = child->transform().position().y;
    Steps(10);
    Vec2 world = child->transform().position().xy();
    EXPECT_NEAR(world.x, rb->position().x, 1e-4f);
    EXPECT_NEAR(world.y, rb->position().y, 1e-4f);
    Affine2 w = child->transform().WorldMatrix();
    // The angle of the world matrix's x axis is compared with the body's rotation. The difference
    // is wrapped because the two may describe the same direction a full turn apart.
    EXPECT_NEAR(WrapAngle(std::atan2(w.b, w.a) * Rad2Deg - rb->rotation()), 0, 1e-2f);
    EXPECT_LT(world.y, startY - 0.15f) << "it fell";
}

TEST_F(BodyTest, WrittenBackPosesAreNotMistakenForMovesByCode) {
    // Nested bodies under a turned parent come to rest and sleep: nothing teleports or wakes them.
    Box("Ground", {0, -0.5f}, {20, 1}, true, RigidbodyType2D::Static);
    GameObject* rig = Object("Rig", {0, 0});
    // An uneven angle makes the conversion from world to local and back inexact, so the transform
    // may differ from its body by rounding. Taking that difference for a move by code would keep
    // disturbing the body.
    rig->transform().SetLocalEulerAngles({0, 180, 17});
    GameObject* prev = rig;
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 3; ++i) {
        // Each limb is a child of the one before, so writing a parent's pose also carries its
        // children, which must not count as a move of theirs either.
        GameObject* limb = Object("Limb" + std::to_string(i), {i * 1.1f, 0.6f}, prev);
        bodies.push_back(limb->AddComponent<Rigidbody2D>());
        limb->AddComponent<BoxCollider2D>();
        prev = limb;
    }
    // Six seconds, time enough for the limbs to settle and then stay still long enough to sleep.
    Steps(300);
    for (auto* rb : bodies) EXPECT_FALSE(rb->IsAwake()) << rb->gameObject().name();
}

TEST_F(BodyTest, CodeMovesAreSyncedBeforeTheStep) {
    GameObject* wall = Box("Wall", {0, 0}, {1, 1}, false); // collider only: a static body of its own
    GameObject* crate = Box("Crate", {10, 10}, {1, 1});
    crate->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    Steps(1);
    // The wall has no Rigidbody2D, so its collider has to follow the transform without one.
    wall->transform().SetPosition({4, 4, 0});
    crate->transform().SetPosition({-3, 2, 0}); // a teleport, as a pooled body is re-lent
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({4, 4}), wall->GetComponent<Collider2D>());
    // The old spot must be empty too, which fails if the move left a shape behind.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_NEAR(crate->GetComponent<Rigidbody2D>()->position().x, -3, 1e-5f);
    EXPECT_NEAR(crate->transform().position().y, 2, 1e-5f);
}

TEST_F(BodyTest, KinematicBodyIsSteeredToItsTransformAndPushesWhatItMeets) {
    GameObject* platform = Box("Platform", {0, 0}, {2, 0.5f}, true, RigidbodyType2D::Kinematic);
    // The crate's underside is at 0.5 and the platform's top at 0.25, so they meet during the
    // third lift of 0.1. Without gravity, nothing but the platform can move the crate.
    GameObject* crate = Box("Crate", {0, 0.75f}, {0.5f, 0.5f});
    crate->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    Steps(1);
    for (int i = 1; i <= 10; ++i) {
        platform->transform().SetPosition({0, 0.1f * i, 0}); // a tween lifting it
        Steps(1);
    }
    auto* rb = platform->GetComponent<Rigidbody2D>();
    EXPECT_NEAR(rb->position().y, 1.0f, 1e-4f);
    EXPECT_EQ(rb->linearVelocity(), Vec2{}) << "the steering velocity lasts one step";
    // Platform centre 1.0 plus both half heights of 0.25 puts the crate at 1.5 or above; 0.02 is
    // left for the overlap the solver tolerates.
    EXPECT_GT(crate->transform().position().y, 1.0f + 0.25f + 0.25f - 0.02f) << "pushed up rather than overlapped";
}

TEST_F(BodyTest, DeactivationStopsSimulationAndReactivationStartsAtTheTransform) {
    GameObject* crate = Box("Crate", {0, 0}, {1, 1});
    auto* rb = crate->GetComponent<Rigidbody2D>();
    Steps(5);
    float y = crate->transform().position().y;
    crate->SetActive(false);
    // No step runs in between, so deactivation has to take the shape out of queries immediately.
    EXPECT_EQ(Physics2D::OverlapPoint({0, y}), nullptr);
    Steps(5);
    EXPECT_EQ(crate->transform().position().y, y);
    crate->transform().SetPosition({7, 3, 0});
    crate->SetActive(true);
    // Clears any speed from the earlier fall, so the next step starts from rest.
    rb->SetLinearVelocity({});
    // Read before any step: the rigidbody must already report the pose set while the object was
    // inactive.
    EXPECT_NEAR(rb->position().x, 7, 1e-6f);
    Steps(1);
    EXPECT_NEAR(crate->transform().position().x, 7, 1e-4f);
    EXPECT_LT(crate->transform().position().y, 3);

    // The object stays active here; switching simulation off has to be enough to hide its collider
    // from queries.
    rb->SetSimulated(false);
    Steps(3);
    EXPECT_FALSE(Physics2D::OverlapPoint(crate->transform().position().xy()));
}

TEST_F(BodyTest, SleepZeroesVelocityUntilAVelocityWakesIt) {
    GameObject* rocket = Box("Rocket", {0, 0}, {1, 0.2f});
    auto* rb = rocket->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetLinearVelocity({5, 0});
    Steps(2);
    rb->Sleep();
    EXPECT_FALSE(rb->IsAwake());
    EXPECT_EQ(rb->linearVelocity(), Vec2{});
    float x = rocket->transform().position().x;
    Steps(3);
    // Exact equality is intended, since a sleeping body must not drift even by rounding.
    EXPECT_EQ(rocket->transform().position().x, x);
    rb->SetLinearVelocity({1, 0});
    EXPECT_TRUE(rb->IsAwake());
    Steps(1);
    EXPECT_GT(rocket->transform().position().x, x);
}

TEST_F(BodyTest, MoveTowardsClampsToSpeedAndLandsExactly) {
    GameObject* g = Box("Mover", {0, 0}, {0.5f, 0.5f});
    auto* rb = g->GetComponent<Rigidbody2D>();
    Steps(1);
    // Taken after a step, when gravity has already given the body some downward speed that the
    // move has to make up for.
    Vec2 start = rb->position();
    Vec2 target = start + Vec2{1, 0};
    rb->MoveTowards(target, 10); // 0.2 per step
    Steps(1);
    EXPECT_NEAR(rb->position().x - start.x, 0.2f, 1e-4f);
    EXPECT_NEAR(rb->position().y, start.y, 1e-4f) << "gravity is allowed for";
    // After the first 0.2, four more moves cover the remaining 0.8. The last two calls start at
    // the target and must not overshoot it.
    for (int i = 0; i < 6; ++i) {
        rb->MoveTowards(target, 10);
        Steps(1);
    }
    EXPECT_NEAR(rb->position().x, target.x, 1e-4f);
}

TEST_F(BodyTest, BodyTypeAndGravityScaleChangeAtRunTime) {
    GameObject* g = Box("Wood", {0, 0}, {1, 1});
    auto* rb = g->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    // Box2D puts a body to sleep after half a second at rest; 40 steps are 0.8 s.
    Steps(40); // long enough to fall asleep
    EXPECT_FALSE(rb->IsAwake());
    rb->SetGravityScale(1);
    Steps(5);
    EXPECT_LT(g->transform().position().y, -0.05f) << "a resting body wakes when its gravity changes";
    rb->SetBodyType(RigidbodyType2D::Static);
    float y = g->transform().position().y;
    // The body was falling when it became static, so leftover speed would show here as movement.
    Steps(5);
    EXPECT_EQ(g->transform().position().y, y);
}

TEST_F(BodyTest, NonFiniteValuesNeverReachBox2D) {
    GameObject* g = Box("Crate", {0, 0}, {1, 1});
    auto* rb = g->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    // The body has to exist first, so that the bad values are aimed at a live one.
    Steps(1);
    LogCapture cap;
    rb->SetLinearVelocity({NAN, 0});
    rb->AddForce({INFINITY, 0});
    rb->AddImpulse({0, NAN});
    rb->MovePosition({NAN, NAN});
    Steps(1);
    EXPECT_TRUE(cap.Contains("non-finite"));
    // With gravity off and every bad call dropped, the velocity must still be exactly zero.
    EXPECT_EQ(rb->linearVelocity(), Vec2{});
    EXPECT_TRUE(IsFinite(g->transform().position().xy()));
}

// Poses and sizes from code or content that Box2D would choke on: each is refused, named once in the
// log, and the rest of the world steps on.
TEST_F(BodyTest, HugeOrNonFinitePosesAndSizesAreKeptFromBox2D) {
    // One way of spoiling an object that already has a working body, with a name that labels
    // failures.
    struct Case {
        const char* name;
        std::function<void(GameObject&)> spoil;
    };
    const std::vector<Case> cases = {
        {"position", [](GameObject& g) { g.transform().SetPosition({1e30f, 0, 0}); }},
        {"nan position", [](GameObject& g) { g.transform().SetLocalPosition({NAN, 0, 0}); }},
        {"angle", [](GameObject& g) { g.transform().SetLocalEulerAngles({0, 0, INFINITY}); }},
        {"scale", [](GameObject& g) { g.transform().SetLocalScale({1e20f, 1, 1}); }},
        {"size", [](GameObject& g) { g.GetComponent<BoxCollider2D>()->SetSize({1e12f, 1}); }},
    };
    for (const Case& c : cases) {
        LoadScene("Range");
        Box("Ground", {0, -1}, {10, 1}, true, RigidbodyType2D::Static);
        GameObject* crate = Box("Crate", {0, 2}, {1, 1});
        GameObject* bad = Box("Spoilt", {3, 2}, {1, 1});
        // Lets the body be built from good values, so the case tests a change to it and not its
        // creation.
        Steps(1);
        LogCapture cap;
        c.spoil(*bad);
        Steps(30);
        EXPECT_TRUE(cap.Contains("'Spoilt'")) << c.name;
        // The bad value stays for all 30 steps, yet it may be logged once, not once per step.
        EXPECT_EQ(cap.Count("Spoilt"), 1) << c.name;
        EXPECT_LT(crate->transform().position().y, 1.5f) << c.name; // the crate fell on as usual
    }
    // Content can write fields no setter checked.
    LoadScene("Content");
    GameObject* fast = Object("Fast", {0, 0});
    fast->AddComponent<BoxCollider2D>();
    LogCapture cap;
    auto* rb = fast->AddComponent<Rigidbody2D>();
    // 1e30 is a finite float, so a test for NaN and infinity alone would let it through; the range
    // has to be checked as well.
    rb->SetLinearVelocity({1e30f, 0});
    Steps(2);
    EXPECT_TRUE(cap.Contains("out-of-range"));
    EXPECT_TRUE(IsFinite(fast->transform().position().xy()));
}

TEST_F(BodyTest, PersistentObjectsCarryNoBodies) {
    LogCapture cap;
    GameObject* keeper = Object("Keeper", {0, 0});
    // Marked before the components are added, so no body may be made for it at any point.
    MarkPersistent(keeper);
    keeper->AddComponent<Rigidbody2D>();
    keeper->AddComponent<BoxCollider2D>();
    Steps(2);
    EXPECT_TRUE(cap.Contains("persistent objects carry no bodies"));
    EXPECT_EQ(World().BodyCount(), 0);
    // One that becomes persistent later loses its body at the next step.
    GameObject* late = Box("Late", {0, 0}, {1, 1});
    Steps(1);
    EXPECT_EQ(World().BodyCount(), 1);
    // Drops the first object's message, so the check below can pass only on a new one.
    cap.Clear();
    MarkPersistent(late);
    Steps(1);
    EXPECT_TRUE(cap.Contains("persistent objects carry no bodies"));
    EXPECT_EQ(World().BodyCount(), 0);
    // The component outlives its body, so Body() can be null on a live Rigidbody2D and callers
    // must allow for that.
    EXPECT_EQ(late->GetComponent<Rigidbody2D>()->Body(), nullptr);
}

TEST_F(BodyTest, EachSceneLoadStartsAFreshWorld) {
    Box("Crate", {0, 0}, {1, 1});
    Steps(3);
    EXPECT_EQ(World().BodyCount(), 1);
    EXPECT_EQ(World().StepCount(), 3);
    LoadScene("Other");
    Box("Crate2", {0, 0}, {1, 1});
    Steps(1);
    // One, not four: steps and bodies of the previous scene are not carried over.
    EXPECT_EQ(World().StepCount(), 1);
    EXPECT_EQ(World().BodyCount(), 1);
}

} // namespace
} // namespace physicstest
