/*
 * Checks the level manager on the shared level fixture: gun ids mapped to classes, the state it
 * wakes with, the held finger passed to the gun in hand, and bullets and effects lent from one
 * pool. Every test but the first loads a level, and what the manager reads on waking is put in the
 * save record before that load. The pool tests run a frame before they spawn. Reuse is proved by
 * comparing pointers, so a despawned object must come back as the same instance.
 */
#include "LevelFixture.h"

#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/SpawnPool.h"
#include "game/foundation/LevelContract.h"

using namespace leveltest;
using eng::GameObject;
using gameplay::GameManager;

class GameManagerTest : public LevelFixture {};

// The gatling, the grenade and unknown ids, which no level starts with.
TEST_F(GameManagerTest, TheTemporaryGunsAndUnknownIdsHaveTheirClasses) {
    using S = GameManager::GunState;
    EXPECT_EQ(GameManager::GetGunTypeForUI(14), S::gatlin);
    EXPECT_EQ(GameManager::GetGunTypeForUI(15), S::grenade);
    // Ids on both sides of the known ones, 0 below and 16 just past the grenade's 15, fall back to
    // the rifle instead of failing.
    EXPECT_EQ(GameManager::GetGunTypeForUI(0), S::rifle);
    EXPECT_EQ(GameManager::GetGunTypeForUI(16), S::rifle);
}

TEST_F(GameManagerTest, TheFirstManagerWakesAtTheOriginWithTheHerosLooks) {
    SaveDataCom& save = SaveDataCom::Instance();
    save.FirstGame = false;
    LoadLevel("1", [](eng::Scene& scene) {
        scene.AddRoot(std::make_unique<GameObject>("Second"))->AddComponent<GameManager>();
    });
    GameManager& manager = Manager();
    EXPECT_EQ(manager.gameObject().name(), "LevelManager");
    EXPECT_EQ(manager.transform().position(), (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(manager.PlayerName, HeroRowOrFallback(save.HeroId)->prefab);
    EXPECT_EQ(manager.PlayerSkinId, "00");
    EXPECT_FALSE(manager.canFire);
    // The fields above are already set when the load returns; the pool is looked at only after a
    // first frame.
    RunFrames(1);
    EXPECT_EQ(manager.BulletPool, &eng::SpawnPool::Get(LevelContract::PoolBullet));

    // Skins are keyed by hero id minus one, and skin 1 becomes the two-digit label "01". Both
    // values are set before the reload because the manager takes them up as it wakes.
    save.HeroSkinDic[save.HeroId - 1] = 1;
    save.FirstGame = true;
    LoadLevel();
    EXPECT_EQ(Manager().PlayerSkinId, "01");
    EXPECT_TRUE(Manager().canFire);
}

TEST_F(GameManagerTest, ASecondManagerStaysIdleAndTheFirstRoutesTheHeldFinger) {
    LoadLevel("1", [](eng::Scene&) {
        GameObject* second = eng::CreateObject("Second");
        // Placed off the origin on purpose: a second manager that ran the first one's setup would
        // be moved to (0, 0, 0).
        second->transform().SetPosition({2, 2, 0});
        second->AddComponent<GameManager>();
    });
    GameObject* second = eng::Find("Second");
    EXPECT_NE(&Manager(), second->GetComponent<GameManager>()) << "the scene keeps its first manager";
    EXPECT_EQ(second->transform().position(), (eng::Vec3{2, 2, 0}));
    PlayEntrance();
    // The second one registered nothing, so its end takes nothing away.
    eng::Destroy(second);
    RunFrames(1);
    TouchDown(Pixel({5, 1}));
    RunFrames(1);
    EXPECT_TRUE(GunInHand().isDown);
}

TEST_F(GameManagerTest, ATouchWithTheRegisteredGunGoneIsIgnoredAndLoggedOnce) {
    LoadLevel();
    PlayEntrance();
    eng::LogCapture cap;
    // The gun goes without being swapped for another, so the manager meets the touch with an empty
    // reference. Neither the press nor the release may then produce a bullet.
    eng::DestroyAtOnce(&GunInHand().gameObject());
    TouchDown(Pixel({5, 1}));
    RunFrames(3);
    EXPECT_EQ(Manager().Gun(), nullptr);
    EXPECT_TRUE(cap.Contains("There must be one Gun component in the scene"));
    TouchUp(Pixel({5, 1}));
    RunFrames(1);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(GameManagerTest, BulletsComeFromThePoolForTheGunInHandAndGoBack) {
    struct Case {
        int gun;
        const char* bullet;
    };
    LoadLevel();
    RunFrames(1);
    // Guns 4 and 5 are both shotguns yet have separate shots, and the unknown id 99 gets the
    // rifle's bullet, as 7 does.
    for (Case c : {Case{1, "Hand"}, Case{4, "Shotgun1"}, Case{5, "Shotgun2"}, Case{7, "Rifle"}, Case{99, "Rifle"},
                   Case{13, "Rocket"}, Case{14, "Gatlin"}}) {
        Shared().CurrentGunId = c.gun;
        GameObject* bullet = Manager().SpawnBullet();
        ASSERT_NE(bullet, nullptr) << c.gun;
        EXPECT_EQ(bullet->name(), std::string(c.bullet) + "(Clone)");
        Manager().DeSpawnBullet(*bullet);
        EXPECT_FALSE(bullet->activeSelf());
        // The same copy again: it keeps what it set up when it first started.
        EXPECT_EQ(Manager().SpawnBullet(), bullet);
        Manager().DeSpawnBullet(*bullet);
    }
    // The grenade has no pooled bullet, so callers must expect null here. The hit trigger does not
    // depend on the gun and still spawns.
    Shared().CurrentGunId = 15;
    EXPECT_EQ(Manager().SpawnBullet(), nullptr);
    GameObject* trigger = Manager().SpawnBulletTrigger();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->name(), "HitTrigger(Clone)");
    EXPECT_TRUE(Manager().BulletPool->IsSpawned(*trigger));
}

TEST_F(GameManagerTest, AShotOfPelletsGoesBackWholeOnceItsLastPelletHasLeftPlay) {
    LoadLevel();
    RunFrames(1);
    Shared().CurrentGunId = 4;
    GameObject* shot = Manager().SpawnBullet();
    ASSERT_EQ(shot->childCount(), 3);
    GameObject* first = shot->GetChild(0);
    // Given a pellet instead of the shot, the manager switches off that child alone. The parent
    // stays lent until the third of its three pellets is returned.
    Manager().DeSpawnBullet(*first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(shot->activeSelf());
    Manager().DeSpawnBullet(*shot->GetChild(1));
    Manager().DeSpawnBullet(*shot->GetChild(2));
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_FALSE(Manager().BulletPool->IsSpawned(*shot));
    // Lent again, it flies whole.
    EXPECT_EQ(Manager().SpawnBullet(), shot);
    // Being active in the hierarchy needs the pellet's own flag as well as the parent's, so
    // lending the shot must switch each pellet back on.
    for (GameObject* pellet : shot->Children()) EXPECT_TRUE(pellet->activeInHierarchy());
}

TEST_F(GameManagerTest, AParticleEffectTakesItsParentsScaleAndComesBackWhenItHasPlayed) {
    const std::string effect = R"({"type": "ParticleSystem", "duration": 0.1, "startLifetime": 0.1,
                                   "rateOverTime": 50})";
    assets.Write("Prefabs/Effects/Blood.json", R"({"name": "Blood", "components": [)" + effect + "]}");
    assets.Write("Prefabs/Effects/Splat_Rocket.json", R"({"name": "Splat_Rocket", "components": [)" + effect + "]}");
    LoadLevel();
    RunFrames(1);
    GameObject* parent = eng::CreateObject("Body");
    parent->transform().SetLocalScale({2, 2, 1});
    const GameObject& blood = *eng::Resources::LoadTemplate("Prefabs/Effects/Blood");
    GameObject* a = Manager().ParticlePoolSpawn(blood, {1, 2, 0}, {0, 0, 0}, parent);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->parent(), parent);
    EXPECT_EQ(a->transform().localScale(), (eng::Vec3{2, 2, 1}));
    // This effect is the exception: under the same parent scaled by 2 it keeps a local scale of 1.
    GameObject* splat =
        Manager().ParticlePoolSpawn(*eng::Resources::LoadTemplate("Prefabs/Effects/Splat_Rocket"), {}, {}, parent);
    EXPECT_EQ(splat->transform().localScale(), (eng::Vec3{1, 1, 1}));

    // Emission of 0.1 s plus a particle life of 0.1 s ends by about 0.2 s; 20 frames at 60 a
    // second give 0.33 s.
    RunFrames(20);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(Manager().BulletPool->FreeCount(blood), 1);
    // The same copy plays again and comes back again, once.
    eng::LogCapture cap;
    EXPECT_EQ(Manager().ParticlePoolSpawn(blood, {0, 0, 0}, {0, 0, 0}, nullptr), a);
    RunFrames(20);
    // A copy returned twice would show as a count of 2 or as the logged complaint checked next.
    EXPECT_EQ(Manager().BulletPool->FreeCount(blood), 1);
    EXPECT_FALSE(cap.Contains("was not spawned here"));
}
