/*
 * Runs the hero from scene entry to the result panel, branching on the name of the active scene.
 * Awake fills a level with its population; Start then mounts and arms the gun and draws clips into
 * an override controller. From there Update reads the animator's current state by name to decide
 * when hands, animator and fire permission change over. Clips reach the animator in a fixed order:
 * BuildOverride, SetSlot, ApplyOverride, then Play where a certain state is wanted. SaveDataCom
 * supplies the stored gun, while GameManager2 carries the gun in use, the enemy count and the
 * flags that pick the result panel.
 */
#include "game/level/Shooter.h"
#include "game/foundation/ContentIds.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/LineRenderer.h"
#include "game/foundation/AudioType.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/PanelManager.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/TableLookups.h"
#include "game/level/BodyPhysicsCtrl.h"
#include "game/level/BodySkinCtrl.h"
#include "game/level/GameManager.h"
#include "game/level/Gun.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/Live.h"
#include "game/foundation/MissingPart.h"
#include "game/level/BossTarget.h"
#include "game/level/LevelFurniture.h"
#include "game/level/LevelPopulation.h"
#include "game/level/LevelTemplates.h"
#include "game/level/UIManager.h"
#include "game/foundation/SaturatingAdd.h"

using gameplay::GameManager;
namespace lc = LevelContract;

namespace {

constexpr int GunRocket = ContentIds::RocketGunId;
constexpr int GunGatling = ContentIds::GatlingGunId;
// Speed of the entrance while the player taps through it, and how long the speed-up lasts.
constexpr float SpeedUp = 13;
constexpr float SpeedUpSeconds = 1.5f;
constexpr float ResultDelaySeconds = 3;

std::string SceneName() { return eng::Engine::Current().Scenes().ActiveSceneName(); }

} // namespace

// --- Creation: populating a level ---

void Shooter::Awake() {
    // A hero that is still alive keeps its place in the furniture; a later Shooter does not
    // replace it.
    if (LevelFurniture* furniture = LevelFurniture::Of(*this); furniture && !Live(furniture->hero))
        furniture->hero = this;
    // Done in Awake so that Start can already count EnemyPosArray.
    if (lc::IsLevelScene(SceneName())) PopulateLevel();
}

void Shooter::PopulateLevel() {
    LevelPopulation::Markers markers{RewardPosArray, EnemyPosArray, HostagePosArray};
    LevelPopulation::Populate(markers);
}

void Shooter::CreatBox(int index) { LevelPopulation::CreatBox({RewardPosArray, EnemyPosArray, HostagePosArray}, index); }

// --- Start ---

void Shooter::Start() {
    const std::string scene = SceneName();
    if (scene == lc::SceneBoss) PlaceBoss();
    // A preview hero on the menu gets no gun. It plays a clip from NormalClipList and returns
    // before the stored record or the fire permission is touched.
    if (scene == lc::SceneMain && isCapsuleShow) {
        if (eng::GameObject* c = _cursor.Get()) c->SetActive(false);
        PhysicsOff();
        BuildOverride();
        SetSlot("Enemy_normal", NormalClipList, "NormalClipList");
        ApplyOverride();
        SetBool("normal", true);
        Play("normal");
        return;
    }
    SetBool("Idle", scene == lc::SceneMain);
    // Blocks fire for the entrance; in this class Update and SetAniSpeed open it again.
    SetCanFire(false);
    if (eng::GameObject* c = _cursor.Get()) c->SetActive(false);
    if (scene == lc::SceneNewChapteb || scene == lc::SceneBossStart) {
        DisableSkinAnimator();
        PhysicsOff();
        return;
    }
    if (scene == lc::SceneLoad) return;

    SaveDataCom& save = SaveDataCom::Instance();
    // A gatling kept in the record is taken back, except for the boss fight it was granted for.
    if (scene != lc::SceneBoss) TakeBackGatling(scene == lc::SceneMain);
    GameManager2* shared = GameManager2::Instance();
    if (shared) {
        shared->hostagedie = false;
        // Copied after TakeBackGatling, so outside the boss scene this is the gun left once the
        // gatling is gone. StartGunId keeps the same value for BuQiang to return to.
        shared->CurrentGunId = save.CurrentGunId;
        shared->StartGunId = save.CurrentGunId;
    }
    // Set before ApplyOverride replaces the controller; m_bools remembers the value and puts it
    // back.
    if (save.CurrentGunId == GunGatling) SetBool("gatling", true);

    Gun* gun = MountOwnGun(save.CurrentGunId);
    if (gun) gun->ChangeSkin();
    // Both handles name the same gun: _gun serves the reload and the animator speed, _GunRightHand
    // the grip that FixedUpdate reads.
    _gun = gun;
    _GunRightHand = gun;
    PhysicsOff();
    ArmGun(gun, _shootLine.Get());

    BuildOverride();
    SetSlot("Hero_begin", BeginClipList, "BeginClipList");
    // The idle clip is optional. An empty list skips the slot here, because RandomClip would log
    // it as an error.
    if (!IdleClipList.empty()) SetSlot("Enemy_idle", IdleClipList, "IdleClipList");
    ApplyOverride();

    // With 5 entries in EnemyPosArray the count starts at 5; DelayShowFailPanel later takes 0 or
    // less as a win.
    if (lc::IsLevelScene(scene) && shared) shared->EnemyCount = static_cast<int>(EnemyPosArray.size());
    if (scene == lc::SceneMain) return;
    // Needs both ends, the hand target on the rig and the grip on the gun. Otherwise the flag is
    // false and FixedUpdate returns early.
    rightHandFollwo = Rig(&BodyPhysicsCtrl::_limb_hand_R_Target) && gun && gun->R_hand;
}

// Puts the chapter's boss on a randomly drawn side and gives it a route. Without a template
// nothing is placed. Without a spawn object the boss keeps the template's own pose and is still
// switched on.
void Shooter::PlaceBoss() {
    BossLeft = eng::Find(lc::NameBossLeft);
    BossRight = eng::Find(lc::NameBossRight);
    const eng::GameObject* original = LoadTemplateOrLog("Prefabs/Hero/Boss" + ChapterEnemyHeroName(), "boss");
    if (!original) return;
    // Made inactive so that pose and route are set before the boss is switched on at the end.
    eng::GameObject* boss = eng::Instantiate(*original, nullptr, {.inactive = true});
    if (!boss) return;
    const bool left = eng::Random::RangeInclusive(0, 1) == 1;
    eng::GameObject* spawn = left ? BossLeft.Get() : BossRight.Get();
    if (spawn) {
        boss->transform().SetPosition(spawn->transform().position());
        boss->transform().SetLocalScale(spawn->transform().localScale());
        boss->transform().SetLocalEulerAngles(spawn->transform().localEulerAngles());
    } else {
        eng::Log::ErrorOnce("Shooter.nobossspawn", "Shooter: no \"", left ? lc::NameBossLeft : lc::NameBossRight,
                            "\" in the boss scene");
    }
    const char* near = left ? lc::NameLeftPoint : lc::NameRightPoint;
    const char* nearTarget = left ? lc::NameBossLeftTargetPos : lc::NameBossRightTargetPos;
    const char* far = left ? lc::NameRightPoint : lc::NameLeftPoint;
    const char* farTarget = left ? lc::NameBossRightTargetPos : lc::NameBossLeftTargetPos;
    auto place = [](const char* name) -> eng::Transform* {
        eng::GameObject* go = eng::Find(name);
        return go ? &go->transform() : nullptr;
    };
    // Five stops that end where they began. For a boss on the left: left point, left target, right
    // point, right target, left point. A missing object leaves a null entry, so the other stops
    // keep their order.
    std::vector<eng::Transform*> route{place(near), place(nearTarget), place(far), place(farTarget), place(near)};
    if (BossTarget* target = boss->GetComponent<BossTarget>())
        target->SetRoute(route, place(nearTarget), place(farTarget));
    else
        LogMissingPart("Shooter", *boss, "Boss", "it has no route to walk");
    boss->SetActive(true);
}

// --- Each physics step and each frame ---

void Shooter::FixedUpdate() {
    const GameManager* manager = LevelFurniture::ManagerIfAny(*this);
    // The hero's own flag and the manager's switch must both be on for the hand to follow.
    if (!rightHandFollwo || !manager || !manager->RightHandFollow) return;
    eng::GameObject* target = Rig(&BodyPhysicsCtrl::_limb_hand_R_Target);
    const Gun* gun = _GunRightHand.Get();
    const eng::GameObject* grip = gun ? gun->R_hand.Get() : nullptr;
    if (target && grip) target->transform().SetPosition(grip->transform().position());
}

void Shooter::Update() {
    eng::Animator* animator = ShooterAnimator.Get();
    if (!animator) return;
    // Read once per frame for all the tests below, so a Play or SetBool made in one block is
    // judged on a later frame.
    const eng::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);

    if (!isBeginFinish && speedupAnimator && state.name == "begin") {
        animator->SetSpeed(SpeedUp);
        // At speed 13, 1.5 seconds cover 19.5 seconds of animation. The delayed call restores the
        // speed if the entrance has not ended by then.
        eng::Invoke(*this, "SetAniSpeed", SpeedUpSeconds, [this] { SetAniSpeed(); });
    }
    // A normalizedTime of 1 is one full pass of the clip. On the menu only the speed-up flag is
    // cleared: isBeginFinish stays false and fire stays closed.
    if (state.name == "begin" && state.normalizedTime >= 1 && !isBeginFinish) {
        speedupAnimator = false;
        if (SceneName() != lc::SceneMain) {
            isBeginFinish = true;
            animator->SetSpeed(1);
            SetGunAnimatorSpeed(1);
            // After the end sequence the video buttons stay hidden.
            if (UIManager* hud = LevelFurniture::HudIfAny(*this); hud && !over) hud->ShowAdBtn(true);
            // With the rocket in hand this sets the "rocket" parameter and leaves the hands as
            // they are, for the raise handled below. With another gun the hands move to the gun.
            SetCCD(false);
            // The rocket opens fire when its raise has played.
            if (GameManager::GetGunTypeForUI(GameManager::GunIdInHand()) != GameManager::GunState::rocket) {
                SetCanFire(true);
                DisableSkinAnimator();
            }
        }
    }
    // Runs once per raise, since isRocket is set here and BuQiang clears it when it gives the gun
    // back.
    if (!isRocket && state.name == "rocket" && state.normalizedTime > 1) {
        isRocket = true;
        SetCanFire(true);
        DisableSkinAnimator();
        // SetCCD would only set the rocket parameter again, so the hands are switched through
        // SetCCD2.
        SetCCD2(false);
    }
    // Gatling clears isGatling, so each new raise passes here once and ends with fire open.
    if (!isGatling && state.name == "gatling" && state.normalizedTime > 1) {
        animator->SetSpeed(1);
        SetGunAnimatorSpeed(1);
        speedupAnimator = false;
        SetCanFire(true);
        SetCCD(false);
        isGatling = true;
        DisableSkinAnimator();
    }
    // The flash has two states. PlayShanShuo starts the first, DisAnimator clears isShanShuo, and
    // only then does the closing state play. When that has run through, the hands return to the
    // gun.
    if (!isShanShuo && state.name == "shanshuo") Play("overshanshuo");
    if (state.name == "overshanshuo" && state.normalizedTime > 1) {
        SetCCD(false);
        DisableSkinAnimator();
        SetCanFire(true);
    }
}

void Shooter::SetAniSpeed() {
    eng::Animator* animator = ShooterAnimator.Get();
    const float speed = animator ? animator->speed() : 1.0f;
    // Once Update has ended the entrance, the speed is 1 and the flag is clear, so a late call
    // stops here and leaves fire alone, for instance while the rocket is still being raised.
    if (speed != SpeedUp && !speedupAnimator) return;
    if (animator) animator->SetSpeed(1);
    speedupAnimator = false;
    SetGunAnimatorSpeed(1);
    SetCanFire(true);
}

// --- Hands and the hit flash ---

void Shooter::SetCCD(bool isShow) {
    // isShow has no effect while the rocket is in hand; Update moves the hands with SetCCD2 after
    // the raise.
    if (GameManager::GunIdInHand() == GunRocket) {
        SetBool("rocket", true);
        return;
    }
    SetCCD2(isShow);
}

// Switches the animated hands and the parents of the two limb targets in opposite directions, so
// that one set is active at a time. Parts the rig lacks are skipped.
void Shooter::SetCCD2(bool isShow) {
    for (auto part : {&BodyPhysicsCtrl::_Ani_hand_L, &BodyPhysicsCtrl::_Ani_hand_R})
        if (eng::GameObject* hand = Rig(part)) hand->SetActive(isShow);
    for (auto part : {&BodyPhysicsCtrl::_limb_hand_L_Target, &BodyPhysicsCtrl::_limb_hand_R_Target}) {
        eng::GameObject* target = Rig(part);
        if (target && target->parent()) target->parent()->SetActive(!isShow);
    }
}

void Shooter::PlayShanShuo() {
    isShanShuo = true;
    SetCCD(true);
    // Update disables the skin's animator once the entrance has ended, so it has to be enabled
    // again before a state is played.
    if (BodySkinCtrl* skin = _skin.Get()) skin->AbleAnimator();
    Play("shanshuo");
}

void Shooter::DisAnimator() { isShanShuo = false; }

// --- The end sequence ---

void Shooter::PlayEndAni(bool isVectory) {
    if (over) return;
    // Set before the rest, so a second call returns above and an animation step still to come can
    // no longer open fire through SetCanFire.
    over = true;
    SetCanFire(false);
    if (ComAudio* audio = ComAudio::instance()) audio->ChangeBgmVolume(0);
    if (UIManager* hud = LevelFurniture::HudIfAny(*this)) hud->SetStarResult();
    SetCCD(true);
    if (BodySkinCtrl* skin = _skin.Get()) skin->AbleAnimator();
    ComEventCenter::Broadcast(ComEventTypeEnum::HideUIManagerBtn);

    const bool inBoss = SceneName() == lc::SceneBoss;
    ComAudio* audio = ComAudio::instance();
    GameManager2* shared = GameManager2::Instance();
    if (!isVectory) {
        SetSlot("Hero_lose", FailClipList, "FailClipList");
        ApplyOverride();
        Play("fail");
        // The flag is true for a loss and false for a win.
        ComEventCenter::Broadcast(ComEventTypeEnum::PlayVictoryAni, true);
        if (inBoss) {
            // Time up with bullets left or the boss beaten is the HUD's to show.
            if (SaveDataCom::Instance().CurrentBossHp > 0 && shared && shared->_currentBulletCount <= 0) {
                if (audio) audio->PlaySound(AudioType::StageFail);
                PushPanel(ComPanelType::BossNoBulletPanel);
            }
            return;
        }
        if (audio) audio->PlaySound(AudioType::StageFail);
        // The flag is cleared as it is used, and this panel opens at once, without the delay of
        // the ordinary fail panel.
        if (shared && shared->hostagedie) {
            shared->hostagedie = false;
            PushPanel(ComPanelType::HostageDiePanel);
            return;
        }
        eng::StartRoutine(*this, DelayShowFailPanel());
        return;
    }
    if (audio) audio->PlaySound(AudioType::StageSuccess);
    SetSlot("Hero_success", SuccessClipList, "SuccessClipList");
    ApplyOverride();
    Play("success");
    // In the boss scene a win ends here: the hero sends no PlayVictoryAni and opens no panel.
    if (inBoss) return;
    ComEventCenter::Broadcast(ComEventTypeEnum::PlayVictoryAni, false);
    eng::StartRoutine(*this, ShowVictory());
}

eng::Routine Shooter::DelayShowFailPanel() {
    co_await eng::WaitForSeconds(ResultDelaySeconds);
    // The last enemy may have died since the loss began: then it is a win after all.
    const GameManager2* shared = GameManager2::Instance();
    // Read after the wait: a count of 1 at the loss and 0 three seconds later opens VictoryPanel.
    // Without a GameManager2 the loss stands.
    if (shared && shared->EnemyCount <= 0) {
        if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(AudioType::StageSuccess);
        PushPanel(ComPanelType::VictoryPanel);
    } else {
        PushPanel(ComPanelType::FailPanel);
    }
}

eng::Routine Shooter::ShowVictory() {
    co_await eng::WaitForSeconds(ResultDelaySeconds);
    const GameManager2* shared = GameManager2::Instance();
    // The box is also looked up after the wait; without a GameManager2 the plain victory panel
    // opens.
    PushPanel(shared && shared->openBox ? ComPanelType::OpenBoxRewardPanel : ComPanelType::VictoryPanel);
}

// --- Reload, skins ---

void Shooter::PlayGunLoad() {
    const Gun* own = _gun.Get();
    eng::Animator* gunAnimator = own ? own->_gunAnimator.Get() : nullptr;
    // Without an own gun or its animator there is neither reload animation nor sound.
    if (!gunAnimator) return;
    // Keeps the reload in step with a sped-up entrance; SetAniSpeed and Update set the gun's speed
    // back to 1.
    if (speedupAnimator) gunAnimator->SetSpeed(SpeedUp);
    gunAnimator->Play("reload");
    if (Gun* sceneGun = eng::FindObjectOfType<Gun>()) sceneGun->PlayReloadSound();
}

void Shooter::ChangeSkin() {
    SaveDataCom& save = SaveDataCom::Instance();
    if (save.HeroSkinDic.empty()) return;
    // HeroId is one above the table index, so HeroId 3 reads index 2. A stored value above 1 is
    // written back as 1: a 4 becomes 1 and gives the label "01". The saturating add keeps the
    // lowest int from overflowing.
    const int index = SaturatingAdd(save.HeroId, -1);
    int value = save.GetHeroSkin(index);
    if (value > 1) {
        save.HeroSkinDic[index] = 1;
        value = 1;
    }
    if (BodySkinCtrl* skin = _skin.Get()) skin->ChangeSkin("0" + std::to_string(value));
}

void Shooter::ChangeSkinForMessage(int, int skinid) {
    if (SaveDataCom::Instance().HeroSkinDic.empty()) return;
    const std::string label = skinid <= 0 ? "0" + std::to_string(skinid) : std::string("01");
    if (BodySkinCtrl* skin = _skin.Get()) skin->ChangeSkin(label);
}

// --- Small helpers ---

void Shooter::SetCanFire(bool on) const {
    GameManager* manager = LevelFurniture::ManagerIfAny(*this);
    if (!manager || (on && over)) return;
    manager->canFire = on;
}

void Shooter::SetGunAnimatorSpeed(float speed) {
    const Gun* own = _gun.Get();
    if (eng::Animator* animator = own ? own->_gunAnimator.Get() : nullptr) animator->SetSpeed(speed);
}

void Shooter::DisableSkinAnimator() {
    if (BodySkinCtrl* skin = _skin.Get()) skin->DisableAnimator();
}

void Shooter::PhysicsOff() {
    if (BodyPhysicsCtrl* rig = _physics.Get()) rig->DisableBodyPartsPhysics();
}

// The caller names the part by member pointer, so the null test of the rig is made in one place.
eng::GameObject* Shooter::Rig(eng::Handle<eng::GameObject> BodyPhysicsCtrl::*part) const {
    const BodyPhysicsCtrl* rig = _physics.Get();
    return rig ? (rig->*part).Get() : nullptr;
}

const eng::AnimationClip* Shooter::RandomClip(const ClipList& list, const char* listName) const {
    if (list.empty()) {
        // The list name is part of the key, so each empty list is reported once on its own.
        eng::Log::ErrorOnce(std::string("Shooter.noclip:") + listName, "Shooter: ", listName, " has no clip");
        return nullptr;
    }
    return list[eng::Random::Index(static_cast<int>(list.size()))].Get();
}

void Shooter::BuildOverride() {
    const eng::Animator* animator = ShooterAnimator.Get();
    const eng::AnimatorOverrideController* running = animator ? animator->runtimeController() : nullptr;
    // Slots are set on this member and reach the animator only through ApplyOverride. Without a
    // running controller the member stays as it was.
    if (running) animatorOverrideController = *running;
}

void Shooter::SetSlot(const std::string& key, const ClipList& list, const char* listName) {
    // When no clip can be drawn, the slot keeps what it had.
    if (const eng::AnimationClip* clip = RandomClip(list, listName)) animatorOverrideController.Set(key, clip);
}

void Shooter::ApplyOverride() {
    eng::Animator* animator = ShooterAnimator.Get();
    if (!animator || !animatorOverrideController) return;
    // The new controller begins at its entry state, so a caller that wants another state must call
    // Play after this, not before.
    animator->SetController(animatorOverrideController);
    for (const auto& [name, value] : m_bools) animator->SetBool(name, value);
}

void Shooter::Play(const std::string& state) {
    if (eng::Animator* animator = ShooterAnimator.Get()) animator->Play(state);
}

void Shooter::SetBool(const std::string& name, bool value) {
    // Stored even when there is no animator yet, so that a later ApplyOverride can set it.
    m_bools[name] = value;
    if (eng::Animator* animator = ShooterAnimator.Get()) animator->SetBool(name, value);
}
