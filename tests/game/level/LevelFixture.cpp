#include "LevelFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SpawnPool.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/TableLookups.h"
#include "game/level/CreatShooter.h"
#include "game/level/LevelContract.h"
#include "game/level/LevelTypesA.h"

namespace leveltest {

using eng::GameObject;

void FakeAnimator::Play(const std::string& s) {
    played.push_back(s);
    if (s == state) return;
    state = s;
    normalizedTime = 0;
}

void FakeAnimator::LateUpdate() {
    if (length > 0) normalizedTime += eng::Time::deltaTime() * speed / length;
}

void FakeBullet::OnEnable() {
    ++enables;
    age = 0;
    directed = false;
}

void FakeBullet::Start() { ++starts; }

void FakeBullet::Update() {
    age += eng::Time::deltaTime();
    if (life <= 0 || age < life) return;
    // Once per flight.
    age = -1e9f;
    gameplay::GameManager* manager = gameplay::GameManager::Instance();
    if (GameManager2::Instance()->BulletOver) {
        manager->canFire = false;
        if (GameObject* hero = eng::FindWithTag(LevelContract::TagPlayer)) hero->GetComponent<Shooter>()->PlayEndAni(false);
    }
    manager->DeSpawnBullet(gameObject());
}

namespace {

void RegisterFakes() {
    auto& r = eng::TypeRegistry::Global();
    if (r.Find("FakeAnimator")) return;
    r.Register<FakeAnimator>("FakeAnimator")
        .Field("state", &FakeAnimator::state)
        .Field("entry", &FakeAnimator::entry)
        .Field("length", &FakeAnimator::length);
    r.Register<FakeSkin>("FakeSkin");
    r.Register<FakeRig>("FakeRig")
        .Field("gunMount", &FakeRig::gunMount)
        .Field("leftTarget", &FakeRig::leftTarget)
        .Field("rightTarget", &FakeRig::rightTarget)
        .Field("aniHandL", &FakeRig::aniHandL)
        .Field("aniHandR", &FakeRig::aniHandR);
    r.Register<FakeLine>("FakeLine");
    r.Register<FakeResolver>("FakeResolver").Field("has", &FakeResolver::has);
    r.Register<FakeEnemy>("FakeEnemy");
    r.Register<FakeBullet>("FakeBullet").Field("life", &FakeBullet::life);
    r.Register<FakeGrenade>("FakeGrenade");
    r.Register<FakeBoss>("FakeBoss");
}

template <class T, class F> void With(GameObject& go, F&& f) {
    if (T* t = go.GetComponent<T>()) f(*t);
}

std::string GunTemplate(const std::string& name, const std::string& extra) {
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "Gun", "_startPoint": "@muzzle", "R_hand": "@grip", "_sprite": "@art",
         "FireSound": "Audio/HandGunFire", "ReloadSound": "Audio/HandGunReload"},
        {"type": "FakeAnimator", "state": "idle", "entry": "idle"},
        {"type": "AudioSource"})" + extra + R"(],
      "children": [
        {"name": "Muzzle", "id": "muzzle", "position": [1, 0.2]},
        {"name": "Grip", "id": "grip", "position": [0.2, -0.2]},
        {"name": "Art", "id": "art", "children": [
          {"name": "Body", "components": [{"type": "FakeResolver", "has": ["00", "01"]}]},
          {"name": "Barrel", "components": [{"type": "FakeResolver", "has": ["00"]}]}]}]})";
}

std::string Bullet(const std::string& name, const std::string& children = "") {
    return R"({"name": ")" + name + R"(", "components": [{"type": "FakeBullet", "life": 1}])" +
           (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}";
}

} // namespace

std::string LevelFixture::GunPath(int id) { return "Prefabs/Gun/" + GameManager2::GetGunPrefabName(id); }

void LevelFixture::WriteTemplates() {
    for (const char* sound : {"Sound/EffectClip", "Sound/BgmClip"}) {
        std::ifstream in(std::string(RICOCHET_ASSET_DIR) + "/" + sound + ".json");
        std::stringstream text;
        text << in.rdbuf();
        assets.Write(std::string(sound) + ".json", text.str());
    }
    heroName = HeroRowOrFallback(SaveDataCom::Instance().HeroId)->name;
    enemyName = HeroRowOrFallback(ChapterRowOrLast(SaveDataCom::Instance().BossId)->boss)->name;

    assets.Write("Prefabs/Hero/Shooter" + heroName + ".json", R"({"name": "Shooter", "tag": "Player",
      "components": [{"type": "Shooter", "_skin": "@rig", "_physics": "@rig", "_cursor": "@cursor",
        "_shootLine": "@line", "_shootLineForGrenade": "@arc", "ShooterAnimator": "@rig",
        "BeginClipList": ["Clips/begin_a", "Clips/begin_b"], "IdleClipList": ["Clips/idle"],
        "SuccessClipList": ["Clips/win"], "FailClipList": ["Clips/lose"], "GatlinClipList": ["Clips/gatling"],
        "RocketClipList": ["Clips/rocket"], "NormalClipList": ["Clips/normal"]}],
      "children": [
        {"name": "Rig", "id": "rig", "components": [{"type": "FakeAnimator"}, {"type": "FakeSkin"},
          {"type": "FakeRig", "gunMount": "@mount", "leftTarget": "@lt", "rightTarget": "@rt",
           "aniHandL": "@ahl", "aniHandR": "@ahr"}, {"type": "PlayReloadAni"}],
         "children": [
          {"name": "GunMount", "id": "mount", "position": [0.5, 1]},
          {"name": "LeftArm", "children": [{"name": "LeftTarget", "id": "lt", "position": [1, 1]}]},
          {"name": "RightArm", "children": [{"name": "RightTarget", "id": "rt", "position": [1, 0.8]}]},
          {"name": "AniHandL", "id": "ahl"}, {"name": "AniHandR", "id": "ahr"}]},
        {"name": "Cursor", "id": "cursor"},
        {"name": "AimLine", "id": "line", "components": [{"type": "FakeLine"}]},
        {"name": "ArcLine", "id": "arc", "components": [{"type": "FakeLine"}]}]})");

    for (int id = 1; id <= 15; ++id) assets.Write(GunPath(id) + ".json", GunTemplate(GameManager2::GetGunPrefabName(id), ""));
    assets.Write("Prefabs/Gun/Gun_15.json", GunTemplate("Gun_15", R"(, {"type": "FakeGrenade"})"));
    assets.Write("Prefabs/Gun/Item_Gatling.json", GunTemplate("Item_Gatling", ""));

    assets.Write("Prefabs/Hero/Enemy" + enemyName + ".json", R"({"name": "Enemy", "components": [{"type": "FakeEnemy"}]})");
    assets.Write("Prefabs/Hero/Boss" + enemyName + ".json", R"({"name": "Boss", "components": [{"type": "FakeBoss"}]})");
    assets.Write("Prefabs/Hero/Hostage.json", R"({"name": "Hostage", "components": [{"type": "FakeEnemy"}]})");
    for (const char* kind : {"Treasure", "Key"})
        for (const char* grade : {"01", "02", "03"}) {
            const std::string name = std::string(kind) + "_" + grade;
            assets.Write("Prefabs/" + name + ".json", R"({"name": ")" + name + R"("})");
        }
    for (const char* name : {"Hand", "Rifle", "Rocket", "Gatlin", "Shotgun2", "HitTrigger"})
        assets.Write(std::string("Prefabs/Bullet/") + name + ".json", Bullet(name));
    assets.Write("Prefabs/Bullet/Shotgun1.json",
                 Bullet("Shotgun1", R"({"name": "Pellet", "rotation": -10}, {"name": "Pellet", "rotation": 0},
                                       {"name": "Pellet", "rotation": 10})"));
}

void LevelFixture::InstallHooks() {
    PlayHooks& h = PlayHooks::Get();
    h.animator.has = [](GameObject& go) { return go.GetComponent<FakeAnimator>() != nullptr; };
    h.animator.play = [](GameObject& go, const std::string& s) { With<FakeAnimator>(go, [&](FakeAnimator& a) { a.Play(s); }); };
    h.animator.setBool = [](GameObject& go, const std::string& n, bool v) {
        With<FakeAnimator>(go, [&](FakeAnimator& a) { a.bools[n] = v; });
    };
    h.animator.speed = [](GameObject& go) {
        FakeAnimator* a = go.GetComponent<FakeAnimator>();
        return a ? a->speed : 1.0f;
    };
    h.animator.setSpeed = [](GameObject& go, float s) { With<FakeAnimator>(go, [&](FakeAnimator& a) { a.speed = s; }); };
    h.animator.state = [](GameObject& go) {
        FakeAnimator* a = go.GetComponent<FakeAnimator>();
        return a ? PlayHooks::AnimatorState{a->state, a->normalizedTime} : PlayHooks::AnimatorState{};
    };
    h.animator.setOverride = [](GameObject& go, const PlayHooks::ClipSlots& slots) {
        With<FakeAnimator>(go, [&](FakeAnimator& a) {
            a.slots = slots;
            ++a.overrides;
            a.Put(a.entry, 0);
        });
    };
    h.animator.setClip = [](GameObject& go, const std::string& key, const std::string& clip) {
        With<FakeAnimator>(go, [&](FakeAnimator& a) { a.slots[key] = clip; });
    };
    h.animator.registerEvent = [](GameObject& go, const std::string& name, eng::Handle<eng::Component>,
                                  std::function<void()> fn) {
        With<FakeAnimator>(go, [&](FakeAnimator& a) { a.events[name] = std::move(fn); });
    };

    h.line.setEnabled = [](GameObject& go, bool on) { With<FakeLine>(go, [&](FakeLine& l) { l.on = on; }); };
    h.line.setColors = [](GameObject& go, eng::Color a, eng::Color b) {
        With<FakeLine>(go, [&](FakeLine& l) {
            l.startColor = a;
            l.endColor = b;
        });
    };
    h.line.setWidths = [](GameObject& go, float a, float b) {
        With<FakeLine>(go, [&](FakeLine& l) {
            l.startWidth = a;
            l.endWidth = b;
        });
    };
    h.line.setPositions = [](GameObject& go, std::vector<eng::Vec3> p) {
        With<FakeLine>(go, [&](FakeLine& l) { l.points = std::move(p); });
    };

    h.camera.screenToWorld = [](eng::Vec3 s) { return std::optional<eng::Vec3>(eng::Vec3{s.x / 100, s.y / 100, 0}); };
    h.camera.has = [](GameObject& go) { return go.GetComponent<FakeCamera>() != nullptr; };
    h.camera.pixelSize = [](GameObject& go) {
        FakeCamera* c = go.GetComponent<FakeCamera>();
        return c ? c->size : eng::Vec2{};
    };
    h.camera.fixFov = [](GameObject& go) { With<FakeCamera>(go, [](FakeCamera& c) { ++c.fits; }); };

    h.sprites.resolvers = [](GameObject& root) {
        std::vector<GameObject*> out;
        for (FakeResolver* r : root.GetComponentsInChildren<FakeResolver>(true)) out.push_back(&r->gameObject());
        return out;
    };
    h.sprites.setCategoryAndLabel = [](GameObject& go, const std::string& category, const std::string& label) {
        FakeResolver* r = go.GetComponent<FakeResolver>();
        if (!r || std::find(r->has.begin(), r->has.end(), label) == r->has.end()) return false;
        r->category = category;
        r->label = label;
        return true;
    };

    h.skin.changeSkin = [](GameObject& go, const std::string& label) { With<FakeSkin>(go, [&](FakeSkin& s) { s.label = label; }); };
    h.skin.disableAnimator = [](GameObject& go) {
        With<FakeSkin>(go, [](FakeSkin& s) {
            s.animatorOn = false;
            ++s.disables;
        });
    };
    h.skin.ableAnimator = [](GameObject& go) { With<FakeSkin>(go, [](FakeSkin& s) { s.animatorOn = true; }); };
    h.rig.disableBodyPartsPhysics = [](GameObject& go) { With<FakeRig>(go, [](FakeRig& r) { ++r.physicsOff; }); };
    h.rig.part = [](GameObject& go, PlayHooks::RigPart part) -> GameObject* {
        FakeRig* r = go.GetComponent<FakeRig>();
        if (!r) return nullptr;
        switch (part) {
        case PlayHooks::RigPart::Gun: return r->gunMount.Get();
        case PlayHooks::RigPart::LeftHandTarget: return r->leftTarget.Get();
        case PlayHooks::RigPart::RightHandTarget: return r->rightTarget.Get();
        case PlayHooks::RigPart::AniHandL: return r->aniHandL.Get();
        case PlayHooks::RigPart::AniHandR: return r->aniHandR.Get();
        }
        return nullptr;
    };

    h.enemy.of = [](GameObject& go) { return go.GetComponent<FakeEnemy>() ? &go : nullptr; };
    h.enemy.ofHead = [](GameObject& go) {
        FakeHead* head = go.GetComponent<FakeHead>();
        return head ? head->enemy.Get() : nullptr;
    };
    h.enemy.state = [](GameObject& go) {
        FakeEnemy* e = go.GetComponent<FakeEnemy>();
        return e ? e->state : 0;
    };
    h.enemy.setState = [](GameObject& go, int s) { With<FakeEnemy>(go, [&](FakeEnemy& e) { e.state = s; }); };
    h.enemy.checkState = [](GameObject& go) { With<FakeEnemy>(go, [](FakeEnemy& e) { e.checked.push_back(e.state); }); };

    h.bullet.setDirection = [](GameObject& go, eng::Vec2 d) {
        With<FakeBullet>(go, [&](FakeBullet& b) {
            b.direction = d;
            b.directed = true;
        });
    };
    h.grenade.playExplose = [](GameObject& go) { With<FakeGrenade>(go, [](FakeGrenade& g) { ++g.blasts; }); };
    h.boss.setRoute = [](GameObject& go, std::vector<eng::Transform*> route, eng::Transform* a, eng::Transform* b) {
        With<FakeBoss>(go, [&](FakeBoss& boss) {
            for (eng::Transform* t : route) boss.route.push_back(t ? t->gameObject().name() : "");
            boss.target = a ? a->gameObject().name() : "";
            boss.target2 = b ? b->gameObject().name() : "";
        });
    };

    h.hud.showAdBtn = [this](bool b) { adButtons.push_back(b); };
    h.hud.setStarResult = [this] { ++starResults; };
    h.hud.getShake = [this] { return shake; };
    h.hud.refreshBullet = [this](int n) { refreshed.push_back(n); };
    h.pushPanel = [this](const std::string& p) { panels.push_back(p); };
}

void LevelFixture::SetUp() {
    FoundationFixture::SetUp();
    eng::RegisterPhysicsTypes();
    RegisterLevelTypesA();
    RegisterFakes();
    PlayHooks::Reset();
    InstallHooks();
    eng::Random::Seed(7);
    eng::Resources::ClearCache();
    eng::Resources::SetRoot(assets.str());
    WriteTemplates();
}

void LevelFixture::TearDown() {
    FoundationFixture::TearDown();
    PlayHooks::Reset();
    eng::Resources::ClearCache();
    eng::Resources::SetRoot(RICOCHET_ASSET_DIR);
}

void LevelFixture::LoadLevel(const std::string& name, std::function<void(eng::Scene&)> build) {
    // Objects wake as they are made here, in this order; the hero last, once its markers exist.
    LoadScene(name, [build](eng::Scene& scene) {
        GameObject* shared = scene.AddRoot(std::make_unique<GameObject>("GameManager"));
        shared->AddComponent<GameManager2>();
        shared->AddComponent<eng::AudioSource>()->SetEnabled(false);
        scene.AddRoot(std::make_unique<GameObject>("Audio"))->AddComponent<ComAudio>();

        GameObject* level = scene.AddRoot(std::make_unique<GameObject>("LevelManager"));
        // Off the origin: the manager moves itself there when it wakes.
        level->transform().SetPosition({3, 4, 0});
        auto* manager = level->AddComponent<gameplay::GameManager>();
        manager->_bulletPrefab = eng::AssetRef<GameObject>("Prefabs/Bullet/Hand");
        manager->_rifleBulletPrefab = eng::AssetRef<GameObject>("Prefabs/Bullet/Rifle");
        manager->_rocketBulletPrefab = eng::AssetRef<GameObject>("Prefabs/Bullet/Rocket");
        manager->_gatlinBulletPrefab = eng::AssetRef<GameObject>("Prefabs/Bullet/Gatlin");
        manager->_shotgunBulletPrefab1 = eng::AssetRef<GameObject>("Prefabs/Bullet/Shotgun1");
        manager->_shotgunBulletPrefab2 = eng::AssetRef<GameObject>("Prefabs/Bullet/Shotgun2");
        manager->_bulletHitTriggerPrefab = eng::AssetRef<GameObject>("Prefabs/Bullet/HitTrigger");

        GameObject* luodian = scene.AddRoot(std::make_unique<GameObject>("LuoDian"));
        luodian->SetTag(LevelContract::TagLuodian);
        luodian->transform().SetPosition({0, -2, 0});

        if (build) build(scene);

        GameObject* spot = scene.AddRoot(std::make_unique<GameObject>("HeroSpot"));
        GameObject* pos = scene.AddRoot(std::make_unique<GameObject>("PlayerPos"));
        pos->SetParent(spot, false);
        auto creat = std::make_unique<CreatShooter>();
        creat->PlayerPos = pos;
        spot->AttachComponent(std::move(creat));
    });
}

void LevelFixture::PlayEntrance() {
    for (int i = 0; i < 200 && !Manager().canFire; ++i) RunFrames(1);
    ASSERT_TRUE(Manager().canFire) << "the entrance never opened fire";
}

Shooter& LevelFixture::Hero() { return *eng::FindWithTag(LevelContract::TagPlayer)->GetComponent<Shooter>(); }
FakeAnimator& LevelFixture::HeroAnimator() { return *Hero().ShooterAnimator->GetComponent<FakeAnimator>(); }
FakeSkin& LevelFixture::HeroSkin() { return *Hero()._skin->GetComponent<FakeSkin>(); }
FakeRig& LevelFixture::HeroRig() { return *Hero()._physics->GetComponent<FakeRig>(); }
Gun& LevelFixture::GunInHand() { return *Manager()._gun.Get(); }
FakeLine& LevelFixture::AimLine() { return *Hero()._shootLine->GetComponent<FakeLine>(); }

void LevelFixture::TouchDown(eng::Vec2 at, int finger) {
    eng::Input::Get().Feed({eng::PointerPhase::Down, finger, at});
}

void LevelFixture::TouchUp(eng::Vec2 at, int finger) { eng::Input::Get().Feed({eng::PointerPhase::Up, finger, at}); }

void LevelFixture::Shoot(eng::Vec2 world, int frames) {
    TouchDown(Pixel(world));
    RunFrames(frames);
    TouchUp(Pixel(world));
    RunFrames(1);
}

GameObject* LevelFixture::TargetEnemy(const std::string& name, eng::Vec2 at) {
    GameObject* go = eng::CreateObject(name);
    go->SetTag(LevelContract::TagEnemy);
    go->transform().SetPosition({at.x, at.y, 0});
    go->AddComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
    go->AddComponent<FakeEnemy>();
    return go;
}

std::vector<FakeBullet*> LevelFixture::Bullets() { return eng::FindObjectsOfType<FakeBullet>(); }

int LevelFixture::SoundsPlayed(const std::string& clip) const {
    int n = 0;
    for (const auto& c : audio->Calls())
        if (c.kind == eng::SilentAudioBackend::Call::Kind::Play && c.clip.find(clip) != std::string::npos) ++n;
    return n;
}

} // namespace leveltest
