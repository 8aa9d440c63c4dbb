// The chapter intro in its shipped scene: the boss and the background of the chapter, the
// analytics of the very first start, the Open pulse, and Open starting the level the continue rule
// picks (a random one after level 100).
#include "game/level/NewChaptebPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "UIManagerTemplateFixture.h"
#include "game/foundation/TableLookups.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/LevelContract.h"
#include "game/level/GameTypes.h"
#include "game/level/Gun.h"
#include "game/level/Shooter.h"

namespace {

class NewChaptebPanelTest : public UIManagerTemplateFixture {
protected:
    void SetUp() override {
        UIManagerTemplateFixture::SetUp();
        // The scene's camera, background and the boss's rig.
        eng::RegisterRenderTypes();
        eng::RegisterPhysicsTypes();
        RegisterGameTypes();
        for (int level = 1; level <= 100; ++level) engine->Scenes().RegisterBuilder(std::to_string(level), [](eng::Scene&) {});
        chapterRows[2]["theme"] = "Mesa";
        chapterRows[2]["boss"] = 5;
        ServeTables();
        Record().BossId = 2;
    }

    NewChaptebPanel& Enter() {
        eng::LogCapture log;
        EXPECT_TRUE(engine->Scenes().LoadSceneNow("NewChapteb")) << log.Text();
        eng::UiSystem::Get().SetScreenSize({720, 1280});
        RunFrames(1);
        NewChaptebPanel* intro = eng::FindObjectOfType<NewChaptebPanel>();
        EXPECT_NE(intro, nullptr);
        return *intro;
    }
    static void PressOpen(NewChaptebPanel& intro) { Press(intro.btn_Open); }
    std::string Scene() const { return engine->Scenes().ActiveSceneName(); }
    static std::string BossName(int heroId) { return HeroRowOrFallback(heroId)->name; }
};

TEST_F(NewChaptebPanelTest, TheFirstStartShowsTheChapterAndReportsOnceAndOpenStartsTheLevel) {
    Record().FirstGame = false;
    Record().CurrentLevel = 1;
    eng::LogCapture log;
    NewChaptebPanel& intro = Enter();
    EXPECT_EQ(log.Count("error"), 0) << "the HUD runs its full start here too\n" << log.Text();

    const std::string boss = BossName(5);
    EXPECT_EQ(Sent("EnterNewChapteb", R"({"bossname":")" + boss + R"("})"), 1);
    EXPECT_EQ(Live(intro.BackGround)->sprite.path(), "Background/Mesa");
    eng::GameObject* parent = Live(intro.BossParent);
    ASSERT_EQ(parent->childCount(), 1);
    eng::GameObject* shown = parent->GetChild(0);
    EXPECT_EQ(shown->name(), "Boss" + boss + "(Clone)");
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(shown->transform().localPosition(), (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(shown->transform().localScale(), Live(intro.BossPos)->transform().localScale());

    PressOpen(intro);
    EXPECT_EQ(Sent("ClickOpen"), 1);
    RunFrames(20);  // 0.3 s
    EXPECT_EQ(Scene(), "1");

    // A later visit, once the first game is set up, reports nothing.
    Record().FirstGame = true;
    PressOpen(Enter());
    RunFrames(20);
    EXPECT_EQ(First("EnterNewChapteb").size(), 1u);
    EXPECT_EQ(First("ClickOpen").size(), 1u);
    EXPECT_EQ(Scene(), "1");
}

TEST_F(NewChaptebPanelTest, TheOpenButtonPulsesOnceEveryOnePointThreeSeconds) {
    NewChaptebPanel& intro = Enter();
    eng::GameObject* open = Live(intro.btn_Open);
    // Frame by frame (60 a second) for four seconds: each pulse grows to 1.3 in 0.3 s and shrinks
    // back to 0.87 in 0.3 s, and the next one starts 1 s after the shrink began.
    std::vector<float> scales;
    for (int i = 0; i < 4 * 60; ++i) {
        RunFrames(1);
        scales.push_back(open->transform().localScale().x);
    }
    std::vector<int> peaks; // frames at which a pulse is at its largest
    for (int i = 1; i + 1 < static_cast<int>(scales.size()); ++i)
        if (scales[i] > 1.29f && scales[i] >= scales[i - 1] && scales[i] > scales[i + 1]) peaks.push_back(i);
    ASSERT_GE(peaks.size(), 3u);
    for (size_t k = 1; k < peaks.size(); ++k)
        EXPECT_NEAR((peaks[k] - peaks[k - 1]) / 60.0, 1.3, 2.0 / 60) << "pulse " << k;
    EXPECT_NEAR(peaks[0] / 60.0, 0.3, 2.0 / 60) << "the first pulse starts with the screen";
    // Between two pulses the button rests at its small scale for 0.7 s.
    const auto rested = std::count_if(scales.begin() + peaks[0], scales.begin() + peaks[1],
                                      [](float x) { return std::abs(x - 0.87f) < 1e-3f; });
    EXPECT_NEAR(rested / 60.0, 0.7, 3.0 / 60);
    EXPECT_NEAR(Live(intro.WenZi)->transform().localScale().x, 1.0f, 1e-4f) << "the title has scaled in";
}

TEST_F(NewChaptebPanelTest, TheChapterIntroShowsTheHeroBesideTheBossWithoutAGun) {
    Record().FirstGame = true;
    Enter();
    eng::GameObject* hero = eng::FindWithTag(LevelContract::TagPlayer);
    ASSERT_NE(hero, nullptr) << "the scene's CreatShooter made the hero";
    EXPECT_TRUE(hero->activeInHierarchy());
    Shooter* shooter = hero->GetComponent<Shooter>();
    ASSERT_NE(shooter, nullptr);
    EXPECT_EQ(shooter->_gun.Get(), nullptr) << "a picture: no gun in the intro";
    EXPECT_EQ(eng::FindObjectOfType<Gun>(), nullptr);
}

TEST_F(NewChaptebPanelTest, OpenAfterLevelHundredPlaysRandomLevelsFromTheLowHalfThenTheHighHalf) {
    Record().FirstGame = true;
    Record().CurrentLevel = 101;
    Record().BoxOrKeyDic = {{20, true}};
    Shared().randomLevel = 0;
    // A first draw of 13 plays 14.
    int seed = 0;
    do eng::Random::Seed(++seed);
    while (eng::Random::RangeInclusive(3, 49) != 13);
    NewChaptebPanel& intro = Enter();
    eng::Random::Seed(seed);
    PressOpen(intro);
    EXPECT_EQ(Record().CurrentLevel, 14);
    EXPECT_TRUE(Record().StartRandomLevel);
    EXPECT_TRUE(Record().BoxOrKeyDic.empty());
    // Every press runs the rule again: the next draw is from the high half.
    PressOpen(intro);
    EXPECT_GE(Record().CurrentLevel, 50);
    EXPECT_LE(Record().CurrentLevel, 99);
    RunFrames(20);
    EXPECT_EQ(Scene(), std::to_string(Record().CurrentLevel));
}

} // namespace
