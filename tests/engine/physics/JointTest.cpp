#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"

namespace physicstest {
namespace {

using namespace eng;

class JointTest : public PhysicsFixture {};

class RagdollLimits : public JointTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RagdollLimits, RevoluteLimitsHoldARagdollChainMirroredOrNot) {
    // A limb chain hanging sideways from a fixed point under a rig that may face left. Each hinge
    // allows -20..5 degrees in the rig's sense: gravity pulls every joint against its -20 limit.
    GameObject* rig = Object("Rig", {0, 0});
    if (GetParam()) rig->transform().SetLocalEulerAngles({0, 180, 0});
    GameObject* anchor = Object("Anchor", {0, 0}, rig);
    anchor->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    GameObject* prev = anchor;
    std::vector<HingeJoint2D*> hinges;
    for (int i = 0; i < 6; ++i) {
        GameObject* limb = Object("Limb" + std::to_string(i), {0, 0}, rig);
        limb->transform().SetLocalPosition({0.5f + i * 1.0f, 0, 0});
        limb->AddComponent<Rigidbody2D>();
        limb->AddComponent<BoxCollider2D>()->SetSize({1, 0.2f});
        auto* hinge = limb->AddComponent<HingeJoint2D>();
        hinge->SetConnectedBody(prev->GetComponent<Rigidbody2D>());
        hinge->SetAnchor({-0.5f, 0});
        hinge->SetLimits(true, -20, 5);
        hinges.push_back(hinge);
        prev = limb;
    }
    Steps(150);
    // Box2D lets a limit give by its angular slop (2 degrees) under load.
    for (auto* h : hinges) {
        ASSERT_TRUE(h->IsBuilt());
        EXPECT_GE(h->jointAngle(), -20 - 3.0f);
        EXPECT_LE(h->jointAngle(), 5 + 3.0f);
    }
    EXPECT_LT(hinges[0]->jointAngle(), -15) << "bent down to the limit, not held up by the other one";
    // Limbs stay joined: each limb's start touches the previous limb's end.
    for (int i = 1; i < 6; ++i) {
        Vec3 start = hinges[i]->transform().TransformPoint({-0.5f, 0, 0});
        Vec3 end = hinges[i - 1]->transform().TransformPoint({0.5f, 0, 0});
        EXPECT_LT(Vec3::Distance(start, end), 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Facing, RagdollLimits, ::testing::Bool());

TEST_F(JointTest, AJointIsOffWhileItsOtherBodyIsNotSimulated) {
    GameObject* ropeTop = Box("RopeTop", {0, 5}, {0.2f, 0.2f}, true, RigidbodyType2D::Kinematic);
    GameObject* weight = Box("Weight", {0, 3}, {0.5f, 0.5f});
    auto* rope = weight->AddComponent<DistanceJoint2D>();
    rope->SetConnectedBody(ropeTop->GetComponent<Rigidbody2D>());
    rope->SetRange(0, -1); // slack below the length, never longer
    Steps(50);
    EXPECT_NEAR(weight->transform().position().y, 3, 0.02f);
    ropeTop->SetActive(false); // hiding the rope's top lets the weight fall
    Steps(25);
    EXPECT_LT(weight->transform().position().y, 2.0f);
}

TEST_F(JointTest, AWeldKeepsTheRelativePose) {
    GameObject* base = Box("Base", {0, 0}, {1, 1});
    GameObject* mount = Box("Mount", {1, 0.5f}, {0.5f, 0.5f});
    mount->AddComponent<FixedJoint2D>()->SetConnectedBody(base->GetComponent<Rigidbody2D>());
    base->GetComponent<Rigidbody2D>()->SetAngularVelocity(180);
    Steps(30);
    Vec3 local = base->transform().InverseTransformPoint(mount->transform().position());
    EXPECT_NEAR(local.x, 1, 0.02f);
    EXPECT_NEAR(local.y, 0.5f, 0.02f);
}

TEST_F(JointTest, AJointToADestroyedBodyStaysBroken) {
    GameObject* top = Box("Top", {0, 5}, {0.2f, 0.2f}, true, RigidbodyType2D::Static);
    GameObject* weight = Box("Weight", {0, 3}, {0.5f, 0.5f});
    auto* hinge = weight->AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(top->GetComponent<Rigidbody2D>());
    Steps(2);
    ASSERT_TRUE(hinge->IsBuilt());
    Destroy(top);
    Steps(30);
    EXPECT_FALSE(hinge->IsBuilt());
    EXPECT_LT(weight->transform().position().y, 1.5f);
}

} // namespace
} // namespace physicstest
