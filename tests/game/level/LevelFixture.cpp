/*
 * Builds a small playable level without a window and drives it frame by frame. SetUp registers the
 * types, points resources at a temporary directory, writes the templates there and starts the
 * game; LoadLevel then builds a scene whose components load those files by path. After that the
 * helpers feed touches, run frames and read back the hero, the HUD, the panel log and the sound
 * log. Names and paths in the JSON have to agree with those used in LoadLevel and in the hero, gun
 * and enemy tables. The hero, camera and furniture accessors need LoadLevel to have run first.
 */
#include "LevelFixture.h"

#include "ShippedAssets.h"
#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/Tables.h"
#include "game/level/CreatShooter.h"
#include "game/foundation/LevelContract.h"
#include "game/level/HeroTypes.h"
#include "game/level/CharacterTypes.h"
#include "game/level/HudTypes.h"

namespace leveltest {

using eng::GameObject;

namespace {

// The type registry is global and outlasts a single test, so a later SetUp in the same process
// finds the fakes already there and returns. Both are registered together, which is why looking up
// FakeGrenade answers for FakeBoss too.
void RegisterFakes() {
    auto& r = eng::TypeRegistry::Global();
    if (r.Find("FakeGrenade")) return;
    r.Register<FakeGrenade>("FakeGrenade");
    r.Register<FakeBoss>("FakeBoss");
}

// Every "@x" reference is resolved by the "id" of an object in the same template, so an id and its
// references must change together. The text of extra lands right after the last component, so it
// must be empty or begin with a comma.
std::string GunTemplate(const std::string& name, const std::string& extra) {
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "Gun", "_startPoint": "@muzzle", "R_hand": "@grip", "_sprite": "@art",
         "FireSound": "Audio/HandGunFire", "ReloadSound": "Audio/HandGunReload"},
        {"type": "Animator", "controller": "Anim/Gun/Gun"},
        {"type": "SpriteLibrary", "spriteLibraryAsset": "Anim/Gun/GunLib"},
        {"type": "AudioSource"})" + extra + R"(],
      "children": [
        {"name": "Muzzle", "id": "muzzle", "position": [1, 0.2]},
        {"name": "Grip", "id": "grip", "position": [0.2, -0.2]},
        {"name": "Art", "id": "art", "children": [
          {"name": "Body", "components": [{"type": "SpriteResolver", "label": "00"}]},
          {"name": "Barrel", "components": [{"type": "SpriteResolver", "label": "00"}]}]}]})";
}

// A bullet object: a bullet on a body that gravity leaves alone, on the bullets' layer.
std::string BulletObject(const std::string& name, const std::string& extra = "") {
    // Here extra goes between two properties of the object, so it too starts with a comma, as in
    // `, "rotation": -10`. The layer is written out as a number instead of being taken from
    // LevelContract, so a change to the bullets' layer has to be made here as well.
    return R"({"name": ")" + name + R"(", "layer": 12)" + extra + R"(, "components": [{"type": "Bullet"},
      {"type": "Rigidbody2D", "gravityScale": 0, "bullet": true}, {"type": "CircleCollider2D", "radius": 0.1}]})";
}

} // namespace

// The path carries no extension, the form resources are loaded by; WriteTemplates adds ".json"
// when it writes the file.
std::string LevelFixture::GunPath(int id) { return "Prefabs/Gun/" + GameManager2::GetGunPrefabName(id); }

// std::to_string turns 0.2f into 0.200000, which is a valid JSON number. The reload event sits at
// a fixed 0.5 seconds, so a clip that asks for it must last longer than that; the calls below pass
// 1.
void LevelFixture::WriteClip(const std::string& path, float seconds, bool reload) {
    assets.Write(path + ".json", R"({"length": )" + std::to_string(seconds) +
                                     (reload ? R"(, "events": [{"time": 0.5, "function": "PlayGunLoad"}])" : "") + "}");
}

void LevelFixture::WriteTemplates() {
    // value_or turns a shipped asset that can't be found into an empty file, where reading the
    // optional directly would be an error at this point.
    for (const char* sound : {"Sound/EffectClip", "Sound/BgmClip"})
        assets.Write(std::string(sound) + ".json", ShippedAsset(sound).value_or(""));
    assets.Write("Prefabs/Level/SoundService.json", ShippedLevelSoundService().value_or(""));
    // The template names follow the save: HeroId picks the hero row, while BossId picks a chapter
    // row whose boss field picks the enemy's row. A test that changes either id after SetUp needs
    // templates under the new names, because the files below are written just once.
    heroName = HeroRowOrFallback(SaveDataCom::Instance().HeroId)->name;
    enemyName = HeroRowOrFallback(ChapterRowOrLast(SaveDataCom::Instance().BossId)->boss)->name;

    // The hero's controller: the states the hero reads and plays, each with a clip of its own name.
    assets.Write("Anim/Hero/Hero.json", R"({
      "parameters": [{"name": "Idle", "type": "bool"}, {"name": "gatling", "type": "bool"},
                     {"name": "rocket", "type": "bool"}, {"name": "normal", "type": "bool"}],
      "entry": "begin",
      "states": [
        {"name": "begin", "clip": "Anim/Hero/Hero_begin"},
        {"name": "Idle", "clip": "Anim/Hero/Enemy_idle", "loop": true},
        {"name": "success", "clip": "Anim/Hero/Hero_success"},
        {"name": "fail", "clip": "Anim/Hero/Hero_lose"},
        {"name": "rocket", "clip": "Anim/Hero/Hero_rocket"},
        {"name": "gatling", "clip": "Anim/Hero/Hero_gatling"},
        {"name": "shanshuo", "clip": "Anim/Hero/Hero_shanshuo", "loop": true},
        {"name": "overshanshuo", "clip": "Anim/Hero/Hero_overshanshuo"},
        {"name": "normal", "clip": "Anim/Hero/Enemy_normal"}]})");
    WriteClip("Anim/Hero/Hero_begin", 1, true);
    // The first eight names belong to the controller above, those ending in _a to the shooter's
    // clip lists below. Keeping the two sets apart lets a test see through HeroSlot which of them
    // fills a slot.
    for (const char* clip : {"Enemy_idle", "Hero_success", "Hero_lose", "Hero_rocket", "Hero_gatling", "Hero_shanshuo",
                             "Hero_overshanshuo", "Enemy_normal", "Idle_a", "Win_a", "Lose_a", "Gatling_a", "Rocket_a",
                             "Normal_a"})
        WriteClip(std::string("Anim/Hero/") + clip, 0.2f);
    // The begin list is the one list with two entries, so there is a real choice of clip; both
    // carry the reload event, and the reload therefore plays whichever is picked.
    WriteClip("Anim/Hero/Begin_a", 1, true);
    WriteClip("Anim/Hero/Begin_b", 1, true);
    assets.Write("Anim/Gun/Gun.json", R"({"entry": "idle", "states": [{"name": "idle"},
      {"name": "fire", "clip": "Anim/Gun/Gun_fire"}, {"name": "reload", "clip": "Anim/Gun/Gun_reload"}]})");
    WriteClip("Anim/Gun/Gun_fire", 0.1f);
    WriteClip("Anim/Gun/Gun_reload", 0.3f);
    // The last category's key is built from the hero's name followed by 03, so it changes with the
    // hero row and can't be a fixed string.
    assets.Write("Anim/Gun/GunLib.json", R"({"categories": {
      "Body": {"00": "Art/Body_00", "01": "Art/Body_01"}, "Barrel": {"00": "Art/Barrel_00"},
      ")" + heroName + R"(03": {"00": "Art/Hand_00"}}})");

    // The hero's own animator on its root; the rig's body animator is the one its skin switches.
    assets.Write("Prefabs/Hero/Shooter" + heroName + ".json", R"({"name": "Shooter", "id": "hero", "tag": "Player",
      "components": [{"type": "Shooter", "_skin": "@rig", "_physics": "@rig", "_cursor": "@cursor",
        "_shootLine": "@line", "_shootLineForGrenade": "@arc", "ShooterAnimator": "@hero",
        "BeginClipList": ["Anim/Hero/Begin_a", "Anim/Hero/Begin_b"], "IdleClipList": ["Anim/Hero/Idle_a"],
        "SuccessClipList": ["Anim/Hero/Win_a"], "FailClipList": ["Anim/Hero/Lose_a"],
        "GatlinClipList": ["Anim/Hero/Gatling_a"], "RocketClipList": ["Anim/Hero/Rocket_a"],
        "NormalClipList": ["Anim/Hero/Normal_a"]},
        {"type": "Animator", "controller": "Anim/Hero/Hero"}, {"type": "PlayReloadAni"}],
      "children": [
        {"name": "Rig", "id": "rig", "components": [{"type": "BodySkinCtrl"}, {"type": "BodyPhysicsCtrl",
           "_gun": "@mount", "_limb_hand_L_Target": "@lt", "_limb_hand_R_Target": "@rt",
           "_Ani_hand_L": "@ahl", "_Ani_hand_R": "@ahr"},
          {"type": "Animator", "controller": "Anim/Gun/Gun"},
          {"type": "SpriteLibrary", "spriteLibraryAsset": "Anim/Gun/GunLib"}],
         "children": [
          {"name": "Body", "components": [{"type": "SpriteResolver", "label": "00"}]},
          {"name": "GunMount", "id": "mount", "position": [0.5, 1]},
          {"name": "LeftArm", "children": [{"name": "LeftTarget", "id": "lt", "position": [1, 1]}]},
          {"name": "RightArm", "children": [{"name": "RightTarget", "id": "rt", "position": [1, 0.8]}]},
          {"name": "AniHandL", "id": "ahl"}, {"name": "AniHandR", "id": "ahr"}]},
        {"name": "Cursor", "id": "cursor"},
        {"name": "AimLine", "id": "line", "components": [{"type": "LineRenderer", "enabled": false}]},
        {"name": "ArcLine", "id": "arc", "components": [{"type": "LineRenderer", "enabled": false}]}]})");

    for (int id = 1; id <= 15; ++id)
        assets.Write(GunPath(id) + ".json", GunTemplate(GameManager2::GetGunPrefabName(id), ""));
    // Written after the loop, so this version with the FakeGrenade component is the one that stays
    // if gun 15 has the same path there.
    assets.Write("Prefabs/Gun/Gun_15.json", GunTemplate("Gun_15", R"(, {"type": "FakeGrenade"})"));
    assets.Write("Prefabs/Gun/Item_Gatling.json", GunTemplate("Item_Gatling", ""));

    // The enemy and the boss share one name suffix and differ in their prefix and component: a
    // real Enemy in the first, the route-recording FakeBoss in the second.
    assets.Write("Prefabs/Hero/Enemy" + enemyName + ".json", R"({"name": "Enemy", "components": [{"type": "Enemy"}]})");
    assets.Write("Prefabs/Hero/Boss" + enemyName + ".json", R"({"name": "Boss", "components": [{"type": "FakeBoss"}]})");
    assets.Write("Prefabs/Hero/Hostage.json",
                 R"({"name": "Hostage", "components": [{"type": "Enemy", "ishostage": true}]})");
    // Two kinds in three grades give six bare objects, from Treasure_01 to Key_03. They have a
    // name and no components.
    for (const char* kind : {"Treasure", "Key"})
        for (const char* grade : {"01", "02", "03"}) {
            const std::string name = std::string(kind) + "_" + grade;
            assets.Write("Prefabs/" + name + ".json", R"({"name": ")" + name + R"("})");
        }
    for (const char* name : {"Hand", "Rifle", "Rocket", "Gatlin", "Shotgun2"})
        assets.Write(std::string("Prefabs/Bullet/") + name + ".json", BulletObject(name));
    // A shot of three pellets fanned 10 degrees apart, lent as one.
    assets.Write("Prefabs/Bullet/Shotgun1.json", R"({"name": "Shotgun1", "children": [)" +
                                                     BulletObject("Pellet", R"(, "rotation": -10)") + ", " +
                                                     BulletObject("Pellet") + ", " +
                                                     BulletObject("Pellet", R"(, "rotation": 10)") + "]}");
    assets.Write("Prefabs/Bullet/HitTrigger.json", R"({"name": "HitTrigger", "components": [
      {"type": "BulletHitTrigger"}, {"type": "Rigidbody2D", "gravityScale": 0},
      {"type": "CircleCollider2D", "radius": 0.2, "isTrigger": true}]})");
}

void LevelFixture::SetUp() {
    FoundationUiFixture::SetUp();
    eng::RegisterPhysicsTypes();
    eng::RegisterRenderTypes();
    eng::RegisterAnimTypes();
    RegisterHeroTypes();
    RegisterCharacterTypes();
    RegisterHudTypes();
    RegisterFakes();
    // A fixed seed makes the random choices repeat from one run to the next, whatever the tests
    // before this one drew.
    eng::Random::Seed(7);
    eng::Screen::SetSize(720, 1280);
    // Each test writes the same resource paths under its own temporary root, so the cache is
    // emptied before the root changes; otherwise templates loaded by an earlier test could be
    // handed out again.
    eng::Resources::ClearCache();
    eng::Resources::SetRoot(assets.str());
    // The templates come from the temporary root; the tables are the shipped ones.
    Tables::SetSource(ShippedAsset);
    // Must follow SetSource, because the hero, enemy and gun names in the file paths come from the
    // tables, and must precede StartGame, so that the files exist before the game runs.
    WriteTemplates();
    StartGame();
    // The scared enemy's sound lives on the shared state's object.
    GameManager2::Instance()->gameObject().AddComponent<eng::AudioSource>()->SetEnabled(false);
}

// The table source and the resource root are global, so they are put back for tests that don't use
// this fixture. The temporary directory belongs to the fixture object, and the root would
// otherwise go on naming it after the fixture is gone.
void LevelFixture::TearDown() {
    FoundationUiFixture::TearDown();
    Tables::SetSource(nullptr);
    eng::Resources::SetRoot(RICOCHET_ASSET_DIR);
}

void LevelFixture::LoadLevel(const std::string& name, std::function<void(eng::Scene&)> build) {
    LoadUiScene(name);
    for (ComPanelType type : {ComPanelType::VictoryPanel, ComPanelType::FailPanel, ComPanelType::HostageDiePanel,
                              ComPanelType::OpenBoxRewardPanel, ComPanelType::BossNoBulletPanel})
        AddPanelTemplate(type);
    GameObject* hudObject = eng::CreateObject("HUD");
    // The HUD is filled in while still detached and attached at the end, so its panels, button and
    // bullet slots are already set when it wakes. The CreatShooter below is handled the same way
    // for its PlayerPos.
    auto hud = std::make_unique<UIManager>();
    hud->PanelList = templates;
    grenadeButton = eng::CreateObject("btn_Grenade", hudObject, false);
    hud->btn_Grenade = grenadeButton;
    GameObject* row = eng::CreateObject("BulletRow", hudObject);
    // Three lists of four make twelve objects under the one row, all named Slot. They can be told
    // apart only by the list that holds them, not by a search by name.
    for (auto* list : {&hud->bulletOnList, &hud->bulletOffList, &hud->bulletStarList})
        for (int i = 0; i < 4; ++i) list->emplace_back(eng::CreateObject("Slot", row));
    hudObject->AttachComponent(std::move(hud));

    GameObject* camera = eng::CreateObject("Main Camera");
    camera->SetTag(LevelContract::TagMainCamera);
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<eng::Camera>();
    // The sound service of the shipped level base.
    if (const GameObject* sound = eng::Resources::LoadTemplate("Prefabs/Level/SoundService"))
        eng::Instantiate(*sound);
    else
        ADD_FAILURE() << "the shipped level base has no sound service";

    GameObject* level = eng::CreateObject("LevelManager");
    // Off the origin: the manager moves itself there when it wakes.
    level->transform().SetPosition({3, 4, 0});
    auto* manager = level->AddComponent<gameplay::GameManager>();
    // These paths are the files WriteTemplates puts under Prefabs/Bullet, so renaming a template
    // means changing both places.
    manager->_bulletPrefab = eng::AssetRef<GameObject>("Prefabs/Bullet/Hand");
    manager->_rifleBulletPrefab = eng::AssetRef<GameObject>("Prefabs/Bullet/Rifle");
    manager->_rocketBulletPrefab = eng::AssetRef<GameObject>("Prefabs/Bullet/Rocket");
    manager->_gatlinBulletPrefab = eng::AssetRef<GameObject>("Prefabs/Bullet/Gatlin");
    manager->_shotgunBulletPrefab1 = eng::AssetRef<GameObject>("Prefabs/Bullet/Shotgun1");
    manager->_shotgunBulletPrefab2 = eng::AssetRef<GameObject>("Prefabs/Bullet/Shotgun2");
    manager->_bulletHitTriggerPrefab = eng::AssetRef<GameObject>("Prefabs/Bullet/HitTrigger");

    GameObject* luodian = eng::CreateObject("LuoDian");
    luodian->SetTag(LevelContract::TagLuodian);
    luodian->transform().SetPosition({0, -2, 0});

    // The default argument is an empty function, and calling that would throw, hence the test. It
    // runs before the hero spot is made, so markers and targets added by a test are in the scene
    // when CreatShooter wakes.
    if (build) build(*engine->Scenes().ActiveScene());

    GameObject* spot = eng::CreateObject("HeroSpot");
    GameObject* pos = eng::CreateObject("PlayerPos", spot);
    auto creat = std::make_unique<CreatShooter>();
    creat->PlayerPos = pos;
    spot->AttachComponent(std::move(creat));
}

// Stops at the first frame with canFire set and gives up after 200. A failed ASSERT returns from
// this helper alone, so the calling test carries on unless it checks for a fatal failure itself.
void LevelFixture::PlayEntrance() {
    for (int i = 0; i < 200 && !Manager().canFire; ++i) RunFrames(1);
    ASSERT_TRUE(Manager().canFire) << "the entrance never opened fire";
}

// The wait ends when the clip has passed its end, when the animator has moved to another state by
// itself, or after 600 frames, which keeps a state that never finishes from hanging the run.
// Reaching that limit doesn't fail the test.
void LevelFixture::PlayThrough(const std::string& state) {
    eng::Animator& animator = HeroAnimator();
    animator.Play(state);
    for (int i = 0; i < 600; ++i) {
        const eng::AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo();
        if (info.name != state || info.normalizedTime > 1) break;
        RunFrames(1);
    }
    RunFrames(1);
}

// These accessors look everything up again on each call and dereference it unchecked, so they need
// a hero in the scene that carries the player tag. A reference kept from one level must not be
// used after another is loaded.
Shooter& LevelFixture::Hero() { return *eng::FindWithTag(LevelContract::TagPlayer)->GetComponent<Shooter>(); }
eng::Animator& LevelFixture::HeroAnimator() { return *Hero().ShooterAnimator; }
BodySkinCtrl& LevelFixture::HeroSkin() { return *Hero()._skin; }
BodyPhysicsCtrl& LevelFixture::HeroRig() { return *Hero()._physics; }
Gun& LevelFixture::GunInHand() { return *Furniture().gun.Get(); }
eng::LineRenderer& LevelFixture::AimLine() { return *Hero()._shootLine; }

std::string LevelFixture::HeroSlot(const std::string& key) {
    // A missing controller and an empty slot both give an empty string, so a test can't tell the
    // two apart by the result.
    const eng::AnimatorOverrideController* running = HeroAnimator().runtimeController();
    const eng::AnimationClip* clip = running ? running->Get(key) : nullptr;
    return clip ? clip->name() : std::string();
}

eng::Vec2 LevelFixture::Pixel(eng::Vec2 world) {
    // Play happens on the plane z = 0, so the point is projected from there and the depth is
    // dropped. The answer depends on the main camera and on the screen size set in SetUp.
    const eng::Vec3 p = eng::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return {p.x, p.y};
}

std::vector<std::string> LevelFixture::Panels() {
    std::vector<std::string> out;
    // The 6 is the length of ".Enter": an entry "A.Enter" has seven characters and leaves "A".
    // Other log entries are skipped, and a panel entered twice is listed twice.
    for (const std::string& entry : ProbePanel::Log())
        if (entry.ends_with(".Enter")) out.push_back(entry.substr(0, entry.size() - 6));
    return out;
}

void LevelFixture::TouchDown(eng::Vec2 at, int finger) {
    eng::Input::Get().Feed({eng::PointerPhase::Down, finger, at});
}

void LevelFixture::TouchUp(eng::Vec2 at, int finger) { eng::Input::Get().Feed({eng::PointerPhase::Up, finger, at}); }

// The pixel is worked out again for the release, so the finger lifts over the same world point
// even if the camera moved during the hold. The extra frame lets the game handle the release
// before the test looks at the outcome.
void LevelFixture::Shoot(eng::Vec2 world, int frames) {
    TouchDown(Pixel(world));
    RunFrames(frames);
    TouchUp(Pixel(world));
    RunFrames(1);
}

// The tag, position and trigger box are in place before Enemy is added, so the component finds
// them when it wakes.
GameObject* LevelFixture::TargetEnemy(const std::string& name, eng::Vec2 at) {
    GameObject* go = eng::CreateObject(name);
    go->SetTag(LevelContract::TagEnemy);
    go->transform().SetPosition({at.x, at.y, 0});
    go->AddComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
    go->AddComponent<Enemy>();
    return go;
}

int LevelFixture::BulletsShown() const {
    // Counts just the full-bullet list; the off and star slots in the same row are left out.
    int n = 0;
    for (const auto& slot : Furniture().hud->bulletOnList) n += slot->activeSelf() ? 1 : 0;
    return n;
}

std::vector<Bullet*> LevelFixture::Bullets() { return eng::FindObjectsOfType<Bullet>(); }

// Matches any part of the clip's path, so "HandGun" would count both Audio/HandGunFire and
// Audio/HandGunReload; pass enough of the name to single out one sound. Only Play calls count,
// over everything the silent backend has logged so far, so compare two readings to measure a
// single action.
int LevelFixture::SoundsPlayed(const std::string& clip) const {
    int n = 0;
    for (const auto& c : audio->Calls())
        if (c.kind == eng::SilentAudioBackend::Call::Kind::Play && c.clip.find(clip) != std::string::npos) ++n;
    return n;
}

} // namespace leveltest
