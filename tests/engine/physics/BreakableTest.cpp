/*
 * Builds a breakable plank from data, checks the pieces it is cut into, and then breaks it to
 * watch the resulting bodies. The geometry test needs no physics step; the shatter test goes step
 * by step because the push arrives later than the break.
 */
#include "PhysicsFixture.h"
#include "engine/core/Objects.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BreakableSprite.h"
#include "engine/physics/PolygonTools.h"

namespace physicstest {
namespace {

using namespace eng;

class BreakableTest : public PhysicsFixture {
protected:
    // A 2 x 1 plank with a notch, broken on a 3 x 2 grid, made as content would make it.
    GameObject* Plank() {
        GameObject* g = Object("Plank", {0, 5});
        g->SetLayer(14);
        auto fields = nlohmann::json::parse(R"({"outline": [[-1, -0.5], [1, -0.5], [1, 0.5], [0.2, 0.5], [0, 0.2], [-0.2, 0.5],
                                                        [-1, 0.5]], "columns": 3, "rows": 2})");
        // The component is created by its registered name and its fields are read from JSON before
        // AttachComponent, so the outline and the grid are already set when it joins the object.
        auto made = TypeRegistry::Global().Find("BreakableSprite")->create();
        LoadContext ctx("test");
        for (auto& [k, v] : fields.items()) TypeRegistry::Global().Find("BreakableSprite")->FindField(k)->read(*made, v, ctx);
        g->AttachComponent(std::move(made));
        return g;
    }
};

TEST_F(BreakableTest, FragmentsAreSmallConvexPiecesWithTextureCoordinates) {
    auto* b = Plank()->GetComponent<BreakableSprite>();
    // A 3 x 2 grid has six cells. The count is a lower limit because a cell cut by the notch may
    // need several convex pieces.
    ASSERT_GE(b->fragments().size(), 6u);
    float area = 0;
    for (auto& f : b->fragments()) {
        EXPECT_TRUE(PolygonTools::IsConvex(f.vertices));
        // Box2D polygons hold at most eight vertices by default.
        EXPECT_LE(f.vertices.size(), 8u);
        ASSERT_EQ(f.uvs.size(), f.vertices.size());
        for (Vec2 uv : f.uvs) {
            EXPECT_GE(uv.x, -1e-5f);
            EXPECT_LE(uv.x, 1 + 1e-5f);
            EXPECT_GE(f.uvMax.y, uv.y);
        }
        // The area is signed, so a piece wound the other way would subtract from the total and
        // fail the sum below.
        area += PolygonTools::SignedArea(f.vertices);
    }
    // The 2 x 1 outline less a notch 0.4 wide and 0.3 deep: 2 - 0.06 = 1.94.
    EXPECT_NEAR(area, 2 - 0.2f * 0.3f, 1e-3f) << "the pieces tile the outline, notch excluded";
}

TEST_F(BreakableTest, ShatterMakesBodiesHidesTheOriginalAndPushesAStepLater) {
    GameObject* plank = Plank();
    auto* b = plank->GetComponent<BreakableSprite>();
    // The plank is at y = 5, so a centre at y = 3 pushes the pieces upwards, which can be told
    // apart from falling by the sign of the velocity.
    b->Shatter({0, 3}, 200); // from below: pieces fly up
    b->Shatter();            // a second break does nothing
    EXPECT_FALSE(plank->activeSelf());
    ASSERT_EQ(b->fragmentObjects().size(), b->fragments().size());
    Steps(1);
    auto* first = b->fragmentObjects()[0]->GetComponent<Rigidbody2D>();
    EXPECT_EQ(b->fragmentObjects()[0]->layer(), 14);
    EXPECT_LT(first->linearVelocity().y, 0) << "the first step only falls";
    Steps(1);
    for (auto& h : b->fragmentObjects()) EXPECT_GT(h->GetComponent<Rigidbody2D>()->linearVelocity().y, 0);
    float vy = first->linearVelocity().y;
    Steps(1);
    // Neighbouring pieces nudge each other a little; a second push would add as much again.
    EXPECT_NEAR(first->linearVelocity().y, vy - 9.81f * 0.02f, 0.05f) << "the push lasted one step";
}

} // namespace
} // namespace physicstest
