#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/SaveStore.h"
#include "game/foundation/SaveTestKit.h"
#include "game/level/Bullet.h"
#include "game/level/Enemy.h"
#include "game/level/Grenade.h"
#include "game/level/Gun.h"
#include "game/level/Shooter.h"
#include "engine/core/Log.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "tools/levelcheck/CheckPool.h"
#include "tools/levelcheck/GameSetup.h"
#include "tools/levelcheck/LevelRun.h"
#include "tools/levelcheck/ShotPredictor.h"

namespace {

const std::string AssetDir = RICOCHET_ASSET_DIR;

// A walled yard with a character in it, for the prediction to be held against a real bullet.
class LevelcheckPrediction : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        levelcheck::SetUpGame();
        m_oldRoot = eng::Resources::Root();
        eng::Resources::SetRoot(AssetDir);
        eng::Resources::ClearCache();
        SaveStore::Install(std::make_unique<SaveStore>(m_dataDir.str(), TestSettings(), m_clock));
        eng::Random::Seed(5);
        LoadScene("1", [](eng::Scene&) {});
        eng::CreateObject("GameManager")->AddComponent<GameManager2>();
        eng::CreateObject("Hero")->SetTag("Player");
        eng::Instantiate(*eng::Resources::LoadTemplate("Prefabs/Level/LevelWords"), nullptr);
        Block({0, -1}, {20, 2});   // ground
        Block({0, 9}, {20, 2});    // ceiling
        Block({-1, 1.5f}, {1, 3}); // a block the shot must go over and come down behind
    }
    void TearDown() override {
        EngineFixture::TearDown();
        eng::Resources::ClearCache();
        eng::Resources::SetRoot(m_oldRoot);
        SaveStore::Install(nullptr);
    }
    static void Block(eng::Vec2 at, eng::Vec2 size) {
        eng::GameObject* g = eng::CreateObject("Block");
        g->transform().SetPosition({at.x, at.y, 0});
        g->AddComponent<eng::BoxCollider2D>()->SetSize(size);
    }
    static Enemy* Character(const char* path, eng::Vec2 feet) {
        eng::GameObject* g = eng::Instantiate(*eng::Resources::LoadTemplate(path), {feet.x, feet.y, 0}, {0, 0, 0}, nullptr);
        return g->GetComponent<Enemy>();
    }

private:
    std::string m_oldRoot;
    testsupport::TempDir m_dataDir;
    eng::FakeClock m_clock{TestDate(2024, 5, 1, 10, 0, 0), 0};
};

} // namespace

TEST_F(LevelcheckPrediction, FollowsARealBulletOverABlockAndOffTheCeiling) {
    Enemy* enemy = Character("Prefabs/Hero/EnemyTobin", {2.5f, 0});
    Enemy* hostage = Character("Prefabs/Hero/Hostage1", {-7.5f, 0});
    GameManager2::Instance()->EnemyCount = 1;
    RunFrames(10, 0.02f);

    // Up over the block to the ceiling, down onto the enemy behind it.
    const eng::Vec2 muzzle{-5, 1};
    const float rad = 62 * 3.14159265f / 180;
    const levelcheck::Aim aim{muzzle, {std::cos(rad), std::sin(rad)}};
    const levelcheck::ShotPredictor predictor = levelcheck::ShotPredictor::ForGunInHand();
    EXPECT_NEAR(predictor.length(), 22 * 2.4f, 1e-3) << "gun 1: Power × bblife";
    const levelcheck::ShotPredictor::Flight flight = predictor.Trace(aim);
    ASSERT_FALSE(flight.hits.empty());
    EXPECT_EQ(flight.hits.front().character, enemy);
    EXPECT_GE(flight.path.size(), 3u) << "bounces off the ceiling";
    const float predictedAt = flight.hits.front().distance;

    // The game's own bullet, fired the same way, kills that enemy after flying that far.
    eng::GameObject* bullet = eng::Instantiate(*eng::Resources::LoadTemplate("Prefabs/Bullet/Bullet"),
                                               {muzzle.x, muzzle.y, 0}, {0, 0, 62}, nullptr);
    bullet->GetComponent<Bullet>()->SetDirection(aim.direction);
    int frames = 0;
    while (enemy->state != Enemy::EnemyState::Dead && frames < 200) {
        RunFrames(1, 0.02f);
        ++frames;
    }
    EXPECT_EQ(enemy->state, Enemy::EnemyState::Dead);
    EXPECT_NE(hostage->state, Enemy::EnemyState::Dead);
    EXPECT_NEAR(frames * 0.02f * 22, predictedAt, 1.5f) << "the kill comes when the prediction says";
}

// A bullet into an explosive box stops there, and the box's blast takes the characters in its
// reach, which no line of the bullet's touches: the prediction says so, and the real shot agrees.
TEST_F(LevelcheckPrediction, SeesWhatAnExplosiveBoxsBlastTakes) {
    eng::GameObject* box = eng::Instantiate(*eng::Resources::LoadTemplate("Prefabs/Prop/ExplodeBox"), {2, 0.5f, 0},
                                            {0, 0, 0}, nullptr);
    ASSERT_NE(box, nullptr);
    Enemy* behind = Character("Prefabs/Hero/EnemyTobin", {3.8f, 0});
    Enemy* beyond = Character("Prefabs/Hero/EnemyTobin", {7.5f, 0});
    GameManager2::Instance()->EnemyCount = 2;
    RunFrames(10, 0.02f);

    // Low along the ground from the left, under the block's end: straight into the box.
    const levelcheck::Aim aim{{-0.4f, 0.5f}, {1, 0}};
    const levelcheck::ShotPredictor::Flight flight = levelcheck::ShotPredictor::ForGunInHand().Trace(aim);
    ASSERT_EQ(flight.hits.size(), 1u);
    EXPECT_EQ(flight.hits.front().character, behind) << "the one in the blast's reach";
    EXPECT_LT(flight.path.back().x, 2) << "the flight ends at the box";

    eng::GameObject* bullet = eng::Instantiate(*eng::Resources::LoadTemplate("Prefabs/Bullet/Bullet"),
                                               {aim.muzzle.x, aim.muzzle.y, 0}, {0, 0, 0}, nullptr);
    bullet->GetComponent<Bullet>()->SetDirection(aim.direction);
    RunFrames(30, 0.02f);
    EXPECT_EQ(behind->state, Enemy::EnemyState::Dead);
    EXPECT_NE(beyond->state, Enemy::EnemyState::Dead);
}

// The breakable props change what the next shots can reach: the prediction counts the crate a
// flight shatters (it bounces off), and the wooden box it breaks and the pickup that keep the
// bullet end the flight there.
TEST_F(LevelcheckPrediction, CountsThePropsAFlightBreaks) {
    struct Case {
        const char* prop;
        int props;
        bool endsThere;
    };
    for (const Case& c : {Case{"Prefabs/Prop/GlassCrate", 1, false}, Case{"Prefabs/Prop/WoodBox", 1, true},
                          Case{"Prefabs/Treasure_01", 0, true}}) {
        SCOPED_TRACE(c.prop);
        eng::GameObject* prop = eng::Instantiate(*eng::Resources::LoadTemplate(c.prop), {2, 0.5f, 0}, {0, 0, 0}, nullptr);
        ASSERT_NE(prop, nullptr);
        RunFrames(2, 0.02f);
        const levelcheck::Aim aim{{-0.4f, 0.5f}, {1, 0}};
        const levelcheck::ShotPredictor::Flight flight = levelcheck::ShotPredictor::ForGunInHand().Trace(aim);
        EXPECT_EQ(flight.props, c.props);
        ASSERT_GE(flight.path.size(), 2u);
        EXPECT_NEAR(flight.path[1].x, 1.5f, 0.1f) << "the first turn is at the prop's face";
        EXPECT_EQ(flight.path.size() == 2, c.endsThere);
        eng::DestroyAtOnce(prop);
    }
}

TEST(LevelcheckPool, ReportsEveryLevelInOrderAndWhyOneCannotBeChecked) {
    levelcheck::SearchOptions opt;
    opt.assetDir = AssetDir;
    std::vector<levelcheck::LevelReport> reports = levelcheck::CheckLevels({998, 999}, opt, 2);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].level, 998);
    EXPECT_EQ(reports[1].level, 999);
    for (const auto& r : reports) {
        EXPECT_FALSE(r.won);
        EXPECT_NE(r.error.find("no scene"), std::string::npos) << r.error;
    }
}

TEST(LevelcheckShippedLevels, EveryLevelIsWonWithThreeStars) {
    levelcheck::SetUpGame();
    if (!levelcheck::LevelScenesCanLoad())
        GTEST_SKIP() << "the level manager, hero, gun and HUD types are not registered in this build; the level scenes "
                        "cannot load yet";
    levelcheck::SearchOptions opt;
    opt.assetDir = AssetDir;
    const std::vector<int> levels = levelcheck::ShippedLevels(AssetDir);
    ASSERT_GE(levels.size(), 10u);
    std::vector<levelcheck::LevelReport> reports = levelcheck::CheckLevels(levels, opt, 6);
    std::printf("%s", levelcheck::FormatReports(reports).c_str());
    for (const auto& r : reports) {
        SCOPED_TRACE("level " + std::to_string(r.level));
        EXPECT_TRUE(r.error.empty()) << r.error;
        EXPECT_TRUE(r.won) << "no winning set of shots found";
        EXPECT_LE(r.shots, r.bullets);
        EXPECT_EQ(r.stars, 3) << r.shots << " bullets used of " << r.bullets << "; three stars need " << r.star3 << " left";
    }
}

// The grenade video in the shipped level 1: the thrown grenade blows up where it lands and 1.1 s
// later the hero holds his own gun again, instead of keeping the grenade for the rest of the level.
TEST(LevelcheckShippedLevels, TheGrenadeVideoGivesTheHeroHisGunBackWhenTheGrenadeLands) {
    levelcheck::SetUpGame();
    testsupport::TempDir data;
    levelcheck::LevelRun run(AssetDir, data.str(), 1, 3);
    ASSERT_TRUE(run.error().empty()) << run.error();
    const eng::Vec2 aim = run.ToScreen(run.HeroShoulder() + eng::Vec2{4, 1});
    ASSERT_TRUE(run.WaitForFire(aim, 5)) << "the entrance never opened fire";
    run.Up();
    run.Frames(1);
    const int own = GameManager2::Instance()->CurrentGunId;
    ASSERT_NE(own, 15);

    Shooter* hero = eng::FindWithTag("Player")->GetComponent<Shooter>();
    ASSERT_NE(hero, nullptr);
    hero->ShouLei();
    run.Frames(1);
    EXPECT_EQ(GameManager2::Instance()->CurrentGunId, 15);

    eng::LogCapture log;
    run.Down(aim); // the arc
    run.Frames(2);
    run.Up(); // the throw
    run.Frames(1);
    EXPECT_TRUE(hero->_gun4->shouleirotate) << "the grenade flies";
    run.Frames(static_cast<int>(6.2 / levelcheck::LevelRun::FrameTime)); // the flight of 6 s
    Grenade* grenade = hero->_gun4->GetComponent<Grenade>();
    ASSERT_NE(grenade, nullptr);
    EXPECT_TRUE(grenade->isExplose) << "it blew up where it landed";
    EXPECT_FALSE(log.Contains("has no Grenade")) << log.Text();
    EXPECT_EQ(GameManager2::Instance()->CurrentGunId, 15) << "the gun comes back 1.1 s after the blast";
    run.Frames(static_cast<int>(1.2 / levelcheck::LevelRun::FrameTime));
    EXPECT_EQ(GameManager2::Instance()->CurrentGunId, own);
    EXPECT_TRUE(run.WaitForFire(aim, 5)) << "the own gun's entrance opens fire again";
    EXPECT_EQ(run.Verdict(), levelcheck::LevelRun::Outcome::Playing);
}
