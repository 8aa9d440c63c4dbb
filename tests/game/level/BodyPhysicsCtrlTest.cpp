/*
 * Checks that a killed enemy's limbs follow the animation for a short moment and are then given to
 * physics. The fixture builds a three-part rig by hand, and the test walks it through life, the
 * kill and the wait, reading every limb's rigidbody on both sides of the handover. At the handover
 * the animator and the arm solvers must go off together with the limbs going on, or both would
 * move the same transforms.
 */
#include "CharacterFixture.h"

#include "engine/anim/IKManager2D.h"
#include "game/level/BodyPhysicsCtrl.h"
#include "game/level/BodySkinCtrl.h"

namespace characters {
namespace {

using eng::GameObject;

class BodyPhysicsCtrlTest : public CharacterFixture {
protected:
    // A character whose rig has a body, a head and a left leg (the other parts are missing).
    Enemy* RaggedCharacter(std::vector<eng::Rigidbody2D*>& parts) {
        Enemy* e = Character("Enemy", {0, 0});
        GameObject& root = e->gameObject();
        // The root is off while the parts are attached and the controller's fields are filled, and
        // goes on last, so activation meets a complete rig.
        root.SetActive(false);
        auto part = [&](const char* name, float y) {
            GameObject* g = eng::CreateObject(name, &root);
            g->SetLayer(eng::Layers::NameToLayer("Body"));
            g->transform().SetLocalPosition({0, y, 0});
            g->AddComponent<eng::BoxCollider2D>()->SetSize({0.3f, 0.3f});
            auto* rb = g->AddComponent<eng::Rigidbody2D>();
            // The push order gives the test its indices: 0 is the body, 1 the head, 2 the left
            // leg.
            parts.push_back(rb);
            return rb;
        };
        auto* physics = root.AddComponent<BodyPhysicsCtrl>();
        physics->_body = part("Body", 0);
        physics->_head = part("Head", 0.6f);
        physics->_bigLegL = part("LegL", -0.6f);
        eng::CreateObject("Arm", &root)->AddComponent<eng::IKManager2D>();
        root.AddComponent<BodySkinCtrl>();
        root.SetActive(true);
        return e;
    }
};

TEST_F(BodyPhysicsCtrlTest, DeathHandsTheLimbsToPhysicsAfterTheDeadAnimationsFirstMoment) {
    std::vector<eng::Rigidbody2D*> parts;
    Enemy* e = RaggedCharacter(parts);
    Steps(1);
    for (auto* rb : parts) EXPECT_FALSE(rb->simulated()) << "animated while alive";
    Seconds(0.5f);
    for (auto* rb : parts) EXPECT_NEAR(rb->transform().position().y, rb == parts[1] ? 0.6f : (rb == parts[2] ? -0.6f : 0), 1e-4f);

    e->OnHit({0, 0, 0}, false);
    Steps(1); // the kill routine's wait; the dead animation starts
    BodySkinCtrl* skin = e->gameObject().GetComponent<BodySkinCtrl>();
    // The handover must fall between two samples: at 0.14 s the limbs are still animated, at 0.14
    // + 0.04 = 0.18 s they are simulated.
    Seconds(0.14f);
    for (auto* rb : parts) EXPECT_FALSE(rb->simulated());
    EXPECT_TRUE(skin->_bodyAni->enabled());
    Seconds(0.04f);
    const int ragdoll = eng::Layers::NameToLayer("BodyHitEnemy");
    for (auto* rb : parts) {
        EXPECT_TRUE(rb->simulated());
        EXPECT_EQ(rb->gameObject().layer(), ragdoll);
    }
    EXPECT_FALSE(skin->_bodyAni->enabled());
    for (const auto& ik : skin->_IKManagers) EXPECT_FALSE(ik->enabled());
    const float headY = parts[1]->transform().position().y;
    Seconds(0.3f);
    EXPECT_LT(parts[1]->transform().position().y, headY - 0.2f) << "the limbs fall";
    EXPECT_EQ(e->state, Enemy::EnemyState::Dead);
}

} // namespace
} // namespace characters
