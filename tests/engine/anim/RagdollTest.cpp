#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Ragdoll2D.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"

using namespace eng;

class RagdollTest : public animtest::AnimFixture {
protected:
    void SetUp() override {
        RegisterPhysicsTypes(); // reads the shipped layer matrix, before the asset root moves
        AnimFixture::SetUp();
    }
    void Steps(int n) { RunFrames(n, Time::fixedDeltaTime); }

    static Rigidbody2D* Part(GameObject* go, Vec2 size) {
        auto* rb = go->AddComponent<Rigidbody2D>();
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        return rb;
    }
    static Vec2 World(GameObject* go) { return go->transform().position().xy(); }
    static void ExpectNear(Vec2 got, Vec2 want, float tol, const char* what) {
        EXPECT_NEAR(got.x, want.x, tol) << what;
        EXPECT_NEAR(got.y, want.y, tol) << what;
    }
};

TEST_F(RagdollTest, TheSwitchKeepsTheAnimatedPoseAndHandsTheLimbsToPhysics) {
    auto* ground = CreateObject("Ground");
    ground->transform().SetPosition({0, -3});
    ground->AddComponent<BoxCollider2D>()->SetSize({20, 1});

    GameObject* rig = MakeRig(); // bool "rocket" turns the body 45 degrees
    GameObject* body = rig->Find("Body");
    auto* arm = CreateObject("ArmL", body);
    arm->transform().SetLocalPosition({0.6f, 0});
    Rigidbody2D* bodyRb = Part(body, {0.5f, 1});
    Rigidbody2D* armRb = Part(arm, {0.6f, 0.2f});
    auto* ragdoll = rig->AddComponent<Ragdoll2D>();
    ragdoll->SetParts({bodyRb, nullptr, armRb}); // a part the rig lacks is skipped
    ASSERT_EQ(ragdoll->parts().size(), 2u);

    // Animated: the bones go where the clip puts them and gravity does not reach them.
    ragdoll->DisableRagdoll();
    AnimatorOf(rig).SetBool("rocket", true);
    Steps(10);
    EXPECT_FLOAT_EQ(BodyRotation(rig), 45);
    ExpectNear(World(body), {0, 0}, 1e-5f, "body, animated");
    Vec2 armAnimated = World(arm);
    ExpectNear(armAnimated, Vec2{0.6f, 0.6f} * 0.70710678f, 1e-5f, "arm, animated");

    // Death: the animator stops and the ragdoll starts from the animated pose.
    AnimatorOf(rig).SetEnabled(false);
    ragdoll->EnableRagdoll();
    EXPECT_TRUE(ragdoll->isRagdoll());
    Steps(1);
    int bodyHitEnemy = Layers::NameToLayer("BodyHitEnemy");
    EXPECT_EQ(body->layer(), bodyHitEnemy);
    EXPECT_EQ(arm->layer(), bodyHitEnemy);
    EXPECT_NEAR(bodyRb->rotation(), 45, 0.5f);
    ExpectNear(World(arm), armAnimated, 0.01f, "arm, first step");
    EXPECT_LT(bodyRb->linearVelocity().Length(), 0.5f); // at rest, but for one step of gravity

    // The limbs fall to the ground on their own.
    Steps(100);
    EXPECT_LT(World(body).y, -1.5f);
    EXPECT_LT(World(arm).y, -2.0f);

    // Once on, the bodies drive the bones whatever the objects above them do.
    Vec2 bodyAt = World(body), armAt = World(arm);
    rig->transform().SetPosition({5, 2});
    RunFrames(1, 1.0f / 60.0f); // may hold no physics step: the bones are put back after LateUpdate
    ExpectNear(World(body), bodyAt, 0.02f, "body after the root moved");
    ExpectNear(World(arm), armAt, 0.02f, "arm after the root moved");
    Steps(5);
    ExpectNear(World(body), bodyAt, 0.02f, "body, resting");
    ExpectNear(World(arm), armAt, 0.02f, "arm, resting");
}

TEST_F(RagdollTest, AnAnimatedRigKeepsItsPartsOutOfTheWorld) {
    GameObject* rig = MakeRig();
    Rigidbody2D* bodyRb = Part(rig->Find("Body"), {0.5f, 1});
    auto* ragdoll = rig->AddComponent<Ragdoll2D>();
    ragdoll->SetParts({bodyRb});
    ragdoll->EnableRagdoll();
    ragdoll->DisableRagdoll();
    EXPECT_FALSE(ragdoll->isRagdoll());
    EXPECT_FALSE(bodyRb->simulated());
    Steps(20);
    ExpectNear(World(rig->Find("Body")), {0, 0}, 1e-5f, "body");
}

TEST_F(RagdollTest, ARigFromContentWiresItsPartsInEachCopy) {
    GameObject* original = Resources::LoadTemplate("anim/Rig");
    ASSERT_NE(original, nullptr);
    GameObject* rig = Instantiate(*original);
    Animator& a = AnimatorOf(rig);
    EXPECT_TRUE(a.keepAnimatorStateOnDisable());
    EXPECT_EQ(a.currentClip()->name(), "Hero_begin2");
    EXPECT_EQ(rig->Find("Body")->GetComponent<SpriteRenderer>()->sprite.path(), "Sprites/Body_00");

    // The references point into this copy, not into the template.
    auto* ragdoll = rig->GetComponent<Ragdoll2D>();
    ASSERT_EQ(ragdoll->parts().size(), 1u);
    EXPECT_EQ(ragdoll->parts()[0].Get(), rig->Find("Body")->GetComponent<Rigidbody2D>());
    RunFrames(1, kFrame);
    // Flipped, the elbow of a hand reaching (1, 1) from the shoulder sits at (1, 0).
    ExpectNear(World(rig->Find("Body/ArmL/Fore/Hand")), {1, 1}, 1e-4f, "hand");
    ExpectNear(World(rig->Find("Body/ArmL/Fore")), {1, 0}, 1e-4f, "elbow");
}
