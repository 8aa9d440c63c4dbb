#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"

namespace physicstest {
namespace {

using namespace eng;

class QueryTest : public PhysicsFixture {};

std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->gameObject().name());
    return out;
}

TEST_F(QueryTest, DisabledCollidersLeaveEveryQueryAndComeBack) {
    GameObject* target = Box("Target", {3, 0}, {1, 1}, false);
    auto* shape = target->GetComponent<Collider2D>();
    Steps(1);
    ASSERT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
    shape->SetEnabled(false);
    // No step has run since the disabling, so the queries must not depend on one.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
    EXPECT_TRUE(Physics2D::OverlapCircleAll({3, 0}, 1).empty());
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
    // Disabling removes the fixtures themselves; enabling makes new ones.
    EXPECT_EQ(shape->FixtureCount(), 0);
    shape->SetEnabled(true);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10).collider, shape);
}

// Queries in a row: each sees what code changed since the one before it, shapes, layers and switches
// at once, poses from the next step on (queries do not sync poses).
TEST_F(QueryTest, EachQuerySeesTheChangesMadeSinceTheLastOne) {
    GameObject* holder = Object("Holder", {0, 0});
    GameObject* target = Box("Target", {3, 0}, {1, 1}, false);
    auto* box = target->GetComponent<BoxCollider2D>();
    Steps(1);
    auto hitAt = [](Vec2 p) { return Physics2D::OverlapPoint(p) != nullptr; };
    ASSERT_TRUE(hitAt({3, 0}));
    ASSERT_TRUE(hitAt({3, 0})) << "a second query with nothing changed";
    box->SetSize({3, 1});
    EXPECT_TRUE(hitAt({4.2f, 0})) << "resized";
    box->SetMaskOverride(0);
    target->SetLayer(5);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}, 1u << 0), nullptr) << "moved to another layer";
    EXPECT_NE(Physics2D::OverlapPoint({3, 0}, 1u << 5), nullptr);
    target->SetParent(holder, true);
    holder->transform().SetLocalEulerAngles({0, 0, 90});
    Steps(1);
    EXPECT_TRUE(hitAt({0, 4.2f})) << "its parent turned";
    EXPECT_TRUE(hitAt({0, 4.2f}));
    holder->SetActive(false);
    EXPECT_FALSE(hitAt({0, 4.2f})) << "its parent switched off";
    holder->SetActive(true);
    EXPECT_TRUE(hitAt({0, 4.2f})) << "and on again";
}

TEST_F(QueryTest, OverlapCircleFindsTriggersInCreationOrder) {
    // Placed so that Box2D's tree order differs from the order of making.
    Box("C", {1, 0}, {0.5f, 0.5f}, false);
    Box("A", {-1, 0}, {0.5f, 0.5f}, false)->GetComponent<Collider2D>()->SetIsTrigger(true);
    Ball("B", {0, 1}, 0.3f);
    Box("D", {0, -1}, {0.5f, 0.5f}, false);
    // Outside the query circle, so it must be missing from both lists.
    Box("Far", {9, 9}, {0.5f, 0.5f}, false);
    Steps(1);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1.2f)), (std::vector<std::string>{"C", "A", "B", "D"}));
    // Re-made fixtures are newer.
    Find("C")->GetComponent<Collider2D>()->SetEnabled(false);
    // Turning C off and on moves it from first to last, since the order follows the age of the
    // fixtures and not of the objects.
    Find("C")->GetComponent<Collider2D>()->SetEnabled(true);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1.2f)), (std::vector<std::string>{"A", "B", "D", "C"}));
    // Exact shapes, not boxes: the corner of a box's bounds near a ball is empty space.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.3f, 1.3f}, 0.05f)), std::vector<std::string>{});
}

TEST_F(QueryTest, RaysReportSensorsAndColliderTheyStartIn) {
    Box("Sensor", {2, 0}, {0.5f, 2}, false)->GetComponent<Collider2D>()->SetIsTrigger(true);
    Box("Wall", {5, 0}, {0.5f, 2}, false);
    Steps(1);
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 50);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "Sensor");
    // The sensor is centred at 2 and 0.5 wide, so its near face is at 1.75.
    EXPECT_NEAR(hit.point.x, 1.75f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    EXPECT_NEAR(hit.distance, 1.75f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 1.75f / 50, 1e-6f);

    // Starting inside the sensor: reported first, at fraction 0, against the ray.
    RaycastHit2D inside = Physics2D::Raycast({2, 0.5f}, {1, 0}, 50);
    EXPECT_EQ(inside.collider->gameObject().name(), "Sensor");
    EXPECT_EQ(inside.fraction, 0);
    EXPECT_EQ(inside.point, (Vec2{2, 0.5f}));
    EXPECT_EQ(inside.normal, (Vec2{-1, 0}));
    auto all = Physics2D::RaycastAll({2, 0.5f}, {1, 0}, 50);
    // The wall behind is listed too, so a sensor doesn't end the ray, and the nearer hit comes
    // first.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->gameObject().name(), "Sensor");
    EXPECT_EQ(all[1].collider->gameObject().name(), "Wall");
}

TEST_F(QueryTest, DegenerateRaysHitNothing) {
    Box("Around", {0, 0}, {4, 4}, false);
    Steps(1);
    struct Case {
        Vec2 dir;
        float distance;
    } cases[] = {{{0, 0}, 10}, {{1, 0}, 0}, {{1, 0}, -1}, {{NAN, 0}, 10}, {{1, 0}, INFINITY}, {{1e-7f, 0}, 10}};
    LogCapture cap;
    for (auto& c : cases) {
        EXPECT_FALSE(Physics2D::Raycast({0, 0}, c.dir, c.distance)) << c.dir.x << " " << c.distance;
        EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, c.dir, c.distance).empty());
    }
    EXPECT_FALSE(Physics2D::Raycast({NAN, 0}, {1, 0}, 1));
    // So far out that the ray's two ends round to one point: Box2D would assert on it.
    EXPECT_FALSE(Physics2D::Raycast({1e30f, 0}, {1, 0}, 10));
    EXPECT_EQ(Physics2D::OverlapPoint({1e30f, 0}), nullptr);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 1e30f).empty());
}

TEST_F(QueryTest, MasksSelectLayers) {
    GameObject* near = Box("Near", {2, 0}, {0.5f, 2}, false);
    near->SetLayer(12);
    Box("FarWall", {4, 0}, {0.5f, 2}, false);
    Steps(1);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10).collider->gameObject().name(), "Near");
    // All bits but 12 are set, so the ray passes Near and reaches the wall behind it.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10, ~(1u << 12)).collider->gameObject().name(), "FarWall");
    // The circle touches only Near, whose layer 12 is not in a mask of layer 0 alone.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({2, 0}, 0.1f, 1u << 0).empty());
}

TEST_F(QueryTest, ClosestPointIsThePointInsideOrTheNearestOnTheSurface) {
    GameObject* box = Box("Box", {0, 0}, {2, 2}, false);
    GameObject* pill = Object("Pill", {5, 0});
    auto* capsule = pill->AddComponent<CapsuleCollider2D>();
    capsule->SetSize({1, 3}); // radius 0.5, circle centres at y = +-1
    Steps(1);
    auto* c = box->GetComponent<Collider2D>();
    // A point inside comes back unchanged, not moved to the surface.
    EXPECT_EQ(c->ClosestPoint({0.5f, 0.2f}), (Vec2{0.5f, 0.2f}));
    Vec2 p = c->ClosestPoint({4, 0.5f});
    EXPECT_NEAR(p.x, 1, 0.02f); // Box2D's polygon skin is counted
    EXPECT_NEAR(p.y, 0.5f, 1e-4f);
    // The round end of the capsule, not its box.
    Vec2 q = capsule->ClosestPoint({5, 4});
    EXPECT_NEAR(q.x, 5, 1e-4f);
    // Upper circle centre at 1 plus the radius 0.5.
    EXPECT_NEAR(q.y, 1.5f, 1e-3f);
    Vec2 diag = capsule->ClosestPoint({7, 3});
    // The nearest point lies on the arc, 0.5 from the centre (5, 1). The corner of a bounding box,
    // (5.5, 1.5), would be 0.71 away.
    EXPECT_NEAR(Vec2::Distance(diag, {5, 1}), 0.5f, 1e-3f);
    // A disabled collider still knows its shape.
    c->SetEnabled(false);
    // Uses the collider's own geometry, since a disabled collider has no fixtures in the world.
    EXPECT_NEAR(c->ClosestPoint({4, 0.5f}).x, 1, 0.02f);
    EXPECT_TRUE(c->OverlapPoint({0.9f, -0.9f}));
}

} // namespace
} // namespace physicstest
