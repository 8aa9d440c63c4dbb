/*
 * Broadcasts reward requests through ComEventCenter and checks how FlyRewardMain answers: which
 * icons appear, where they fly, when they land and which sounds play. BuildScene must come before
 * a request, because the effect listens only once it has started. Request notes the game time, and
 * the Landings listeners store each refresh notice relative to it. With n icons, icon k (from 0)
 * lands at 0.04n + 0.1 + 0.06k + 0.5 seconds, and the tests choose their running times around that
 * formula.
 */
#include "game/foundation/FlyRewardMain.h"

#include "FoundationUiFixture.h"
#include "engine/core/Random.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/ComEventCenter.h"

#include "game/foundation/CurrencyIcons.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The main menu's counters, as the menu screen offers them to the fly.
class MenuCounters : public eng::Component, public CurrencyIcons {
public:
    eng::Handle<eng::GameObject> coin;
    eng::GameObject* CoinIcon() const override { return coin.Get(); }
    // The menu test flies coins only, so no diamond counter is offered.
    eng::GameObject* DiamondIcon() const override { return nullptr; }
};

// Game time of every landing notice since the request.
struct Landings {
    // Static because the listeners are plain functions without an object to write to. The lists
    // outlive a test, so SetUp empties them.
    static inline std::vector<double> coins, diamonds;
    static inline double since = 0;
    static void Coin() { coins.push_back(eng::Time::time() - since); }
    static void Gem() { diamonds.push_back(eng::Time::time() - since); }
};

class FlyRewardMainTest : public FoundationUiFixture {
protected:
    void SetUp() override {
        FoundationUiFixture::SetUp();
        eng::Random::Seed(7);
        Landings::coins.clear();
        Landings::diamonds.clear();
        ComEventCenter::AddListener(ComEventTypeEnum::FreshCoins, &Landings::Coin);
        ComEventCenter::AddListener(ComEventTypeEnum::FreshDiamond, &Landings::Gem);
    }

    // The scene's name matters: in "Main" icons fly to the menu's own counters, in "Level3" to the
    // two Target objects set here.
    void BuildScene(const std::string& name) {
        LoadUiScene(name);
        eng::CreateObject("Audio")->AddComponent<ComAudio>();
        fly = eng::CreateObject("FlyReward", canvas)->AddComponent<FlyRewardMain>();
        fly->Coins = Icon("CoinIcon", {-300, 800}, false);
        fly->Diamond = Icon("DiamondIcon", {-300, 700}, false);
        fly->CoinsParent = Icon("Coins", {0, 0});
        fly->DiamondParent = Icon("Diamonds", {0, 0});
        fly->CenterParent = Icon("Centre", {100, 50});
        fly->TargetCoinPos = Icon("CoinCounter", {400, 900});
        fly->TargetDiamondPos = Icon("DiamondCounter", {400, 800});
        RunFrames(1, Millisecond); // the effect joins the event center when it starts
    }

    // Positions are local to the canvas. The tests compare them with world positions after
    // landing, which holds while the canvas sits at the origin with scale 1.
    eng::GameObject* Icon(const std::string& name, eng::Vec2 at, bool active = true) {
        eng::GameObject* go = eng::CreateObject(name, canvas, active);
        go->AddComponent<eng::RectTransform>()->SetSizeDelta({60, 60});
        go->transform().SetLocalPosition(eng::Vec3(at));
        go->AddComponent<eng::Image>();
        return go;
    }

    void Request(ComEventTypeEnum e, int count, bool single) {
        // Stamped before the broadcast, since the first icon already shows during it.
        Landings::since = eng::Time::time();
        ComEventCenter::Broadcast(e, count, single);
    }
    // Counts the plays of one clip since the audio record began, not since the last request.
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const auto& c : audio->Calls())
            if (c.kind == eng::SilentAudioBackend::Call::Kind::Play && c.clip == clip) ++n;
        return n;
    }
    // A landing is noticed on a frame, so it can trail the formula slightly; 2.5 ms allows for
    // that.
    static void ExpectNear(double actual, double expected) { EXPECT_NEAR(actual, expected, 0.0025); }

    FlyRewardMain* fly = nullptr;
};

TEST_F(FlyRewardMainTest, TenIconsAtMostEachSendingTheRefreshAsItLandsOnTheFormulasTimes) {
    BuildScene("Level3");
    Request(ComEventTypeEnum::FlyCoinTween, 1000, false);
    EXPECT_EQ(fly->FlyCoinPool.size(), 1u) << "the first icon shows at once";
    // Icons appear 0.04 s apart, so the tenth is out at 0.36 s.
    RunSeconds(0.4);
    ASSERT_EQ(fly->FlyCoinPool.size(), 10u);
    EXPECT_EQ(fly->CoinsParent->childCount(), 10);
    EXPECT_EQ(fly->FlyCoinPool[0]->transform().localScale(), (eng::Vec3{0.8f, 0.8f, 0.8f}));

    // Now at 1.55 s: the landings run from 1.0 s to 1.54 s, and the icons are hidden at 1.6 s.
    RunSeconds(1.15);
    const int n = 10;
    ASSERT_EQ(Landings::coins.size(), 10u);
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE(k);
        ExpectNear(Landings::coins[k], 0.04 * n + 0.1 + 0.06 * k + 0.5);
    }
    EXPECT_EQ(Plays("GainCoin"), 1);
    EXPECT_FALSE(fly->flycoin) << "cleared by the first landing";
    EXPECT_EQ(fly->FlyCoinPool.size(), 10u) << "not hidden yet: 0.06 s after the last landing";
    // Taken while the pool still holds the icon, so that it can be examined after the pool has
    // been emptied.
    const eng::GameObject* icon = fly->FlyCoinPool[3].Get();
    EXPECT_EQ(icon->transform().position().xy(), (eng::Vec2{400, 900}));
    EXPECT_EQ(icon->transform().localScale(), (eng::Vec3{0.5f, 0.5f, 0.5f}));

    // Runs on to 1.602 s, just past the hiding time of 0.1 * 10 + 0.6.
    RunSeconds(0.1 * n + 0.6 - 1.55 + 0.002);
    EXPECT_TRUE(fly->FlyCoinPool.empty());
    EXPECT_FALSE(icon->activeSelf()) << "hidden at 0.1 n + 0.6 s, never destroyed";
    EXPECT_TRUE(Landings::diamonds.empty());
}

TEST_F(FlyRewardMainTest, ASingleRequestBurstsAroundTheCentreParent) {
    BuildScene("Level3");
    Request(ComEventTypeEnum::FlyCoinTween, 3, true);
    RunSeconds(0.21);
    ASSERT_EQ(fly->FlyCoinPool.size(), 3u);
    for (const auto& h : fly->FlyCoinPool) {
        const eng::GameObject* icon = h.Get();
        EXPECT_EQ(icon->parent(), fly->CenterParent.Get());
        // Relative to the centre parent, so its own offset of (100, 50) does not enter the bounds.
        const eng::Vec3 local = icon->transform().localPosition();
        EXPECT_GE(local.x, -150);
        EXPECT_LE(local.x, 149);
        EXPECT_GE(local.y, -150);
        EXPECT_LE(local.y, 149);
    }
    // 0.86 s in all; the third icon lands at 0.12 + 0.1 + 0.12 + 0.5 = 0.84 s.
    RunSeconds(0.65);
    EXPECT_EQ(Landings::coins.size(), 3u);
}

TEST_F(FlyRewardMainTest, ANewRequestBeforeTheFirstLandingReplacesTheFlight) {
    BuildScene("Level3");
    Request(ComEventTypeEnum::FlyCoinTween, 3, false);
    // Well before the first landing of three icons, due at 0.72 s.
    RunSeconds(0.2);
    // A copy of the handles, because the second request refills the pool.
    std::vector<eng::Handle<eng::GameObject>> first = fly->FlyCoinPool;
    Request(ComEventTypeEnum::FlyCoinTween, 2, false);
    for (const auto& icon : first) EXPECT_FALSE(icon->activeSelf()) << "the earlier icons vanish at once";
    RunSeconds(2);
    ASSERT_EQ(Landings::coins.size(), 2u) << "only the new flight lands";
    ExpectNear(Landings::coins[1], 0.04 * 2 + 0.1 + 0.06 + 0.5);
}

TEST_F(FlyRewardMainTest, CoinsAndDiamondsFlyTogetherEachToItsOwnCounter) {
    BuildScene("Level3");
    Request(ComEventTypeEnum::FlyCoinTween, 3, false);
    ComEventCenter::Broadcast(ComEventTypeEnum::FlyDiamondTween, 2, false);
    // Between the last diamond landing at 0.74 s and the hiding at 0.8 s, while the pool can still
    // be read. The third coin lands only at 0.84 s, hence the further 0.1 s below.
    RunSeconds(0.78);
    ASSERT_EQ(Landings::diamonds.size(), 2u);
    EXPECT_EQ(fly->FlyDiamondPool[1]->transform().position().xy(), (eng::Vec2{400, 800}));
    EXPECT_EQ(fly->FlyDiamondPool[1]->parent(), fly->DiamondParent.Get());
    RunSeconds(0.1);
    EXPECT_EQ(Landings::coins.size(), 3u);
    EXPECT_EQ(Plays("GainCoin"), 1);
    EXPECT_EQ(Plays("GainDiamond"), 1);
}

TEST_F(FlyRewardMainTest, InTheMainMenuIconsFlyToTheMenusCounters) {
    BuildScene("Main");
    // Placed away from the level's CoinCounter at (400, 900), so the landing position tells which
    // target was used.
    eng::GameObject* menuCoin = Icon("MenuCoin", {-200, 700});
    eng::CreateObject("MainMenu")->AddComponent<MenuCounters>()->coin = menuCoin;
    Request(ComEventTypeEnum::FlyCoinTween, 2, false);
    // After the second landing at 0.74 s and before the pool empties at 0.8 s.
    RunSeconds(0.77);
    ASSERT_EQ(Landings::coins.size(), 2u);
    EXPECT_EQ(fly->FlyCoinPool[0]->transform().position().xy(), (eng::Vec2{-200, 700}));
}

TEST_F(FlyRewardMainTest, NothingFliesForACountOfZero) {
    BuildScene("Level3");
    Request(ComEventTypeEnum::FlyCoinTween, 0, false);
    // Longer than even a single icon would need to land, 0.64 s.
    RunSeconds(1);
    EXPECT_EQ(fly->CoinsParent->childCount(), 0);
    EXPECT_TRUE(Landings::coins.empty());
    EXPECT_EQ(Plays("GainCoin"), 0);
}

} // namespace
