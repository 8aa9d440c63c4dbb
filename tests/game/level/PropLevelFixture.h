#pragma once
// A level laid out in code from the shipped content: the shipped level base (camera, level
// manager, sound, hero spot, HUD), the kill words, a flat ground whose top is y -8, character
// markers the hero's arrival turns into the chapter's enemies and hostages, and the shipped prop
// templates placed where a test wants them.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/services/RecordingVibrationBridge.h"
#include "engine/ui/UiSystem.h"
#include "game/foundation/FoundationFixture.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/PanelManager.h"
#include "game/foundation/SaveDataCom.h"
#include "game/level/Bullet.h"
#include "game/level/Enemy.h"
#include "game/level/ExplodeBox.h"
#include "game/level/GameManager.h"
#include "game/level/GameTypes.h"
#include "game/level/LevelFurniture.h"
#include "game/level/Shooter.h"

class PropLevelFixture : public FoundationFixture {
protected:
    struct Layout {
        eng::Vec2 hero{-5, -8};
        std::vector<eng::Vec2> enemies;          // feet
        std::vector<eng::Vec2> hostages;         // feet
        std::vector<std::pair<std::string, eng::Vec2>> props; // template, centre
    };

    static constexpr float Frame = 1.0f / 60.0f;

    void SetUp() override {
        FoundationFixture::SetUp();
        eng::RegisterEngineTypes();
        RegisterGameTypes();
        eng::Random::Seed(7);
    }

    // Loads the layout as level 1 and plays until the hero's entrance is over.
    void LoadLayout(const Layout& layout) {
        LoadServices(1);
        engine->Scenes().RegisterBuilder("1", [layout](eng::Scene& scene) { Build(scene, layout); });
        EnterLevel("1");
    }

    // Loads the shipped scene of `level`, with the record standing at that level, and plays until
    // the hero's entrance is over. `prepare` may change the record first.
    void LoadShippedLevel(int level, const std::function<void(SaveDataCom&)>& prepare = {}) {
        LoadServices(level);
        if (prepare) prepare(SaveDataCom::Instance());
        EnterLevel(std::to_string(level));
    }

    LevelFurniture& Furniture() const { return engine->Scenes().ActiveScene()->EnsureExtension<LevelFurniture>(); }
    gameplay::GameManager& Manager() const { return *Furniture().manager; }
    GameManager2& Shared() const { return *GameManager2::Instance(); }
    Shooter& Hero() const { return *eng::FindWithTag("Player")->GetComponent<Shooter>(); }

    // The living characters (the hostages with `ishostage`), nearest to x = -inf first.
    static std::vector<Enemy*> Characters() {
        std::vector<Enemy*> out = eng::FindObjectsOfType<Enemy>();
        std::sort(out.begin(), out.end(),
                  [](Enemy* a, Enemy* b) { return a->transform().position().x < b->transform().position().x; });
        return out;
    }
    static bool Dead(const Enemy* e) { return e->state == Enemy::EnemyState::Dead; }

    // The boxes, left to right.
    static std::vector<ExplodeBox*> Boxes() {
        std::vector<ExplodeBox*> out = eng::FindObjectsOfType<ExplodeBox>();
        std::sort(out.begin(), out.end(),
                  [](ExplodeBox* a, ExplodeBox* b) { return a->transform().position().x < b->transform().position().x; });
        return out;
    }

    // A bullet of the gun in hand from the level's pool, flying from `from` towards `to`.
    eng::GameObject* FireBullet(eng::Vec2 from, eng::Vec2 to) {
        eng::GameObject* bullet = Manager().SpawnBullet();
        EXPECT_NE(bullet, nullptr);
        if (!bullet) return nullptr;
        const eng::Vec2 d = (to - from).Normalized();
        bullet->transform().SetPosition({from.x, from.y, 0});
        bullet->transform().SetEulerAngles({0, 0, std::atan2(d.y, d.x) * 57.29578f});
        for (Bullet* b : bullet->GetComponentsInChildren<Bullet>()) b->SetDirection(d);
        return bullet;
    }

    void Seconds(float s) { RunFrames(static_cast<int>(s / Frame + 0.5f), Frame); }

private:
    // The start-up scene's services: the save policy, the shared state and the panel stack.
    void LoadServices(int level) {
        LoadScene("Load", [](eng::Scene& scene) {
            auto go = std::make_unique<eng::GameObject>("GameManager");
            go->AddComponent<SaveManagerCom>();
            go->AddComponent<GameManager2>();
            go->AddComponent<PanelManager>();
            scene.AddRoot(std::move(go));
        });
        RunFrames(1);
        SaveDataCom& record = SaveDataCom::Instance();
        record.FirstGame = true;
        record.CurrentLevel = level;
        record.LevelToShow = level;
    }
    void EnterLevel(const std::string& scene) {
        eng::LogCapture log;
        ASSERT_TRUE(engine->Scenes().LoadSceneNow(scene)) << log.Text();
        eng::UiSystem::Get().SetScreenSize({720, 1280});
        RunFrames(static_cast<int>(3.0f / Frame), Frame);
        ASSERT_NE(Furniture().manager.Get(), nullptr);
    }

    static void Build(eng::Scene& scene, const Layout& layout) {
        eng::GameObject* base = scene.AddRoot(eng::CloneTree(*eng::Resources::LoadTemplate("Prefabs/Level/LevelBase")));
        base->Find("CreatShooter")->transform().SetPosition({layout.hero.x, layout.hero.y, 0});
        scene.AddRoot(eng::CloneTree(*eng::Resources::LoadTemplate("Prefabs/Level/LevelWords")));
        auto ground = std::make_unique<eng::GameObject>("Ground");
        ground->SetTag("Terrain");
        ground->transform().SetPosition({0, -10, 0});
        ground->AddComponent<eng::BoxCollider2D>()->SetSize({40, 4});
        scene.AddRoot(std::move(ground));
        auto marker = [&](const std::string& name, const std::string& tag, eng::Vec2 at) {
            auto m = std::make_unique<eng::GameObject>(name);
            m->SetTag(tag);
            const float facing = at.x > layout.hero.x ? -1.0f : 1.0f;
            m->transform().SetPosition({at.x, at.y, 0});
            m->transform().SetLocalScale({facing * 1.3f, 1.3f, 1});
            scene.AddRoot(std::move(m));
        };
        for (eng::Vec2 e : layout.enemies) marker("Enemy", "Enemy", e);
        for (eng::Vec2 h : layout.hostages) marker("Hostage1", "hostage", h);
        for (const auto& [prefab, at] : layout.props) {
            eng::GameObject* prop = scene.AddRoot(eng::CloneTree(*eng::Resources::LoadTemplate(prefab)));
            prop->transform().SetPosition({at.x, at.y, 0});
        }
    }
};
