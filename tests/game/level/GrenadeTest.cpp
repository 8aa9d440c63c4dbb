// The shipped grenades in a level built from the shipped level base: the grenade of the HUD's
// video, thrown by the hero, and the exploding shell of gun 12.
#include <gtest/gtest.h>

#include "PropLevelFixture.h"
#include "engine/core/Log.h"
#include "game/foundation/ContentIds.h"
#include "game/level/Grenade.h"
#include "game/level/Gun.h"

namespace {

class GrenadeTest : public PropLevelFixture {};

// What the video's grant does: the hero takes the grenade; then he aims it at the enemy's feet and
// lets go. The grenade lands at the end of its flight, its blast kills at once, and 1.1 s later he
// holds his own gun again; the spent grenade stays where it blew up.
TEST_F(GrenadeTest, TheVideosGrenadeBlastsAndTheHeroGetsHisGunBack) {
    LoadLayout({.hero = {-5, -8}, .enemies = {{2, -8}, {5.8f, -8}}});
    const int own = Shared().CurrentGunId;
    ASSERT_NE(own, ContentIds::GrenadeGunId);
    std::vector<Enemy*> cast = Characters();
    Hero().ShouLei();
    RunFrames(2, Frame);
    ASSERT_EQ(Shared().CurrentGunId, ContentIds::GrenadeGunId);
    Gun* gun = Hero()._gun4.Get();
    ASSERT_NE(gun, nullptr);
    Grenade* grenade = gun->GetComponent<Grenade>();
    ASSERT_NE(grenade, nullptr) << "the shipped grenade gun carries its blast";

    eng::LogCapture log;
    gun->SetLaserLine(eng::Vec3{2, -6, 0});
    gun->FireBullet();
    Seconds(3);
    EXPECT_FALSE(grenade->isExplose) << "still flying";
    EXPECT_FALSE(Dead(cast[0]));
    Seconds(3.05f);
    EXPECT_TRUE(grenade->isExplose) << "the flight of 6 s is over";
    EXPECT_TRUE(Dead(cast[0])) << "at the landing point";
    EXPECT_EQ(cast[0]->dy, Enemy::DieType::BoomHit);
    EXPECT_FALSE(Dead(cast[1])) << "3.8 units from it";
    eng::GameObject* parent = grenade->gameObject().parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->tag(), "GrenadeParent");
    EXPECT_FALSE(grenade->RoteteSprite->activeSelf()) << "the picture is gone";
    EXPECT_EQ(Shared().CurrentGunId, ContentIds::GrenadeGunId) << "the gun comes back 1.1 s after the blast";
    Seconds(1.2f);
    EXPECT_EQ(Shared().CurrentGunId, own);
    EXPECT_FALSE(log.Contains("has no")) << log.Text();
}

// The shell stops at its first contact and its grenade blows up there, on every shot of the
// pooled shell, not only the first.
TEST_F(GrenadeTest, TheExplodingShellBlowsUpAtTheFirstContactOfEveryShot) {
    LoadLayout({.hero = {-5, -8}, .enemies = {{-2.5f, -8}, {1, -8}, {4.5f, -8}}});
    Shared().CurrentGunId = ContentIds::ExplodingShellGunId;
    std::vector<Enemy*> cast = Characters();
    ASSERT_EQ(cast.size(), 3u);
    eng::GameObject* first = nullptr;
    for (std::size_t i = 0; i < cast.size(); ++i) {
        SCOPED_TRACE(i);
        const float x = cast[i]->transform().position().x;
        // Straight down into the ground beside the enemy's feet: the shell touches only the ground.
        eng::GameObject* shell = FireBullet({x - 0.9f, -6.5f}, {x - 0.9f, -9});
        ASSERT_NE(shell, nullptr);
        if (!first) first = shell;
        EXPECT_EQ(shell, first) << "the pool lends the same shell again";
        Seconds(0.3f);
        EXPECT_TRUE(Dead(cast[i])) << "within the shell's blast";
        for (std::size_t j = i + 1; j < cast.size(); ++j) EXPECT_FALSE(Dead(cast[j]));
        // The stopped shell ages out and goes back to the pool.
        Seconds(2.5f);
        EXPECT_FALSE(shell->activeSelf());
    }
}

} // namespace
