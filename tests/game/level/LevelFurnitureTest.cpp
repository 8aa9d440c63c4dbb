// The scene's furniture: the first hero controller and level manager of a scene serve it, a scene
// never reaches the pieces of the one before, and an absent piece is logged once with the asker.
#include "game/level/LevelFurniture.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "game/foundation/SaveStore.h"
#include "game/foundation/SaveTestKit.h"
#include "game/level/GameManager.h"
#include "game/level/LevelHero.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

// A part of the level that asks for the furniture.
class Asker : public eng::Component {};

// A hero that enters the furniture as the hero controller does.
class StandInHero : public eng::Component, public LevelHero {
public:
    int ends = 0;
    void PlayEndAni(bool) override { ++ends; }
    void ShouLei() override {}
    void Gatling() override {}
    void BuQiang() override {}

private:
    void Awake() override { LevelFurniture::Of(*this)->hero = this; }
};

class LevelFurnitureTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SaveStore::Install(std::make_unique<SaveStore>(dir.str(), TestSettings(), clock));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        SaveStore::Install(nullptr);
    }
    testsupport::TempDir dir;
    eng::FakeClock clock{TestDate(2024, 5, 1, 10, 0, 0), 0};
};

TEST_F(LevelFurnitureTest, EachSceneReachesOnlyItsOwnPiecesAndAnAbsentOneIsLoggedOnce) {
    LoadScene("4");
    auto* manager = eng::CreateObject("LevelManager")->AddComponent<gameplay::GameManager>();
    auto* hero = eng::CreateObject("Hero")->AddComponent<StandInHero>();
    Asker* asker = eng::CreateObject("Bullet")->AddComponent<Asker>();
    EXPECT_EQ(LevelFurniture::Manager(*asker), manager);
    EXPECT_EQ(LevelFurniture::Hero(*asker), static_cast<LevelHero*>(hero));
    EXPECT_EQ(LevelFurniture::HeroController(*asker), nullptr) << "a hero that is not the game's controller";

    LoadScene("5");
    Asker* next = eng::CreateObject("Bullet")->AddComponent<Asker>();
    eng::LogCapture log;
    EXPECT_EQ(LevelFurniture::Manager(*next), nullptr) << "the last scene's manager is gone with it";
    EXPECT_EQ(LevelFurniture::Hero(*next), nullptr);
    EXPECT_EQ(LevelFurniture::Manager(*next), nullptr);
    EXPECT_EQ(log.Count("has no level manager (gameplay.GameManager); asked for by 'Bullet'"), 1) << log.Text();
    EXPECT_EQ(log.Count("has no hero (Shooter)"), 1) << log.Text();
    EXPECT_EQ(LevelFurniture::ManagerIfAny(*next), nullptr);
    EXPECT_EQ(log.Count("has no"), 2) << "asking where a piece is rightly absent logs nothing";
}

} // namespace
