// The main menu's Play decision against the shipped chapter table (chapter 0 needs 15 stars and
// its boss has 60 hit points; chapter 16 needs 24 and has 300): the boss fight when the chapter's
// stars are gathered, random levels past level 100, otherwise the stored level.
#include "game/menu/MainMenuPlay.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MenuFixture.h"
#include "engine/core/Random.h"
#include "game/foundation/LevelContract.h"

namespace {

// Nothing here checks a scene being entered: the tests compare the scene name that comes back and
// the fields left behind in the save record and the shared state.
class MainMenuPlayTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // Fixed so that the long run of random draws below repeats exactly; with about 200 draws
        // over some 50 values, an unlucky sequence could miss a range's end.
        eng::Random::Seed(11);
    }
    // Works on the live record and shared state, so what one call stores is the input of the next.
    std::string Play() { return MainMenuPlay::NextScene(Record(), Shared()); }
    // An empty builder is enough, since only the scene's name matters here.
    void WithBossScene() { engine->Scenes().RegisterBuilder(LevelContract::SceneBossStart, [](eng::Scene&) {}); }
};

TEST_F(MainMenuPlayTest, TheBossComesFirstThenRandomLevelsThenTheStoredLevel) {
    WithBossScene();
    struct Case {
        const char* what;
        int bossId, stars, level, lastBossHp;
        bool randomMode;
        std::string scene;
        // Zero or less is refilled to the chapter's hit points (-3 becomes 300), a positive rest
        // such as 12 stays, and without a boss fight the value is untouched.
        int lastBossHpAfter;
    } cases[] = {
        {"the stars gathered open the boss, whose hit points are refilled", 0, 15, 7, 0, false, "BossStart", 60},
        {"a boss fight begun keeps its hit points", 0, 20, 7, 12, false, "BossStart", 12},
        {"the last boss opens even in random-level mode", 16, 24, 40, -3, true, "BossStart", 300},
        {"a star short, the stored level", 0, 14, 7, 0, false, "7", 0},
        {"after the last boss the levels go on", 17, 500, 9, 0, false, "9", 0},
    };
    // The rows share one record, so each sets every input again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Record().BossId = c.bossId;
        Record().GetTotalStarCount = c.stars;
        Record().CurrentLevel = c.level;
        Record().LastBossHp = c.lastBossHp;
        Record().StartRandomLevel = c.randomMode;
        EXPECT_EQ(Play(), c.scene);
        EXPECT_EQ(Record().LastBossHp, c.lastBossHpAfter);
        EXPECT_EQ(Shared().InsertLevel, 0) << "the menu counts no continue";
    }
}

TEST_F(MainMenuPlayTest, PastLevelHundredPlaysAlternateBetweenTheRangesAndNeverLevelTwentyOne) {
    WithBossScene();
    // Only the first press starts above 100: the draw overwrites this level, so later presses
    // depend on StartRandomLevel.
    Record().CurrentLevel = 101;
    Record().BoxOrKeyDic = {{20, true}};
    // The split by parity below counts from this value: press 0 draws from 3 to 49, press 1 from
    // 50 to 99.
    Shared().randomLevel = 0;
    std::set<int> low, high;
    for (int press = 0; press < 400; ++press) {
        // A boss scene's name would make stoi throw, so this also requires a numbered level each
        // time.
        const int level = std::stoi(Play());
        EXPECT_EQ(level, Record().CurrentLevel) << "the draw is stored";
        (press % 2 == 0 ? low : high).insert(level);
    }
    EXPECT_TRUE(Record().StartRandomLevel);
    EXPECT_TRUE(Record().BoxOrKeyDic.empty()) << "the taken treasures are forgotten";
    EXPECT_EQ(*low.begin(), 3);
    EXPECT_EQ(*low.rbegin(), 49);
    EXPECT_EQ(*high.begin(), 50);
    EXPECT_EQ(*high.rbegin(), 99);
    EXPECT_EQ(low.count(21), 0u);
    EXPECT_EQ(low.count(22), 1u) << "a drawn 21 is played as 22";
}

TEST_F(MainMenuPlayTest, AnOpenBossLoadsTheShippedBossIntroduction) {
    // The shipped content holds the boss scenes: Play goes there, not on with the levels.
    ASSERT_TRUE(engine->Scenes().SceneExists(LevelContract::SceneBossStart));
    Record().GetTotalStarCount = 15;
    Record().CurrentLevel = 6;
    // Must exist before Play runs to catch what it logs.
    eng::LogCapture log;
    EXPECT_EQ(Play(), "BossStart");
    EXPECT_EQ(log.Count("no scene \"BossStart\""), 0) << log.Text();
}

} // namespace
