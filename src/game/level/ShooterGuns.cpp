// The hero's gun swaps: the grenade and the gatling of the level's videos, the own gun given back,
// the menu's gun change, and mounting a gun in the hero's hands.
#include "game/level/Shooter.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/render/LineRenderer.h"
#include "game/foundation/ContentIds.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/Live.h"
#include "game/foundation/SaveDataCom.h"
#include "game/level/BodyPhysicsCtrl.h"
#include "game/level/BodySkinCtrl.h"
#include "game/level/GameManager.h"
#include "game/level/Gun.h"
#include "game/level/LevelFurniture.h"
#include "game/level/LevelTemplates.h"
#include "game/level/UIManager.h"

using gameplay::GameManager;
namespace lc = LevelContract;

namespace {
constexpr int GunGatling = ContentIds::GatlingGunId;
constexpr int GunGrenade = ContentIds::GrenadeGunId;

std::string SceneName() { return eng::Engine::Current().Scenes().ActiveSceneName(); }
} // namespace

// Clears the gatling out of the stored record. LastGunId is corrected first, so the gatling cannot
// be copied back from it. With the gatling as CurrentGunId and 3 as LastGunId the record ends at
// 3; if both are the gatling it ends at 1. The shared id is tested too, for a record that already
// names another gun.
void Shooter::TakeBackGatling(bool inMain) {
    SaveDataCom& save = SaveDataCom::Instance();
    GameManager2* shared = GameManager2::Instance();
    const int before = save.CurrentGunId;
    if (save.LastGunId == GunGatling) save.LastGunId = 1;
    if (save.CurrentGunId == GunGatling)
        save.CurrentGunId = save.LastGunId;
    else if (shared && shared->CurrentGunId == GunGatling)
        save.CurrentGunId = save.LastGunId;
    // The menu's gun list starts from the selection: it follows the stored gun.
    if (inMain && shared && save.CurrentGunId != before) shared->SelectGunId = save.CurrentGunId;
}

void Shooter::ShouLei() {
    // Only the shared id changes; the record's CurrentGunId stays as it was, unlike in Gatling.
    if (GameManager2* shared = GameManager2::Instance()) shared->CurrentGunId = GunGrenade;
    HideGun(_gun);
    HideGun(_gun3);
    gunObj4 = LoadTemplateOrLog("Prefabs/Gun/Gun_" + std::to_string(GunGrenade), "grenade");
    if (!gunObj4) return;
    Gun* grenade = MountGun(*gunObj4);
    _gun4 = grenade;
    PhysicsOff();
    // The grenade gets the arc as its aim line, where the other guns get the straight one.
    ArmGun(grenade, _shootLineForGrenade.Get());
}

void Shooter::Gatling() {
    // Lets Update handle the end of this raise even if a gatling was raised before.
    isGatling = false;
    SaveDataCom& save = SaveDataCom::Instance();
    GameManager2* shared = GameManager2::Instance();
    const int inHand = shared ? shared->CurrentGunId : save.CurrentGunId;
    // The gun to give back is never the gatling itself.
    if (inHand != GunGatling) save.LastGunId = inHand;
    if (shared) shared->CurrentGunId = GunGatling;
    // The record changes as well, which is why Start calls TakeBackGatling outside the boss scene.
    save.CurrentGunId = GunGatling;
    HideGun(_gun);
    HideGun(_gun4);
    gunObj3 = LoadTemplateOrLog("Prefabs/Gun/Item_Gatling", "gatling");
    if (gunObj3) {
        Gun* gatling = MountGun(*gunObj3);
        _gun3 = gatling;
        PhysicsOff();
        ArmGun(gatling, _shootLine.Get());
        if (eng::GameObject* c = _cursor.Get()) c->SetActive(false);
    }
    // Fire waits for the raise to play.
    SetCanFire(false);
    SetCCD(true);
    if (BodySkinCtrl* skin = _skin.Get()) skin->AbleAnimator();
    SetSlot("Hero_gatling", GatlinClipList, "GatlinClipList");
    // Has to come before Play, because the replaced controller starts again from its entry state.
    ApplyOverride();
    Play("gatling");
}

void Shooter::BuQiang() {
    // The buttons stay hidden until Update sees the new entrance played through.
    if (UIManager* hud = LevelFurniture::HudIfAny(*this)) hud->ShowAdBtn(false);
    SaveDataCom& save = SaveDataCom::Instance();
    GameManager2* shared = GameManager2::Instance();
    // Settled before GunIdInHand is asked for the gun to mount. If either id is the gatling,
    // LastGunId returns; after a grenade alone it is StartGunId, so a level begun with gun 2 gets
    // gun 2 back.
    if (shared)
        shared->CurrentGunId = shared->CurrentGunId == GunGatling || save.CurrentGunId == GunGatling ? save.LastGunId
                                                                                               : shared->StartGunId;
    // Makes Update wait for the entrance again and open fire at its end.
    isBeginFinish = false;
    SetCanFire(false);
    // The rocket's raise plays again after the entrance and must open fire again.
    isRocket = false;
    HideGun(_gun4);
    HideGun(_gun3);
    // The hidden own gun is destroyed before its replacement is mounted, so the two never share
    // the mount.
    if (Gun* old = _gun.Get()) eng::DestroyAtOnce(&old->gameObject());
    Gun* gun = MountOwnGun(GameManager::GunIdInHand());
    _gun = gun;
    _GunRightHand = gun;
    const std::string scene = SceneName();
    if (scene != lc::SceneMain && scene != lc::SceneNewChapteb)
        rightHandFollwo = Rig(&BodyPhysicsCtrl::_limb_hand_R_Target) && gun && gun->R_hand;
    PhysicsOff();
    ArmGun(gun, _shootLine.Get());
    if (eng::GameObject* c = _cursor.Get()) c->SetActive(false);
    // Takes the second clip by position instead of drawing one. If it is missing, the slot keeps
    // the clip it has.
    if (BeginClipList.size() >= 2 && BeginClipList[1].Get())
        animatorOverrideController.Set("Hero_begin", BeginClipList[1].Get());
    else
        eng::Log::ErrorOnce("Shooter.begin2", "Shooter: BeginClipList needs a second clip for the gun given back");
    // Starting the controller over is what plays the entrance again.
    ApplyOverride();
    SetCCD(true);
}

// Swaps the gun and stores the choice at once. The new gun gets its skin but is not armed, so it
// has no cursor or aim line from here.
void Shooter::ChangeGunInMainScene(int ChangeGunId) {
    if (Gun* old = _gun.Get()) eng::DestroyAtOnce(&old->gameObject());
    SaveDataCom::Instance().CurrentGunId = ChangeGunId;
    Gun* gun = MountOwnGun(ChangeGunId);
    if (gun) gun->ChangeSkin();
    _gun = gun;
    _GunRightHand = gun;
}

Gun* Shooter::MountOwnGun(int gunId) {
    gunObj = LoadTemplateOrLog("Prefabs/Gun/" + GameManager2::GetGunPrefabName(gunId), "gun");
    return gunObj ? MountGun(*gunObj) : nullptr;
}

// Puts a copy of the template on the rig's mount with position and rotation at zero. A copy
// without a Gun component stays on the mount, is logged once per template name, and gives null.
Gun* Shooter::MountGun(const eng::GameObject& original) {
    eng::GameObject* mount = Rig(&BodyPhysicsCtrl::_gun);
    if (!mount) {
        eng::Log::ErrorOnce("Shooter.nomount", "Shooter: the rig has no gun mount");
        return nullptr;
    }
    // Inactive at first, so the copy is already in place when it is switched on.
    eng::GameObject* copy = eng::Instantiate(original, mount, {.inactive = true});
    if (!copy) return nullptr;
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->transform().SetLocalEulerAngles({0, 0, 0});
    copy->SetActive(true);
    Gun* gun = copy->GetComponent<Gun>();
    if (!gun) eng::Log::ErrorOnce("Shooter.nogun:" + original.name(), "Shooter: '", original.name(), "' has no Gun");
    return gun;
}

void Shooter::ArmGun(Gun* gun, eng::LineRenderer* line) {
    // Lets callers pass on the result of a failed mount without testing it.
    if (!gun) return;
    eng::GameObject* target = Rig(&BodyPhysicsCtrl::_limb_hand_L_Target);
    gun->SetGunHand(Rig(&BodyPhysicsCtrl::_gun));
    gun->SetCursor(target);
    if (eng::GameObject* c = _cursor.Get(); c && target) {
        // The cursor becomes a child of the left hand's target at offset zero, so it moves with
        // the point the gun aims at.
        c->SetParent(target, false);
        c->transform().SetLocalPosition({0, 0, 0});
    }
    if (line) gun->SetLaserLine(*line);
}

void Shooter::HideGun(const eng::Handle<Gun>& gun) {
    if (Gun* g = gun.Get()) g->gameObject().SetActive(false);
}
