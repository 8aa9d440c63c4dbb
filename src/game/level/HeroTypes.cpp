/*
 * Binds the names used in content to the C++ components of the hero, the gun and the level set-up,
 * through the process-wide type registry. One function does it in a single pass, with a check at
 * the top that turns repeated calls into no-ops.
 */
#include "game/level/HeroTypes.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SpriteResolver.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/level/BodyPhysicsCtrl.h"
#include "game/level/BodySkinCtrl.h"
#include "game/level/CameraFOVFix.h"
#include "game/level/CreatShooter.h"
#include "game/level/GameManager.h"
#include "game/level/Gun.h"
#include "game/level/PlayReloadAni.h"
#include "game/level/Shooter.h"
#include "game/level/TerrainManager.h"

void RegisterHeroTypes() {
    auto& r = eng::TypeRegistry::Global();
    // GameManager stands for the whole set: it is registered first, so finding it means an earlier
    // call has been here. The string must stay identical to the one registered below, prefix
    // included, or a second call would register everything again.
    if (r.Find("gameplay.GameManager")) return;
    using gameplay::GameManager;
    r.Register<GameManager>("gameplay.GameManager")
        .Field("_bulletPrefab", &GameManager::_bulletPrefab)
        .Field("_rocketBulletPrefab", &GameManager::_rocketBulletPrefab)
        .Field("_shotgunBulletPrefab1", &GameManager::_shotgunBulletPrefab1)
        .Field("_shotgunBulletPrefab2", &GameManager::_shotgunBulletPrefab2)
        .Field("_rifleBulletPrefab", &GameManager::_rifleBulletPrefab)
        .Field("_gatlinBulletPrefab", &GameManager::_gatlinBulletPrefab)
        .Field("_bulletHitTriggerPrefab", &GameManager::_bulletHitTriggerPrefab)
        .Field("ExplosionWoker", &GameManager::ExplosionWoker)
        .Field("canFire", &GameManager::canFire);
    // Only the members that Gun.h lists as set in the gun template are bound. The cursor, gun
    // mount and aim line come from the hero at run time, so content cannot fill them through this
    // table.
    r.Register<Gun>("Gun")
        .Field("_startPoint", &Gun::_startPoint)
        .Field("R_hand", &Gun::R_hand)
        .Field("_sprite", &Gun::_sprite)
        .Field("HandRightSprite", &Gun::HandRightSprite)
        .Field("RotateSprite", &Gun::RotateSprite)
        .Field("FireEffect", &Gun::FireEffect)
        .Field("FireSound", &Gun::FireSound)
        .Field("ReloadSound", &Gun::ReloadSound);
    r.Register<Shooter>("Shooter")
        .Field("_skin", &Shooter::_skin)
        .Field("_physics", &Shooter::_physics)
        .Field("_cursor", &Shooter::_cursor)
        .Field("_shootLine", &Shooter::_shootLine)
        .Field("_shootLineForGrenade", &Shooter::_shootLineForGrenade)
        .Field("ShooterAnimator", &Shooter::ShooterAnimator)
        .Field("IdleClipList", &Shooter::IdleClipList)
        .Field("BeginClipList", &Shooter::BeginClipList)
        .Field("SuccessClipList", &Shooter::SuccessClipList)
        .Field("FailClipList", &Shooter::FailClipList)
        .Field("GatlinClipList", &Shooter::GatlinClipList)
        .Field("RocketClipList", &Shooter::RocketClipList)
        .Field("NormalClipList", &Shooter::NormalClipList);
    // PlayerPos is the one bound field here; the three types after it are registered by name
    // alone.
    r.Register<CreatShooter>("CreatShooter").Field("PlayerPos", &CreatShooter::PlayerPos);
    r.Register<PlayReloadAni>("PlayReloadAni");
    r.Register<TerrainManager>("TerrainManager");
    r.Register<CameraFOVFix>("CameraFOVFix");
}
