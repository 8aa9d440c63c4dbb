#pragma once
// A headless level for the bullets, the characters and their rigs: physics, drawing and animation
// types registered, the asset root at tests/data, the shared game state and a hero (tag "Player")
// in a level scene "1", a save store in a temporary directory, and stand-ins behind every seam of LevelSeamsB that record what the level
// manager, the hero and the props would have been asked. Each frame is exactly one physics step
// (0.02 s).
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
#include "game/foundation/FoundationHooks.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/SaveStore.h"
#include "game/foundation/SaveTestKit.h"
#include "game/level/Bullet.h"
#include "game/level/BulletHitTrigger.h"
#include "game/level/CheckPanel.h"
#include "game/level/Enemy.h"
#include "game/level/LevelSeamsB.h"
#include "game/level/CharacterTypes.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "ShippedAssets.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace characters {

class CharacterFixture : public testsupport::EngineFixture {
protected:
    static constexpr float kStep = 0.02f;

    // What the seams were asked.
    std::vector<bool> endAni;           // PlayEndAni(isVectory), in order
    std::vector<bool> canFireSets;      // GameManager.canFire = value, in order
    int despawnedBullets = 0;
    std::vector<eng::Handle<eng::GameObject>> hitTriggers;
    int grenadeExplosions = 0;
    std::vector<std::pair<eng::Component*, bool>> bossHits;

    void SetUp() override {
        EngineFixture::SetUp();
        eng::RegisterPhysicsTypes();
        eng::RegisterRenderTypes();
        eng::RegisterAnimTypes();
        RegisterFoundationTypes();
        RegisterCharacterTypes();
        FoundationHooks::Reset();
        ComEventCenter::Reset();
        LevelSeamsB::Reset();
        eng::Random::Seed(7);
        SaveStore::Install(std::make_unique<SaveStore>(m_dataDir.str(), TestSettings(), m_clock));
        InstallSeams();
        m_oldRoot = eng::Resources::Root();
        eng::Resources::SetRoot(RICOCHET_TEST_DATA);
        eng::Resources::ClearCache();
        // Test templates come from the test data; the tables are the shipped ones.
        Tables::SetSource(ShippedAsset);
        LoadScene("1", [](eng::Scene&) {});
        eng::GameObject* shared = eng::CreateObject("GameManager");
        shared->AddComponent<GameManager2>();
        hero = eng::CreateObject("Hero");
        hero->SetTag("Player");
    }

    void TearDown() override {
        EngineFixture::TearDown();
        eng::Resources::ClearCache();
        eng::Resources::SetRoot(m_oldRoot);
        Tables::SetSource({});
        SaveStore::Install(nullptr);
        LevelSeamsB::Reset();
        ComEventCenter::Reset();
        FoundationHooks::Reset();
        eng::Log::SetDiagnosticsEnabled(true);
    }

    GameManager2& Shared() { return *GameManager2::Instance(); }
    void Steps(int n) { RunFrames(n, kStep); }
    void Seconds(float s) { Steps(static_cast<int>(std::lround(s / kStep))); }

    // The class table of the level manager.
    static LevelSeamsB::GunState ClassOf(int id) {
        using G = LevelSeamsB::GunState;
        switch (id) {
        case 1: case 2: case 3: case 9: case 10: return G::handGun;
        case 4: case 5: return G::shotgun;
        case 13: return G::rocket;
        case 14: return G::gatlin;
        case 15: return G::grenade;
        default: return G::rifle;
        }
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

    // A bullet at `pos` facing `degrees`, fired in that direction as the gun does.
    Bullet* Fire(eng::Vec2 pos, float degrees) {
        eng::GameObject* g = eng::CreateObject("Bullet");
        g->SetLayer(eng::Layers::NameToLayer("Bullet"));
        g->transform().SetPosition({pos.x, pos.y, 0});
        g->transform().SetEulerAngles({0, 0, degrees});
        auto* rb = g->AddComponent<eng::Rigidbody2D>();
        rb->SetGravityScale(0);
        rb->SetBullet(true);
        auto* circle = g->AddComponent<eng::CircleCollider2D>();
        circle->SetRadius(0.1f);
        circle->SetFriction(0);
        circle->SetBounciness(0);
        Bullet* b = g->AddComponent<Bullet>();
        const float rad = degrees * 3.14159265f / 180;
        b->SetDirection({std::cos(rad) * 5, std::sin(rad) * 5});
        return b;
    }

    static eng::Animator& AnimatorOf(Enemy& e) { return *e.gameObject().GetComponent<eng::Animator>(); }
    // The state the character's animator plays now.
    static std::string Playing(Enemy& e) { return AnimatorOf(e).GetCurrentAnimatorStateInfo().name; }

    eng::GameObject* hero = nullptr;

private:
    std::string m_oldRoot;
    testsupport::TempDir m_dataDir;
    eng::FakeClock m_clock{TestDate(2024, 5, 1, 10, 0, 0), 0};

    void InstallSeams() {
        LevelSeamsB& s = LevelSeamsB::Get();
        s.level.getGunType = [] {
            const GameManager2* gm = GameManager2::Instance();
            return ClassOf(gm ? gm->CurrentGunId : 1);
        };
        s.level.setCanFire = [this](bool v) { canFireSets.push_back(v); };
        s.level.playEndAni = [this](eng::GameObject& h, bool v) {
            EXPECT_EQ(&h, hero);
            endAni.push_back(v);
        };
        s.level.deSpawnBullet = [this](eng::GameObject& bullet) {
            ++despawnedBullets;
            bullet.SetActive(false);
        };
        s.level.spawnBulletTrigger = [this]() -> eng::GameObject* {
            eng::GameObject* g = eng::CreateObject("BulletHitTrigger", nullptr, false);
            auto* rb = g->AddComponent<eng::Rigidbody2D>();
            rb->SetGravityScale(0);
            rb->SetMass(1);
            auto* c = g->AddComponent<eng::CircleCollider2D>();
            c->SetRadius(0.05f);
            c->SetIsTrigger(true);
            g->AddComponent<BulletHitTrigger>();
            hitTriggers.emplace_back(g);
            return g;
        };
        s.level.bulletPoolDespawn = [](eng::GameObject& g) { g.SetActive(false); };
        s.level.particlePoolSpawn = [](const eng::GameObject& original, eng::Vec3 p, eng::Vec3 e,
                                       eng::GameObject* parent) { return eng::Instantiate(original, p, e, parent); };
        s.props.playExploseFor12 = [this](eng::GameObject&) { ++grenadeExplosions; };
        s.props.bossOnHit = [this](eng::Component& boss, eng::Vec3, bool rocket) { bossHits.emplace_back(&boss, rocket); };

    }
};

} // namespace characters
