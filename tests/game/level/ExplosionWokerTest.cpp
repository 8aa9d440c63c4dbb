// The shipped level base's shatter force: it throws the loose bodies round a point for one physics
// step, harder the nearer they are, pulls those beyond its radius in, and leaves the hero alone.
#include <gtest/gtest.h>

#include "PropLevelFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/ExplosionWoker.h"

namespace {

class ExplosionWokerTest : public PropLevelFixture {
protected:
    static eng::Rigidbody2D* Loose(const char* name, eng::Vec2 at) {
        eng::GameObject* go = eng::CreateObject(name);
        go->transform().SetPosition({at.x, at.y, 0});
        auto* body = go->AddComponent<eng::Rigidbody2D>();
        body->SetGravityScale(0);
        body->SetMass(1);
        go->AddComponent<eng::BoxCollider2D>()->SetSize({0.3f, 0.3f});
        return body;
    }
};

TEST_F(ExplosionWokerTest, ThrowsBodiesInItsRadiusOutAndPullsThoseBeyondItIn) {
    LoadLayout({.hero = {-5, -8}, .enemies = {{5.5f, -8}}});
    eng::GameObject* shatter = Manager().ExplosionWoker.Get();
    ASSERT_NE(shatter, nullptr) << "the level manager holds the scene's shatter object";
    ExplosionWoker* woker = shatter->GetComponent<ExplosionWoker>();
    ASSERT_NE(woker, nullptr);
    EXPECT_EQ(woker->force, 50);
    EXPECT_EQ(woker->radius, 5);
    EXPECT_EQ(woker->upliftModifer, 5) << "with radius 5 the lift is nothing";

    const eng::Vec2 at{0, 2};
    eng::Rigidbody2D* near = Loose("Near", {2, 2});
    eng::Rigidbody2D* far = Loose("Far", {-5.5f, 2}); // inside the query only through its box: 5.35 to the box
    eng::Rigidbody2D* hero = Loose("hero", {0, 4});
    RunFrames(1, Frame);
    woker->doExplosion({at.x, at.y, 0});
    RunFrames(3, Frame);

    // One step's force of 50 × (1 − d / 5) along d, on a body of mass 1: Δv = F × 0.02.
    EXPECT_NEAR(near->linearVelocity().x, 50 * (1 - 2.0f / 5) * 0.02f, 0.05f);
    EXPECT_NEAR(near->linearVelocity().y, 0, 0.02f);
    EXPECT_EQ(far->linearVelocity(), eng::Vec2{}) << "beyond the circle's reach";
    EXPECT_EQ(hero->linearVelocity(), eng::Vec2{}) << "the hero is never thrown";

    // A body the circle reaches though its centre lies beyond the radius is pulled in.
    eng::Rigidbody2D* edge = Loose("Edge", {5.1f, 2});
    RunFrames(1, Frame);
    woker->doExplosion({at.x, at.y, 0});
    RunFrames(3, Frame);
    EXPECT_NEAR(edge->linearVelocity().x, 50 * (1 - 5.1f / 5) * 0.02f, 0.02f);
    EXPECT_LT(edge->linearVelocity().x, 0) << "the fall-off turns negative beyond the radius";
}

} // namespace
