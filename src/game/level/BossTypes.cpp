/*
 * Tells the type registry about the boss and the three screens around its fight, pairing each
 * content key with the member it fills. The strings are what content is matched by, so a key has
 * to stay the same even if the C++ member is renamed. Members without a `Field` line keep their
 * C++ defaults until code sets them.
 */
#include "game/level/BossTypes.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/BodyPhysicsCtrl.h"
#include "game/level/BodySkinCtrl.h"
#include "game/level/Boss.h"
#include "game/level/BossEscapedPanel.h"
#include "game/level/BossNoBulletPanel.h"
#include "game/level/BossStartPanel.h"

void RegisterBossTypes() {
    auto& r = eng::TypeRegistry::Global();
    // "Boss" stands for the whole group: once it is found, the three panels are taken as
    // registered too. It must therefore not be registered separately elsewhere, or this returns
    // before adding them.
    if (r.Find("Boss")) return;
    r.Register<Boss>("Boss")
        .Field("state", &Boss::state)
        .Field("_skin", &Boss::_skin)
        .Field("_physics", &Boss::_physics)
        .Field("TwinkleList", &Boss::TwinkleList)
        .Field("black", &Boss::black)
        .Field("normal", &Boss::normal)
        .Field("EnemyAnimator", &Boss::EnemyAnimator)
        .Field("AttackClipList", &Boss::AttackClipList)
        .Field("WalkClipList", &Boss::WalkClipList)
        .Field("posIndex", &Boss::posIndex)
        .Field("moveTime", &Boss::moveTime)
        .Field("intervalTime", &Boss::intervalTime)
        .Field("attackTime", &Boss::attackTime);
    // `video` has no key because it is the button's running state, not something a scene sets.
    r.Register<BossStartPanel>("BossStartPanel")
        .Field("btn_Ad", &BossStartPanel::btn_Ad)
        .Field("btn_Enter", &BossStartPanel::btn_Enter)
        .Field("BossPos", &BossStartPanel::BossPos)
        .Field("BossParent", &BossStartPanel::BossParent)
        .Field("BackGround", &BossStartPanel::BackGround)
        .Field("DesText", &BossStartPanel::DesText);
    // `isClickBtn` and `video` are left out: the first is cleared at each opening, the second
    // belongs to the running screen.
    r.Register<BossNoBulletPanel>("BossNoBulletPanel")
        .Field("TopCoinText", &BossNoBulletPanel::TopCoinText)
        .Field("TopDiamondText", &BossNoBulletPanel::TopDiamondText)
        .Field("btn_Close", &BossNoBulletPanel::btn_Close)
        .Field("btn_Use", &BossNoBulletPanel::btn_Use)
        .Field("btn_Gatling", &BossNoBulletPanel::btn_Gatling);
    // Only the guard `isClickBtn` is left out here. A field added to the panel needs its own line
    // in this chain before a scene can set it.
    r.Register<BossEscapedPanel>("BossEscapedPanel")
        .Field("btn_Close", &BossEscapedPanel::btn_Close)
        .Field("btn_Keep", &BossEscapedPanel::btn_Keep)
        .Field("btn_AddCoin", &BossEscapedPanel::btn_AddCoin)
        .Field("btn_AddDiamond", &BossEscapedPanel::btn_AddDiamond)
        .Field("TopCoinText", &BossEscapedPanel::TopCoinText)
        .Field("TopDiamondText", &BossEscapedPanel::TopDiamondText)
        .Field("Icon", &BossEscapedPanel::Icon)
        .Field("CollectFill", &BossEscapedPanel::CollectFill)
        .Field("CurrentCollectText", &BossEscapedPanel::CurrentCollectText)
        .Field("TotalCollectText", &BossEscapedPanel::TotalCollectText)
        .Field("Name", &BossEscapedPanel::Name)
        .Field("BoxImage", &BossEscapedPanel::BoxImage)
        .Field("BoxCount", &BossEscapedPanel::BoxCount)
        .Field("RewardCount", &BossEscapedPanel::RewardCount)
        .Field("BoxList", &BossEscapedPanel::BoxList)
        .Field("DesText", &BossEscapedPanel::DesText);
}
