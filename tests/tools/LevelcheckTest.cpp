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
#include "tools/levelcheck/DesignTricks.h"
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
    // Stands behind the muzzle, off the shot's path, to show that only the character aimed at
    // dies.
    Enemy* hostage = Character("Prefabs/Hero/Hostage1", {-7.5f, 0});
    GameManager2::Instance()->EnemyCount = 1;
    // Lets the characters settle, so the trace and the bullet meet them in the same place.
    RunFrames(10, 0.02f);

    // Up over the block to the ceiling, down onto the enemy behind it.
    const eng::Vec2 muzzle{-5, 1};
    // At 62 degrees the shot climbs about 1.88 per unit of x, so from (-5, 1) it meets the ceiling
    // near x = -1.3, well above the block. Coming down, it is about 0.9 high at x = 2.5, where the
    // enemy stands.
    const float rad = 62 * 3.14159265f / 180;
    const levelcheck::Aim aim{muzzle, {std::cos(rad), std::sin(rad)}};
    const levelcheck::ShotPredictor predictor = levelcheck::ShotPredictor::ForGunInHand();
    EXPECT_NEAR(predictor.length(), 22 * 2.4f, 1e-3) << "gun 1: Power × bblife";
    const levelcheck::ShotPredictor::Flight flight = predictor.Trace(aim);
    // Stops here on a miss, because front() needs at least one hit.
    ASSERT_FALSE(flight.hits.empty());
    EXPECT_EQ(flight.hits.front().character, enemy);
    // One bounce already makes three points: start, turn and end.
    EXPECT_GE(flight.path.size(), 3u) << "bounces off the ceiling";
    const float predictedAt = flight.hits.front().distance;

    // The game's own bullet, fired the same way, kills that enemy after flying that far.
    eng::GameObject* bullet = eng::Instantiate(*eng::Resources::LoadTemplate("Prefabs/Bullet/Bullet"),
                                               {muzzle.x, muzzle.y, 0}, {0, 0, 62}, nullptr);
    bullet->GetComponent<Bullet>()->SetDirection(aim.direction);
    int frames = 0;
    // The cap is 4 s, or 88 units at speed 22, beyond the predicted length of 52.8, so a miss
    // cannot loop forever.
    while (enemy->state != Enemy::EnemyState::Dead && frames < 200) {
        RunFrames(1, 0.02f);
        ++frames;
    }
    EXPECT_EQ(enemy->state, Enemy::EnemyState::Dead);
    EXPECT_NE(hostage->state, Enemy::EnemyState::Dead);
    // Each frame covers 0.02 × 22 = 0.44 units, so the tolerance of 1.5 allows a little over three
    // frames.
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

// The rules call a level won when its last enemy falls, even if the same bullet goes on into a
// hostage; a player calls that a bug, so the search counts such a shot as no kill at all.
TEST_F(LevelcheckPrediction, AShotThatGoesOnIntoAHostageIsNoWin) {
    Enemy* enemy = Character("Prefabs/Hero/EnemyTobin", {2.5f, 0});
    Enemy* hostage = Character("Prefabs/Hero/Hostage1", {6.0f, 0});
    GameManager2::Instance()->EnemyCount = 1;
    RunFrames(10, 0.02f);

    const levelcheck::Aim aim{{0.2f, 1.2f}, {1, 0}};
    const levelcheck::ShotPredictor::Flight flight = levelcheck::ShotPredictor::ForGunInHand().Trace(aim);
    ASSERT_EQ(flight.hits.size(), 2u);
    EXPECT_EQ(flight.hits[0].character, enemy);
    EXPECT_EQ(flight.hits[1].character, hostage);
    EXPECT_EQ(levelcheck::Foresee(flight).kills, 0);

    // Without the hostage behind it the same shot is a kill, straight and with no prop.
    const levelcheck::Aim high{{0.2f, 1.2f}, eng::Vec2{1, 0.2f}.Normalized()};
    const levelcheck::ShotOutlook clear = levelcheck::Foresee(levelcheck::ShotPredictor::ForGunInHand().Trace(high));
    EXPECT_EQ(clear.kills, 1) << "rising over the hostage's head";
    EXPECT_EQ(clear.bounces, 0);
    EXPECT_TRUE(clear.props.empty());

    // The game's own bullet: the enemy falls (the level counts as won), then the hostage dies.
    eng::GameObject* bullet = eng::Instantiate(*eng::Resources::LoadTemplate("Prefabs/Bullet/Bullet"),
                                               {aim.muzzle.x, aim.muzzle.y, 0}, {0, 0, 0}, nullptr);
    bullet->GetComponent<Bullet>()->SetDirection(aim.direction);
    RunFrames(40, 0.02f);
    EXPECT_EQ(enemy->state, Enemy::EnemyState::Dead);
    EXPECT_LE(GameManager2::Instance()->EnemyCount, 0);
    EXPECT_EQ(hostage->state, Enemy::EnemyState::Dead);
}

// A level that a straight shot wins is caught by either trick rule; with none it is not looked at.
TEST(LevelcheckTricks, AStraightShotPastTheTrickIsFound) {
    levelcheck::SetUpGame();
    if (!levelcheck::LevelScenesCanLoad()) GTEST_SKIP() << "the level scenes cannot load in this build";
    testsupport::TempDir data;
    struct Case {
        levelcheck::TrickRule rule;
        bool checked, bypassed;
    };
    // Level 1: one enemy in plain sight, four bullets, three stars with three left.
    for (const Case c : {Case{levelcheck::TrickRule::None, false, false}, Case{levelcheck::TrickRule::NoStraightWin, true, true},
                         Case{levelcheck::TrickRule::OneLine, true, true}}) {
        levelcheck::SearchOptions opt;
        opt.assetDir = AssetDir;
        opt.dataDir = data.str();
        opt.trick = c.rule;
        const levelcheck::LevelReport r = levelcheck::CheckLevel(1, opt);
        SCOPED_TRACE(static_cast<int>(c.rule));
        ASSERT_TRUE(r.error.empty()) << r.error;
        EXPECT_TRUE(r.won);
        EXPECT_EQ(r.trickChecked, c.checked);
        EXPECT_EQ(r.trickBypassed, c.bypassed) << r.trickNote;
        EXPECT_EQ(r.trickNote.empty(), !c.bypassed);
    }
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
        EXPECT_EQ(flight.propsSet, c.props);
        ASSERT_GE(flight.path.size(), 2u);
        EXPECT_NEAR(flight.path[1].x, 1.5f, 0.1f) << "the first turn is at the prop's face";
        EXPECT_EQ(flight.path.size() == 2, c.endsThere);
        eng::DestroyAtOnce(prop);
    }
}

TEST(LevelcheckPool, ReportsEveryLevelInOrderAndWhyOneCannotBeChecked) {
    levelcheck::SearchOptions opt;
    opt.assetDir = AssetDir;
    // A level that cannot be checked must still give a report, with the reason in its error text
    // and in the order asked for.
    std::vector<levelcheck::LevelReport> reports = levelcheck::CheckLevels({998, 999}, opt, 2);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].level, 998);
    EXPECT_EQ(reports[1].level, 999);
    for (const auto& r : reports) {
        EXPECT_FALSE(r.won);
        EXPECT_NE(r.error.find("no scene"), std::string::npos) << r.error;
    }
}

// The curve line: per ten levels, the median window and the median of each level's hardest shot's
// bounces; levels not won stay out of it.
TEST(LevelcheckPool, SummarisesTheCurvePerTenLevels) {
    auto won = [](int level, double window, std::vector<int> bounces) {
        levelcheck::LevelReport r;
        r.level = level;
        r.won = true;
        r.shots = static_cast<int>(bounces.size());
        r.window = window;
        r.bounces = std::move(bounces);
        return r;
    };
    levelcheck::LevelReport lost;
    lost.level = 4;
    const std::string text = levelcheck::FormatReports(
        {won(1, 2, {1}), won(2, 9, {0, 3}), won(3, 4, {2}), lost, won(10, 6, {5}), won(12, 1.5, {4})});
    EXPECT_NE(text.find("1-10 5.0°/2.5"), std::string::npos) << text;
    EXPECT_NE(text.find("11-20 1.5°/4.0"), std::string::npos) << text;
    EXPECT_NE(text.find("0+3"), std::string::npos) << "each shot's bounces:\n" << text;
}

// Every shipped level is won with three stars, no hostage harmed to the end; a level whose design
// names a trick cannot be won by straight shots past it.
TEST(LevelcheckShippedLevels, EveryLevelIsWonWithThreeStarsAndNeedsItsTrick) {
    levelcheck::SetUpGame();
    if (!levelcheck::LevelScenesCanLoad())
        GTEST_SKIP() << "the level manager, hero, gun and HUD types are not registered in this build; the level scenes "
                        "cannot load yet";
    levelcheck::SearchOptions opt;
    opt.assetDir = AssetDir;
    const std::vector<int> levels = levelcheck::ShippedLevels(AssetDir);
    ASSERT_GE(levels.size(), 10u);
    std::vector<levelcheck::LevelReport> reports = levelcheck::CheckLevels(levels, opt, 6, levelcheck::DesignTrick);
    std::printf("%s", levelcheck::FormatReports(reports).c_str());
    for (const auto& r : reports) {
        SCOPED_TRACE("level " + std::to_string(r.level));
        EXPECT_TRUE(r.error.empty()) << r.error;
        EXPECT_TRUE(r.won) << "no winning set of shots found";
        EXPECT_LE(r.shots, r.bullets);
        EXPECT_EQ(r.stars, 3) << r.shots << " bullets used of " << r.bullets << "; three stars need " << r.star3 << " left";
        EXPECT_FALSE(r.trickBypassed) << r.trickNote;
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
