/*
 * Checks the layer matrix in two ways: by reading its pairs and loading bad JSON, and by shooting
 * a bullet at a collider to see whether the pair really collides. BulletStopped fires a new bullet
 * on each call, so a test can change a layer, the matrix or a mask between shots and compare the
 * results. Edits to the global matrix last only for the test, as the fixture puts it back.
 */
#include "PhysicsFixture.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Layers.h"
#include "engine/core/Objects.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"

namespace physicstest {
namespace {

using namespace eng;

class LayerMatrixTest : public PhysicsFixture {
protected:
    // Fires a bullet (layer 12) right at the origin; returns whether something stopped it.
    bool BulletStopped() {
        // Removes the last shot first, so that only one object named Bullet exists.
        if (GameObject* old = Find("Bullet")) DestroyAtOnce(old);
        GameObject* bullet = Ball("Bullet", {-2, 0}, 0.1f);
        bullet->SetLayer(12);
        auto* rb = bullet->GetComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        rb->SetLinearVelocity({10, 0});
        Steps(40);
        // A free bullet covers the 2 units to the origin in 0.2 s and ends at positive x. One that
        // was stopped or bounced back stays on the negative side.
        return bullet->transform().position().x < 0;
    }
};

TEST_F(LayerMatrixTest, ShippedMatrixNamesTheContractLayersAndIgnoresItsPairs) {
    auto& m = LayerMatrix::Global();
    EXPECT_EQ(Layers::NameToLayer("BodyHitEnemy"), 9);
    EXPECT_EQ(Layers::NameToLayer("Bullet"), 12);
    EXPECT_FALSE(m.Collides(12, 12));
    EXPECT_FALSE(m.Collides(12, 9));
    EXPECT_FALSE(m.Collides(9, 9));
    for (int other : {0, 8, 14, 15}) EXPECT_TRUE(m.Collides(12, other)) << other;
    EXPECT_TRUE(m.Collides(9, 8));
    EXPECT_FALSE(m.Collides(0, 16)) << "no category bit above 15";
}

TEST_F(LayerMatrixTest, BrokenFilesNameTheKeyAndChangeNothing) {
    // A matrix of its own, so that a load which wrongly succeeds can't touch the global one.
    LayerMatrix m;
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"layers": {"Big": 16}})", "layers.Big"},
        {R"({"ignore": [["Nope", 0]]})", "unknown layer \"Nope\""},
        {R"({"ignore": [[0]]})", "ignore[0]"},
        {R"({"colide": []})", "colide"},
    };
    for (auto& c : cases) {
        try {
            m.Load(nlohmann::json::parse(c.json), "Physics/LayerMatrix.json");
            // Reached only if Load did not throw.
            ADD_FAILURE() << c.json;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Physics/LayerMatrix.json"), std::string::npos);
        }
        // The same matrix goes through all the cases, so a change left by one failed load would
        // still be there in the next.
        EXPECT_TRUE(m.Collides(0, 0));
    }
}

TEST_F(LayerMatrixTest, TheMatrixFiltersPairsAndALayerChangeRefilters) {
    GameObject* wall = Box("Wall", {0, 0}, {0.2f, 2}, false);
    wall->SetLayer(12); // bullets ignore bullets
    EXPECT_FALSE(BulletStopped());
    wall->SetLayer(0);
    EXPECT_TRUE(BulletStopped());
    wall->SetLayer(9); // a limb turned ragdoll ("BodyHitEnemy") lets bullets through
    EXPECT_FALSE(BulletStopped());
    wall->SetLayer(0);
    // The wall is on layer 0 and stopped a bullet earlier. Only the matrix changes here, so the
    // next shot shows whether existing colliders follow it.
    LayerMatrix::Global().SetCollides(12, 0, false); // a matrix change refilters live colliders
    EXPECT_FALSE(BulletStopped());
}

TEST_F(LayerMatrixTest, AMaskOverrideKeepsTheBoxOutOfBulletsButTheCapsuleTriggerIn) {
    GameObject* enemy = Object("Enemy", {0, 0});
    enemy->SetLayer(8);
    enemy->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    auto* box = enemy->AddComponent<BoxCollider2D>();
    box->SetSize({0.5f, 2});
    // Takes the mask of layer 8 and clears bit 12, so this one collider ignores bullets while the
    // capsule keeps the full mask of the layer.
    box->SetMaskOverride(LayerMatrix::Global().MaskOf(8) & ~(1u << 12));
    auto* capsule = enemy->AddComponent<CapsuleCollider2D>();
    capsule->SetSize({0.6f, 2});
    capsule->SetIsTrigger(true);
    enemy->AddComponent<ContactLog>();
    EXPECT_FALSE(BulletStopped());
    // The bullet passes through, yet the capsule on the same body reports it once.
    EXPECT_EQ(Records("TriggerEnter", "Enemy").size(), 1u);
    EXPECT_TRUE(Records("CollisionEnter").empty());
}

} // namespace
} // namespace physicstest
