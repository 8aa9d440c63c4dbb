/*
 * Checks which scene follows a level and how that scene is then loaded. Next asks the rule for a
 * scene name without loading it, but the rule also writes to the record and the shared state: the
 * continue counter, the boss's hit points and the drawn level. These writes carry over to the next
 * call in the same test, so loops that are not about the counter put InsertLevel back to 0 before
 * each call. Only the last test uses Run and plays frames until the scene changes.
 */
#include "game/foundation/ContinueRule.h"

#include <set>

#include <gtest/gtest.h>

#include "UIManagerFixture.h"

namespace {

class ContinueRuleTest : public UIManagerFixture {
protected:
    // The starting point is a record for which the rule simply answers "8": boss closed, random
    // levels off. Each test changes only what it is about.
    void SetUp() override {
        UIManagerFixture::SetUp();
        Record().CurrentLevel = 8;
        Record().BossId = 3;
        Record().GetTotalStarCount = 0;  // chapter 3 asks for 13: the boss is closed
        Record().StartRandomLevel = false;
        Record().LastBossHp = 0;
    }
    std::string Next(const ContinueRule::Steps& steps = ContinueRule::Victory) {
        return ContinueRule::NextScene(steps, Record(), Shared());
    }
};

TEST_F(ContinueRuleTest, EveryFifthContinueOfARunGoesToTheMainMenu) {
    std::vector<std::string> scenes;
    // Eleven calls pass the fifth continue twice, at indexes 4 and 9. The call at index 10 starts
    // the next round, which is why InsertLevel ends at 1.
    for (int i = 0; i < 11; ++i) {
        // The boss open and the random levels on do not stop the fifth continue.
        if (i == 8) Record().GetTotalStarCount = 13;
        if (i == 3) Record().StartRandomLevel = true;
        scenes.push_back(Next());
    }
    EXPECT_EQ(scenes[4], "Main");
    EXPECT_EQ(scenes[9], "Main");
    EXPECT_EQ(scenes[8], "BossStart");
    EXPECT_EQ(scenes[0], "8");
    EXPECT_EQ(Shared().InsertLevel, 1);
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Main"), 2);

    Shared().InsertLevel = 0;
    // Six calls are one more than a full round, so a counted Play would have shown "Main" by the
    // fifth.
    for (int i = 0; i < 6; ++i) EXPECT_NE(Next(ContinueRule::MainMenuPlay), "Main") << "the menu's Play never counts";
    EXPECT_EQ(Shared().InsertLevel, 0);
}

TEST_F(ContinueRuleTest, TheBossOpensWhenTheChaptersStarsAreGathered) {
    struct Case {
        int bossId, stars, lastHp;
        const char* scene;
        int hpAfter;
    } cases[] = {
        {3, 12, 0, "8", 0},             // one star short
        {3, 13, 0, "BossStart", 130},   // refilled to the chapter's blood
        {3, 13, -5, "BossStart", 130},
        {3, 40, 77, "BossStart", 77},   // the boss resumes damaged
        {16, 26, 0, "BossStart", 260},  // the last boss
        {17, 999, 0, "8", 0},           // every chapter passed
    };
    for (const Case& c : cases) {
        // Without the reset the fifth case would answer "Main" whatever its stars.
        Shared().InsertLevel = 0;
        Record().BossId = c.bossId;
        Record().GetTotalStarCount = c.stars;
        Record().LastBossHp = c.lastHp;
        EXPECT_EQ(Next(), c.scene) << "chapter " << c.bossId << " with " << c.stars << " stars";
        EXPECT_EQ(Record().LastBossHp, c.hpAfter);
    }
    // The same chapter and stars gave "BossStart" in the second case above, so the different
    // answer comes from the steps alone.
    Record().BossId = 3;
    Record().GetTotalStarCount = 13;
    EXPECT_EQ(Next(ContinueRule::ChapterOpen), "8") << "the chapter intro does not test the boss";
}

TEST_F(ContinueRuleTest, RandomLevelsAlternateHalvesAfterLevelHundred) {
    // A level past 100 is what turns the random levels on. The first draw also clears the box and
    // key entries, so both start filled or off here.
    Record().CurrentLevel = 101;
    Record().BoxOrKeyDic = {{20, true}, {40, false}};
    std::vector<int> drawn;
    for (int i = 0; i < 200; ++i) {
        Shared().InsertLevel = 0;
        const std::string scene = Next();
        ASSERT_EQ(scene, std::to_string(Record().CurrentLevel));
        drawn.push_back(Record().CurrentLevel);
    }
    EXPECT_TRUE(Record().StartRandomLevel);
    EXPECT_TRUE(Record().BoxOrKeyDic.empty());
    for (size_t i = 0; i < drawn.size(); ++i) {
        // The first draw comes from the lower half, so even indexes hold levels 3 to 49 and odd
        // ones 50 to 99.
        if (i % 2 == 0) {
            EXPECT_GE(drawn[i], 3);
            EXPECT_LE(drawn[i], 49);
        } else {
            EXPECT_GE(drawn[i], 50);
            EXPECT_LE(drawn[i], 99);
        }
    }
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 21), 0) << "21 is played as 25";
    EXPECT_GT(std::count(drawn.begin(), drawn.end(), 25), 0);

    // Each place of the rule has its own replacement for one drawn level.
    struct Remap {
        ContinueRule::Steps steps;
        int from, to;
    } remaps[] = {{ContinueRule::RatePrompt, 21, 23}, {ContinueRule::MainMenuPlay, 21, 22}, {ContinueRule::ChapterOpen, 13, 14}};
    // The random levels stay on from the loop above, so these calls draw too.
    for (const Remap& r : remaps) {
        std::multiset<int> levels;
        for (int i = 0; i < 300; ++i) {
            Shared().InsertLevel = 0;
            Next(r.steps);
            levels.insert(Record().CurrentLevel);
        }
        EXPECT_EQ(levels.count(r.from), 0u) << r.from << " -> " << r.to;
        EXPECT_GT(levels.count(r.to), 0u);
    }
}

TEST_F(ContinueRuleTest, TheChosenSceneLoadsThroughThePanelStackAndADamagedLevelLoadsTheMainMenu) {
    engine->Scenes().RegisterBuilder("Main", [](eng::Scene&) {});
    engine->Scenes().RegisterBuilder("8", [](eng::Scene&) {});
    LoadLevel("7");
    ContinueRule::Run(ContinueRule::Victory);
    // The checks after 17 and 19 frames bracket the moment of the change: Run does not swap the
    // scene at once.
    RunFrames(17);
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "7") << "after 0.3 s";
    RunFrames(2);
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "8");

    eng::LogCapture cap;
    // Level 0 makes the rule answer "0", a scene without a builder, so the load falls back to
    // "Main" and logs it. The capture has to exist before Run to see that message.
    Record().CurrentLevel = 0;
    ContinueRule::Run(ContinueRule::Victory);
    RunFrames(20);
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "Main");
    EXPECT_TRUE(cap.Contains("no scene \"0\"")) << cap.Text();
    EXPECT_EQ(Record().CurrentLevel, 0) << "the stored value stays";
}

} // namespace
