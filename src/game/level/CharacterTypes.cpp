/*
 * Enters the level's character components in the global type registry, each under its class name
 * with the fields that content can set. Members that only hold running state are left out, such as
 * a bullet's age or its last contact. The whole set goes in together on the first call, and the
 * bullet's entry serves as the mark that this has happened.
 */
#include "game/level/CharacterTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/BodyPhysicsCtrl.h"
#include "game/level/BodySkinCtrl.h"
#include "game/level/Bullet.h"
#include "game/level/BulletHitTrigger.h"
#include "game/level/CheckPanel.h"
#include "game/level/Enemy.h"
#include "game/level/LevelWords.h"

void RegisterCharacterTypes() {
    auto& r = eng::TypeRegistry::Global();
    // One lookup guards the whole function, so a type added below is covered as long as Bullet is
    // registered here too.
    if (r.Find("Bullet")) return;
    // The lifetime and speed set here hold only until the bullet's first start, when the gun's
    // values replace them.
    r.Register<Bullet>("Bullet")
        .Field("_deactivateTime", &Bullet::_deactivateTime)
        .Field("bulletPower", &Bullet::bulletPower)
        .Field("_Grenade", &Bullet::_Grenade)
        .Field("_effectBloomPrefab", &Bullet::_effectBloomPrefab)
        .Field("BulletEffectScale", &Bullet::BulletEffectScale)
        .Field("BulletEffectScale2", &Bullet::BulletEffectScale2);
    r.Register<BulletHitTrigger>("BulletHitTrigger");
    // Enemy::Start sets state to Idle, so another value from content does not last beyond it. The
    // skin, the physics and the animator may stay unset, since Start then looks for them among the
    // children.
    r.Register<Enemy>("Enemy")
        .Field("state", &Enemy::state)
        .Field("dy", &Enemy::dy)
        .Field("ishostage", &Enemy::ishostage)
        .Field("_skin", &Enemy::_skin)
        .Field("_physics", &Enemy::_physics)
        .Field("_effectBloodPrefab", &Enemy::_effectBloodPrefab)
        .Field("_effectBloodPrefab02", &Enemy::_effectBloodPrefab02)
        .Field("_effectBloodFlowing", &Enemy::_effectBloodFlowing)
        .Field("BloodPos", &Enemy::BloodPos)
        .Field("PassiveClipList", &Enemy::PassiveClipList)
        .Field("NormalClipList", &Enemy::NormalClipList)
        .Field("IdleClipList", &Enemy::IdleClipList)
        .Field("VictoryClipList", &Enemy::VictoryClipList)
        .Field("DeadClipList", &Enemy::DeadClipList)
        .Field("FallDownClipList", &Enemy::FallDownClipList)
        .Field("EnemyAnimator", &Enemy::EnemyAnimator)
        .Field("HeadTop", &Enemy::HeadTop)
        .Field("SpritePos", &Enemy::SpritePos);
    // Has no content fields: its two flags describe a fall in progress, one set by the character
    // and one by the contact.
    r.Register<CheckPanel>("CheckPanel");
    r.Register<BodySkinCtrl>("BodySkinCtrl");
    r.Register<BodyPhysicsCtrl>("BodyPhysicsCtrl")
        .Field("_body", &BodyPhysicsCtrl::_body)
        .Field("_head", &BodyPhysicsCtrl::_head)
        .Field("_head1", &BodyPhysicsCtrl::_head1)
        .Field("_bigArmL", &BodyPhysicsCtrl::_bigArmL)
        .Field("_bigArmR", &BodyPhysicsCtrl::_bigArmR)
        .Field("_smallArmL", &BodyPhysicsCtrl::_smallArmL)
        .Field("_smallArmR", &BodyPhysicsCtrl::_smallArmR)
        .Field("_bigLegL", &BodyPhysicsCtrl::_bigLegL)
        .Field("_bigLegR", &BodyPhysicsCtrl::_bigLegR)
        .Field("_smallLegL", &BodyPhysicsCtrl::_smallLegL)
        .Field("_smallLegR", &BodyPhysicsCtrl::_smallLegR)
        .Field("_gun", &BodyPhysicsCtrl::_gun)
        .Field("_body2", &BodyPhysicsCtrl::_body2)
        .Field("_limb_hand_L_Target", &BodyPhysicsCtrl::_limb_hand_L_Target)
        .Field("_limb_hand_R_Target", &BodyPhysicsCtrl::_limb_hand_R_Target)
        .Field("_Ani_hand_L", &BodyPhysicsCtrl::_Ani_hand_L)
        .Field("_Ani_hand_R", &BodyPhysicsCtrl::_Ani_hand_R);
    // These are the kill words; a dying character asks for one by the name of its way of dying.
    r.Register<LevelWords>("LevelWords")
        .Field("NiceHit", &LevelWords::NiceHit)
        .Field("NiceShot", &LevelWords::NiceShot)
        .Field("HeadShot", &LevelWords::HeadShot)
        .Field("Good", &LevelWords::Good)
        .Field("FreeFall", &LevelWords::FreeFall)
        .Field("AchillesHeel", &LevelWords::AchillesHeel)
        .Field("CrushDown", &LevelWords::CrushDown)
        .Field("AcidPool", &LevelWords::AcidPool)
        .Field("BoomHit", &LevelWords::BoomHit)
        .Field("Spicy", &LevelWords::Spicy);
}
