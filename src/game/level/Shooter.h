#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/level/PlayHooks.h"

class Gun;

namespace eng {
class GameObject;
}

// The hero: one component on the hero's rig, whose object is tagged "Player". In a level it
// populates the scene (enemies, hostages, pickups), puts the chosen gun in the hero's hands, keeps
// fire blocked until the entrance has played, swaps in the temporary guns and gives the own gun
// back, and runs the level's end sequence once. In "Boss" it also places the boss; on the menu and
// the chapter screens it only shows the hero.
class Shooter : public eng::Component {
public:
    // --- Set in the hero template ---
    // Objects carrying the rig's `BodySkinCtrl` and `BodyPhysicsCtrl`.
    eng::Handle<eng::GameObject> _skin;
    eng::Handle<eng::GameObject> _physics;
    // The aim cursor.
    eng::Handle<eng::GameObject> _cursor;
    // Line renderers' objects: the straight aim line and the grenade's arc.
    eng::Handle<eng::GameObject> _shootLine;
    eng::Handle<eng::GameObject> _shootLineForGrenade;
    // The object carrying the hero's animator.
    eng::Handle<eng::GameObject> ShooterAnimator;
    // Clips by resource path; a random one is drawn uniformly from a list.
    std::vector<std::string> IdleClipList;
    std::vector<std::string> BeginClipList;
    std::vector<std::string> SuccessClipList;
    std::vector<std::string> FailClipList;
    std::vector<std::string> GatlinClipList;
    std::vector<std::string> RocketClipList;
    std::vector<std::string> NormalClipList;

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
    // The clips put in the hero animator's slots, by base clip name.
    PlayHooks::ClipSlots animatorOverrideController;
    // "Boss"'s spawn points, and the markers found when the hero was created.
    eng::Handle<eng::GameObject> BossLeft;
    eng::Handle<eng::GameObject> BossRight;
    std::vector<eng::Handle<eng::GameObject>> RewardPosArray;
    std::vector<eng::Handle<eng::GameObject>> EnemyPosArray;
    std::vector<eng::Handle<eng::GameObject>> HostagePosArray;

    // The end sequence; runs once per hero, whatever is asked after (true: won).
    void PlayEndAni(bool isVectory);
    // Temporary guns: the grenade, the gatling, and the own gun given back.
    void ShouLei();
    void Gatling();
    void BuQiang();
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
    void ArmGun(Gun* gun, eng::GameObject* line);
    void HideGun(const eng::Handle<Gun>& gun);
    void SetGunAnimatorSpeed(float speed);
    void DisableSkinAnimator();
    void PhysicsOff();
    eng::GameObject* RigPart(PlayHooks::RigPart part) const;
    std::optional<std::string> RandomClip(const std::vector<std::string>& list, const char* listName) const;
    // Draws a clip into a slot of the running override, at once.
    void SetClipSlot(const std::string& key, const std::vector<std::string>& list, const char* listName);
    void ApplyOverride();
    void Play(const std::string& state);
    void SetBool(const std::string& name, bool value);

    eng::Routine DelayShowFailPanel();
    eng::Routine ShowVictory();
};
