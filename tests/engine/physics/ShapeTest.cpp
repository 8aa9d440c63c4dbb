/*
 * Checks how collider outlines become Box2D fixtures: splitting concave or large polygons,
 * following scale and mirroring, and the sidedness of chains and edges. The polygon tools are
 * tested alone by comparing areas, the colliders through point and ray queries or by where a
 * dropped ball comes to rest. The last test builds bodies, colliders and a joint from JSON, copies
 * one of the objects, and checks that a bad value is refused.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneLoader.h"
#include "engine/physics/ChainCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PolygonTools.h"

namespace physicstest {
namespace {

using namespace eng;
using Polygon = PolygonTools::Polygon;

class ShapeTest : public PhysicsFixture {};

// Sum of the pieces' areas, and whether every piece is convex and small enough.
float CheckPieces(const std::vector<Polygon>& pieces, int maxVertices) {
    float area = 0;
    for (auto& p : pieces) {
        EXPECT_TRUE(PolygonTools::IsConvex(p));
        EXPECT_LE(static_cast<int>(p.size()), maxVertices);
        // Signed, so a piece wound clockwise would lower the sum and fail the caller's comparison.
        area += PolygonTools::SignedArea(p);
    }
    return area;
}

// Plain TEST without the fixture, as the polygon tools need no engine or scene.
TEST(PolygonToolsTest, DecompositionTilesTheOutlineWithSmallConvexPieces) {
    // The areas are 5, 5, 10 and 4. The U, for example, is a 4 by 4 square less a notch of 2 by 3.
    const Polygon cases[] = {
        {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}},                 // L, counter-clockwise
        {{0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}, {0, 0}},                 // the same, clockwise
        {{0, 0}, {4, 0}, {4, 4}, {3, 4}, {3, 1}, {1, 1}, {1, 4}, {0, 4}}, // U
        {{0, 0}, {2, 0}, {2, 0}, {2, 2}, {1, 2}, {0, 2}},                 // repeated and straight points
    };
    for (auto& c : cases) {
        float area = CheckPieces(PolygonTools::ConvexDecompose(c, 8), 8);
        // A gap would lower the sum and an overlap raise it. The outline's own area is negative
        // when it runs clockwise, hence the fabs.
        EXPECT_NEAR(area, std::fabs(PolygonTools::SignedArea(c)), 1e-4f);
    }
    // A 12-gon is convex but too big for one Box2D polygon.
    Polygon round;
    for (int i = 0; i < 12; ++i) round.push_back({std::cos(i * Pi / 6), std::sin(i * Pi / 6)});
    auto pieces = PolygonTools::ConvexDecompose(round, 8);
    // One cut adds two shared corners, giving 14 in all, which fits in two pieces of at most 8.
    EXPECT_EQ(pieces.size(), 2u);
    EXPECT_NEAR(CheckPieces(pieces, 8), PolygonTools::SignedArea(round), 1e-4f);
}

TEST_F(ShapeTest, AConcavePolygonCollidesOnItsRealOutline) {
    GameObject* l = Object("L", {0, 0});
    auto* poly = l->AddComponent<PolygonCollider2D>();
    poly->SetPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
    Steps(1);
    // A concave outline can't be one convex fixture, so there must be at least two.
    EXPECT_GE(poly->FixtureCount(), 2);
    // One point in each arm of the L, then one in its notch, which a convex hull drawn around the
    // points would partly fill.
    EXPECT_TRUE(poly->OverlapPoint({2.5f, 0.5f}));
    EXPECT_TRUE(poly->OverlapPoint({0.5f, 2.5f}));
    EXPECT_FALSE(poly->OverlapPoint({2, 2})) << "the notch of the L is empty";
}

TEST_F(ShapeTest, FixturesFollowWorldScaleIncludingMirrors) {
    GameObject* parent = Object("Parent", {0, 0});
    GameObject* g = Object("Shape", {0, 0}, parent);
    auto* poly = g->AddComponent<PolygonCollider2D>();
    poly->SetPoints({{0, 0}, {1, 0}, {1, 1}}); // a right triangle to the right of x = 0
    auto* circle = Object("Circle", {5, 0}, parent)->AddComponent<CircleCollider2D>();
    Steps(1);
    EXPECT_TRUE(poly->OverlapPoint({0.8f, 0.2f}));
    // A point 0.8 from the centre is outside at scale 1. The same distance is tested again once
    // the scale has doubled the radius.
    EXPECT_FALSE(circle->OverlapPoint({5.8f, 0}));

    // Maps x to -2x and y to 2y, so (0.8, 0.2) goes to (-1.6, 0.4) and the circle's centre from
    // (5, 0) to (-10, 0).
    parent->transform().SetLocalScale({-2, 2, 1}); // mirrored and doubled
    Steps(1);
    EXPECT_TRUE(Physics2D::OverlapPoint({-1.6f, 0.4f}));
    // The unmirrored place must be empty, or old fixtures would have stayed behind.
    EXPECT_FALSE(Physics2D::OverlapPoint({1.6f, 0.4f}));
    EXPECT_EQ(Physics2D::OverlapPoint({-10.8f, 0}), circle);
    // Geometry set at run time replaces the fixtures.
    circle->SetRadius(1);
    // Radius 1 doubled reaches 2 from the centre at -10, so -11.8 is inside. No step runs between
    // the change and the query.
    EXPECT_EQ(Physics2D::OverlapPoint({-11.8f, 0}), circle);
    // Still one fixture: the new circle took the place of the old one and was not added to it.
    EXPECT_EQ(circle->FixtureCount(), 1);
    // Rewound, the mirrored polygon keeps outward normals: a ray from above meets its slope y = -x, facing up and right.
    RaycastHit2D hit = Physics2D::Raycast({-1.5f, 5}, {0, -1}, 10);
    ASSERT_EQ(hit.collider, poly);
    EXPECT_NEAR(hit.point.y, 1.5f, 0.02f);
    EXPECT_NEAR(hit.normal.x, std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(hit.normal.y, std::sqrt(0.5f), 1e-3f);
}

TEST_F(ShapeTest, LoopsCollideOutsideWhateverTheirWindingAndEdgesFromBothSides) {
    // A clockwise ground loop: a ball dropped on it must rest on top.
    GameObject* ground = Object("Ground", {0, 0});
    ground->AddComponent<ChainCollider2D>();
    auto* chain = ground->GetComponent<ChainCollider2D>();
    chain->SetPoints({{-5, 0}, {-5, -2}, {5, -2}, {5, 0}});
    // Closing the loop adds the segment from (5, 0) back to (-5, 0), which is the top surface the
    // ball lands on.
    chain->SetLoop(true);
    GameObject* ball = Ball("Ball", {0, 2}, 0.25f);
    // A two-sided platform hit from below.
    auto* edge = Object("Plank", {0, 5})->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{-1, 0}, {1, 0}});
    Steps(80);
    // The top is at y = 0, so the ball rests with its centre one radius above it.
    EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.03f);
    // One ray from below and one from above, both of which must find the plank.
    EXPECT_EQ(Physics2D::Raycast({0, 4}, {0, 1}, 3).collider, edge);
    EXPECT_EQ(Physics2D::Raycast({0, 6}, {0, -1}, 3).collider, edge);
    // Box2D 2.4 casts rays at chain segments from both sides; only collisions are one-sided.
    EXPECT_EQ(Physics2D::Raycast({0, -1}, {1, 0}, 10).collider, chain);
    GameObject* inside = Ball("Inside", {0, -1}, 0.25f);
    Steps(30);
    // The loop's bottom is at -2, so a centre below -2.5 means that the ball of radius 0.25 has
    // passed right through it.
    EXPECT_LT(inside->transform().position().y, -2.5f) << "a body inside the loop falls out through it";
}

TEST_F(ShapeTest, ContentMakesBodiesCollidersAndJoints) {
    nlohmann::json doc = nlohmann::json::parse(R"({"objects": [
      {"name": "Top", "id": "top", "position": [0, 4], "layer": "Bullet",
       "components": [{"type": "Rigidbody2D", "bodyType": "Static"},
                      {"type": "CircleCollider2D", "radius": 0.1, "mask": ["Default", "Body"]}]},
      {"name": "Weight", "position": [0, 2],
       "components": [{"type": "Rigidbody2D", "gravityScale": 2, "bullet": true},
                      {"type": "CapsuleCollider2D", "size": [0.5, 1], "direction": "Vertical", "isTrigger": true},
                      {"type": "DistanceJoint2D", "connectedBody": "@top"}]}
    ]})");
    LoadContext ctx("Scenes/Content.json");
    auto roots = SceneLoader::BuildScene(doc, ctx);
    // The builder moves the roots into the scene, so it can fill a scene only once, and the roots
    // must live until the load below.
    engine->Scenes().RegisterBuilder("Content", [&](Scene& s) {
        for (auto& r : roots) s.AddRoot(std::move(r));
    });
    engine->Scenes().LoadSceneNow("Content");
    Steps(30);
    GameObject* weight = Find("Weight");
    // The joint finds its other body through the id after the "@" and keeps the distance of 2
    // between the placed objects.
    EXPECT_NEAR(weight->transform().position().y, 2, 0.02f) << "held by the rope";
    EXPECT_EQ(weight->GetComponent<Rigidbody2D>()->gravityScale(), 2);
    EXPECT_EQ(Find("Top")->layer(), 12);
    // The two layer names become bits 0 and 8, so the mask is 257.
    EXPECT_EQ(*Find("Top")->GetComponent<Collider2D>()->maskOverride(), (1u << 0) | (1u << 8));
    EXPECT_TRUE(Find("Weight")->GetComponent<Collider2D>()->isTrigger());
    // A copy takes the settings and gets bodies of its own.
    int before = World().BodyCount();
    GameObject* copy = Instantiate(*weight, Vec3{3, 2, 0}, Vec3{});
    Steps(1);
    // One more body, as the copy covers the weight but not the static top it hangs from.
    EXPECT_EQ(World().BodyCount(), before + 1);
    EXPECT_EQ(copy->GetComponent<Rigidbody2D>()->gravityScale(), 2);
    // The settings are copied, but the Box2D body must not be shared.
    EXPECT_NE(copy->GetComponent<Rigidbody2D>()->Body(), weight->GetComponent<Rigidbody2D>()->Body());

    LoadContext bad("Scenes/Bad.json");
    nlohmann::json wrong = nlohmann::json::parse(
        R"({"objects": [{"name": "X", "components": [{"type": "Rigidbody2D", "bodyType": "Floating"}]}]})");
    try {
        // An unknown enum word must throw while the scene is being built, before anything is
        // loaded from it.
        SceneLoader::BuildScene(wrong, bad);
        ADD_FAILURE();
    } catch (const ContentError& e) {
        // The message has to name the key, so that whoever wrote the content can find it.
        EXPECT_NE(std::string(e.what()).find("bodyType"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace physicstest
