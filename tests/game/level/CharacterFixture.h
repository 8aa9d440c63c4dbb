#pragma once
// A headless level for the bullets, the characters and their rigs: physics, drawing and animation
// types registered, the asset root at tests/data, a save store in a temporary directory, and a
// level scene "1" with the shared game state, the real level manager and its pool "Bullet" (the
// bullet and hit-trigger templates of tests/data/level), and a hero (tag "Player") that records
// the end sequences it is asked for. The boss, the grenade and the breakable box, which the level
// does not have yet, are stand-ins that record their calls. Each frame is one physics step (0.02 s).
#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "game/foundation/Tables.h"
#include <sstream>
#include <fstream>
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderTypes.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/SaveStore.h"
#include "game/foundation/SaveTestKit.h"
#include "game/level/Bullet.h"
#include "game/level/BulletHitTrigger.h"
#include "game/level/CheckPanel.h"
#include "game/level/Enemy.h"
#include "engine/core/SpawnPool.h"
#include "game/foundation/LevelContract.h"
#include "game/level/Blast.h"
#include "game/level/BossTarget.h"
#include "game/level/GameManager.h"
#include "game/level/HeroTypes.h"
#include "game/level/LevelFurniture.h"
#include "game/level/LevelHero.h"
#include "game/level/CharacterTypes.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "ShippedAssets.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace characters {

// The hero, as the level asks it: each end sequence asked for, in order. It takes its place in
// the scene's furniture as the hero controller does.
class RecordingHero : public eng::Component, public LevelHero {
public:
    std::vector<bool>* asked = nullptr;
    void PlayEndAni(bool isVectory) override {
        if (asked) asked->push_back(isVectory);
    }
    void ShouLei() override {}
    void Gatling() override {}
    void BuQiang() override {}

private:
    void Awake() override { LevelFurniture::Of(*this)->hero = this; }
};

// The exploding shell's grenade: counts its blasts.
class FakeGrenade : public eng::Component, public Blast {
public:
    int* blasts = nullptr;
    void PlayExplose() override {}
    void PlayExploseFor12() override {
        if (blasts) ++*blasts;
    }
};

// The boss: records its hits.
class FakeBoss : public eng::Component, public BossTarget {
public:
    std::vector<std::pair<eng::Component*, bool>>* hits = nullptr;
    void OnHit(eng::Vec3, bool isRocket) override {
        if (hits) hits->emplace_back(this, isRocket);
    }
    void BossEscape() override {}
    void SetRoute(std::vector<eng::Transform*>, eng::Transform*, eng::Transform*) override {}
};

class CharacterFixture : public testsupport::EngineFixture {
protected:
    static constexpr float kStep = 0.02f;

    // What the hero and the stand-ins were asked.
    std::vector<bool> endAni; // PlayEndAni(isVectory), in order
    int grenadeExplosions = 0;
    std::vector<std::pair<eng::Component*, bool>> bossHits;

    void SetUp() override {
        EngineFixture::SetUp();
        eng::RegisterPhysicsTypes();
        eng::RegisterRenderTypes();
        eng::RegisterAnimTypes();
        RegisterFoundationTypes();
        RegisterCharacterTypes();
        RegisterHeroTypes();
        ComEventCenter::Reset();
        eng::Random::Seed(7);
        SaveStore::Install(std::make_unique<SaveStore>(m_dataDir.str(), TestSettings(), m_clock));
        // A played first game: the level manager opens fire at once.
        SaveDataCom::Instance().FirstGame = true;
        m_oldRoot = eng::Resources::Root();
        eng::Resources::SetRoot(RICOCHET_TEST_DATA);
        eng::Resources::ClearCache();
        // Test templates come from the test data; the tables are the shipped ones.
        Tables::SetSource(ShippedAsset);
        LoadScene("1", [](eng::Scene&) {});
        eng::GameObject* shared = eng::CreateObject("GameManager");
        shared->AddComponent<GameManager2>();
        manager = eng::CreateObject("LevelManager")->AddComponent<gameplay::GameManager>();
        manager->_bulletHitTriggerPrefab = eng::AssetRef<eng::GameObject>("level/BulletHitTrigger");
        hero = eng::CreateObject("Hero");
        hero->SetTag("Player");
        hero->AddComponent<RecordingHero>()->asked = &endAni;
    }

    void TearDown() override {
        EngineFixture::TearDown();
        eng::Resources::ClearCache();
        eng::Resources::SetRoot(m_oldRoot);
        Tables::SetSource({});
        SaveStore::Install(nullptr);
        ComEventCenter::Reset();
        eng::Log::SetDiagnosticsEnabled(true);
    }

    GameManager2& Shared() { return *GameManager2::Instance(); }
    void Steps(int n) { RunFrames(n, kStep); }
    void Seconds(float s) { Steps(static_cast<int>(std::lround(s / kStep))); }

    static eng::SpawnPool& Pool() {
        return eng::SpawnPool::Get(*eng::Engine::Current().Scenes().ActiveScene(), LevelContract::PoolBullet);
    }
    static const eng::GameObject& BulletTemplate() { return *eng::Resources::LoadTemplate("level/Bullet"); }
    // Bullets back in the pool "Bullet".
    int DespawnedBullets() { return Pool().FreeCount(BulletTemplate()); }
    // The hit triggers the pool has made, in the order it made them (a trigger back in the pool is
    // lent again before a new one is made).
    std::vector<eng::GameObject*> HitTriggers() {
        std::vector<eng::GameObject*> out;
        for (eng::GameObject* root : eng::Engine::Current().Scenes().ActiveScene()->Roots())
            for (BulletHitTrigger* t : root->GetComponentsInChildren<BulletHitTrigger>(true))
                out.push_back(&t->gameObject());
        return out;
    }

    eng::GameObject* Wall(const std::string& name, eng::Vec2 pos, eng::Vec2 size) {
        eng::GameObject* g = eng::CreateObject(name);
        g->transform().SetPosition({pos.x, pos.y, 0});
        g->AddComponent<eng::BoxCollider2D>()->SetSize(size);
        return g;
    }

    // A character standing in the air (no body of its own): a capsule trigger tagged "Enemy".
    Enemy* Character(const std::string& name, eng::Vec2 pos, bool hostage = false) {
        eng::GameObject* g = eng::CreateObject(name);
        g->SetTag("Enemy");
        g->transform().SetPosition({pos.x, pos.y, 0});
        auto* capsule = g->AddComponent<eng::CapsuleCollider2D>();
        capsule->SetSize({0.6f, 1.8f});
        capsule->SetIsTrigger(true);
        g->AddComponent<eng::Animator>()->SetController("level/Enemy");
        g->AddComponent<CheckPanel>();
        Enemy* e = g->AddComponent<Enemy>();
        e->ishostage = hostage;
        e->IdleClipList = {eng::AssetRef<eng::AnimationClip>("level/clips/Idle_a"),
                           eng::AssetRef<eng::AnimationClip>("level/clips/Idle_b")};
        e->DeadClipList = {eng::AssetRef<eng::AnimationClip>("level/clips/Enemy_dead")};
        e->FallDownClipList = {eng::AssetRef<eng::AnimationClip>("level/clips/Enemy_falldown")};
        e->NormalClipList = {eng::AssetRef<eng::AnimationClip>("level/clips/Enemy_normal")};
        e->VictoryClipList = {eng::AssetRef<eng::AnimationClip>("level/clips/Enemy_victory")};
        e->PassiveClipList = {eng::AssetRef<eng::AnimationClip>("level/clips/Enemy_passive")};
        return e;
    }

    // A bullet from the pool "Bullet" at `pos` facing `degrees`, fired in that direction as the gun does.
    Bullet* Fire(eng::Vec2 pos, float degrees) {
        eng::GameObject* g = Pool().Spawn(BulletTemplate(), {pos.x, pos.y, 0}, {0, 0, degrees});
        Bullet* b = g->GetComponent<Bullet>();
        const float rad = degrees * 3.14159265f / 180;
        b->SetDirection({std::cos(rad) * 5, std::sin(rad) * 5});
        return b;
    }

    static eng::Animator& AnimatorOf(Enemy& e) { return *e.gameObject().GetComponent<eng::Animator>(); }
    // The state the character's animator plays now.
    static std::string Playing(Enemy& e) { return AnimatorOf(e).GetCurrentAnimatorStateInfo().name; }

    eng::GameObject* hero = nullptr;
    gameplay::GameManager* manager = nullptr;

private:
    std::string m_oldRoot;
    testsupport::TempDir m_dataDir;
    eng::FakeClock m_clock{TestDate(2024, 5, 1, 10, 0, 0), 0};
};

} // namespace characters
