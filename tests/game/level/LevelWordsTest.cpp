/*
 * Checks the kill word above a dying character: which picture it gets, how it rises and fades, and
 * that it outlives the level it was shown in. Words() makes the component that holds the sprites,
 * and WithWord() a character with a renderer above it as SpritePos. A test then calls OnHit and
 * follows that renderer over time. Words() has to run before the hit, because a death that finds
 * no LevelWords leaves the renderer hidden and logs it.
 */
#include "CharacterFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "game/level/LevelWords.h"

namespace characters {
namespace {

using eng::GameObject;

class LevelWordsTest : public CharacterFixture {
protected:
    LevelWords* Words() {
        GameObject* g = eng::CreateObject("LevelWords");
        auto* w = g->AddComponent<LevelWords>();
        w->NiceHit = eng::SpriteRef("Words/NiceHit");
        w->FreeFall = eng::SpriteRef("Words/FreeFall");
        w->AcidPool = eng::SpriteRef("Words/AcidPool");
        return w;
    }
    // A character whose mirror (local x scale -1 on its root) is `facingLeft`, with its word above it.
    Enemy* WithWord(bool facingLeft) {
        Enemy* e = Character("Enemy", {1, 0});
        // The word hangs under this root, so its world x scale starts at -1 * 0.5 = -0.5; the rise
        // test expects +0.5 once it is shown.
        if (facingLeft) e->transform().SetLocalScale({-1, 1, 1});
        GameObject* word = eng::CreateObject("SpritePos", &e->gameObject(), false);
        word->transform().SetLocalPosition({0, 1.5f, 0});
        word->transform().SetLocalScale({0.5f, 0.5f, 1});
        e->SpritePos = word->AddComponent<eng::SpriteRenderer>();
        return e;
    }
};

TEST_F(LevelWordsTest, OneInstanceForTheRunSurvivingSceneChanges) {
    LevelWords* first = Words();
    LevelWords* second = Words();
    EXPECT_EQ(LevelWords::Instance(), first);
    EXPECT_NE(second, first);
    LoadScene("2");
    EXPECT_EQ(LevelWords::Instance(), first);
}

struct WordCase {
    const char* name;
    bool facingLeft;
};

class LevelWordsRiseTest : public LevelWordsTest, public ::testing::WithParamInterface<WordCase> {};

// The word reads the right way, rises 5 units in 0.8 s, fades in 0.7 s and is then destroyed, even
// when the level is left meanwhile.
TEST_P(LevelWordsRiseTest, TheWordOfTheDeathRisesFadesAndIsGone) {
    Words();
    Enemy* e = WithWord(GetParam().facingLeft);
    Steps(1);
    // Set before the hit, because OnHit picks the sprite by the death it finds here.
    e->dy = Enemy::DieType::FreeFall;
    e->OnHit({}, false);
    eng::SpriteRenderer* word = e->SpritePos.Get();
    ASSERT_TRUE(word);
    EXPECT_EQ(word->sprite.path(), "Words/FreeFall");
    EXPECT_TRUE(word->gameObject().activeInHierarchy());
    EXPECT_EQ(word->gameObject().parent(), &Shared().gameObject()) << "moved under the shared state";
    EXPECT_GT(word->transform().lossyScale().x, 0) << "not mirrored";
    EXPECT_NEAR(word->transform().lossyScale().x, 0.5f, 1e-5f);
    const float startY = word->transform().position().y;
    EXPECT_NEAR(startY, 1.5f, 1e-5f);
    EXPECT_NEAR(word->transform().position().x, 1, 1e-5f);
    // A handle, since the renderer is destroyed during the test and the raw pointer would dangle.
    eng::Handle<eng::SpriteRenderer> handle(word);
    // The checks fall at 0.82 s (risen, still opaque), 1.22 s (partly faded) and 1.56 s (gone), so
    // the fade has to start after the rise. The scene change at 0.4 s comes in mid-rise.
    Seconds(0.4f);
    LoadScene("2");
    Seconds(0.42f);
    ASSERT_TRUE(handle);
    EXPECT_NEAR(handle->transform().position().y, startY + 5, 1e-4f);
    EXPECT_NEAR(handle->color.a, 1, 1e-2f);
    Seconds(0.4f);
    ASSERT_TRUE(handle);
    EXPECT_LT(handle->color.a, 0.6f);
    EXPECT_GT(handle->color.a, 0);
    Seconds(0.34f);
    EXPECT_FALSE(handle) << "destroyed 1.5 s after it was shown";
}

INSTANTIATE_TEST_SUITE_P(Facing, LevelWordsRiseTest,
                         ::testing::Values(WordCase{"Right", false}, WordCase{"Left", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelWordsTest, WithoutWordsADeathShowsNoneAndGoesOn) {
    // With one enemy left, this death ends the level, so endAni must hold a single true even
    // though no word was shown.
    Shared().EnemyCount = 1;
    Enemy* e = WithWord(false);
    Steps(1);
    eng::LogCapture log;
    e->OnHit({}, false);
    Steps(1);
    EXPECT_FALSE(e->SpritePos->gameObject().activeSelf());
    EXPECT_TRUE(log.Contains("no LevelWords")) << log.Text();
    EXPECT_EQ(endAni, std::vector<bool>{true});
}

} // namespace
} // namespace characters
