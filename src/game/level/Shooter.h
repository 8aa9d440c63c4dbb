#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimatorOverrideController.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "game/level/LevelHero.h"

class BodyPhysicsCtrl;
class BodySkinCtrl;
class Gun;

namespace eng {
class AnimationClip;
class Animator;
class GameObject;
class LineRenderer;
} // namespace eng

// The hero: one component on the hero's rig, whose object is tagged "Player". In a level it
// populates the scene (enemies, hostages, pickups), puts the chosen gun in the hero's hands, keeps
// fire blocked until the entrance has played, swaps in the temporary guns and gives the own gun
// back, and runs the level's end sequence once. In "Boss" it also places the boss; on the menu and
// the chapter screens it only shows the hero.
class Shooter : public eng::Component, public LevelHero {
public:
    // --- Set in the hero template ---
    // The rig's look and body.
    eng::Handle<BodySkinCtrl> _skin;
    eng::Handle<BodyPhysicsCtrl> _physics;
    // The aim cursor.
    eng::Handle<eng::GameObject> _cursor;
    // The straight aim line and the grenade's arc.
    eng::Handle<eng::LineRenderer> _shootLine;
    eng::Handle<eng::LineRenderer> _shootLineForGrenade;
    eng::Handle<eng::Animator> ShooterAnimator;
    // Clips; a random one is drawn uniformly from a list.
    using ClipList = std::vector<eng::AssetRef<eng::AnimationClip>>;
    ClipList IdleClipList;
    ClipList BeginClipList;
    ClipList SuccessClipList;
    ClipList FailClipList;
    ClipList GatlinClipList;
    ClipList RocketClipList;
    ClipList NormalClipList;

    // --- Run time ---
    // The own gun, the gatling and the grenade held, and the templates they came from.
    eng::Handle<Gun> _gun;
    eng::Handle<Gun> _gun3;
    eng::Handle<Gun> _gun4;
    const eng::GameObject* gunObj = nullptr;
    const eng::GameObject* gunObj3 = nullptr;
    const eng::GameObject* gunObj4 = nullptr;
    // The gun whose grip the right hand follows.
    eng::Handle<Gun> _GunRightHand;
    // The entrance, the rocket raise and the gatling raise have ended.
    bool isBeginFinish = false;
    bool isRocket = false;
    bool isGatling = false;
    // The end sequence has run.
    bool over = false;
    // The hit flash runs.
    bool isShanShuo = false;
    // The player touched the screen while fire was blocked: the entrance plays faster.
    bool speedupAnimator = false;
    // The right hand follows the gun's grip.
    bool rightHandFollwo = false;
    // A preview hero (the model stages).
    bool isCapsuleShow = false;
    // The hero animator's controller with the clips drawn for this hero in its slots.
    eng::AnimatorOverrideController animatorOverrideController;
    // "Boss"'s spawn points, and the markers found when the hero was created.
    eng::Handle<eng::GameObject> BossLeft;
    eng::Handle<eng::GameObject> BossRight;
    std::vector<eng::Handle<eng::GameObject>> RewardPosArray;
    std::vector<eng::Handle<eng::GameObject>> EnemyPosArray;
    std::vector<eng::Handle<eng::GameObject>> HostagePosArray;

    // The end sequence; runs once per hero, whatever is asked after (true: won).
    void PlayEndAni(bool isVectory) override;
    // Temporary guns: the grenade, the gatling, and the own gun given back.
    void ShouLei() override;
    void Gatling() override;
    void BuQiang() override;
    // Hands on the animation (true) or on the gun through inverse kinematics (false).
    void SetCCD(bool isShow);
    void SetCCD2(bool isShow);
    // The own gun's reload animation and the gun's reload sound (an animation event).
    void PlayGunLoad();
    // The hit flash, and its release.
    void PlayShanShuo();
    void DisAnimator();
    // Ends the entrance's speed-up.
    void SetAniSpeed();
    // The stored hero skin; a preview's skin; the menu's gun change.
    void ChangeSkin();
    void ChangeSkinForMessage(int id, int skinid);
    void ChangeGunInMainScene(int ChangeGunId);
    // Puts a random pickup on reward position `index`.
    void CreatBox(int index);

    // Sets the level's fire permission (when the level has a manager); after the end sequence it
    // is never opened again.
    void SetCanFire(bool on) const;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void PopulateLevel();
    void PlaceBoss();
    void TakeBackGatling(bool inMain);
    // Instantiates gun template `original` on the gun mount; null when it cannot.
    Gun* MountGun(const eng::GameObject& original);
    // Loads and mounts the own gun `gunId`; null when its template or mount is missing.
    Gun* MountOwnGun(int gunId);
    // Hands `gun` the mount and the aim target, puts the cursor on that target and gives the gun
    // `line` as its aim line.
    void ArmGun(Gun* gun, eng::LineRenderer* line);
    void HideGun(const eng::Handle<Gun>& gun);
    void SetGunAnimatorSpeed(float speed);
    void DisableSkinAnimator();
    void PhysicsOff();
    // An object of the rig (the gun mount, a hand target, an animated hand), or null.
    eng::GameObject* Rig(eng::Handle<eng::GameObject> BodyPhysicsCtrl::*part) const;
    // A clip drawn from `list`; null (logged) for an empty list or a clip that does not load.
    const eng::AnimationClip* RandomClip(const ClipList& list, const char* listName) const;
    // Builds the override controller from the animator's own.
    void BuildOverride();
    // Puts a clip drawn from `list` in slot `key` of the override controller.
    void SetSlot(const std::string& key, const ClipList& list, const char* listName);
    // The override controller replaces the animator's controller, from its entry state.
    void ApplyOverride();
    void Play(const std::string& state);
    void SetBool(const std::string& name, bool value);

    // The hero's own animator parameters: a replaced controller starts from its defaults, and
    // these are set on it again.
    std::map<std::string, bool> m_bools;

    eng::Routine DelayShowFailPanel();
    eng::Routine ShowVictory();
};
