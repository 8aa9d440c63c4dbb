#pragma once
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "game/level/BossTarget.h"

#include <utility>
#include <vector>

namespace eng {
class AnimationClip;
class Animator;
class AudioSource;
class Collider2D;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}
class BodyPhysicsCtrl;
class BodySkinCtrl;
class Shooter;

// The chapter's boss. In "Boss" it walks in from its side, patrols between the stops and the edges,
// sometimes attacks (the hero flashes and may not fire), takes hits until the stored hit points
// are gone and then falls as a ragdoll; when the fight's time runs out, or the player gives up, it
// runs off to the right. On the chapter and boss intros it is only a picture. The HUD keeps its
// hit points; the boss asks it to count each hit.
class Boss : public eng::Component, public BossTarget {
public:
    enum class BossState { Idle = 0, Dead = 1, Walk = 2, Attack = 3, OnHit = 4, ShanShuo = 5 };

    BossState state = BossState::Idle;
    // The rig; when the template leaves them unset, the first of each in the hierarchy.
    eng::Handle<BodySkinCtrl> _skin;
    eng::Handle<BodyPhysicsCtrl> _physics;
    // Every rigid body of the hierarchy and the boss's own trigger (the bullets' hit zone),
    // collected when it starts.
    std::vector<eng::Handle<eng::Rigidbody2D>> _bodyPartTrans;
    eng::Handle<eng::Collider2D> _triggerCollider;
    // The pictures that flash on a hit, and the two colours of the flash.
    std::vector<eng::Handle<eng::SpriteRenderer>> TwinkleList;
    eng::Color black{0.44f, 0.44f, 0.44f, 1};
    eng::Color normal{1, 1, 1, 1};
    bool isTwinkel = false;
    // The animator (the first of the hierarchy when unset), the override made from it at start,
    // and the clips the first idle chooses from for the attack and the walk.
    eng::Handle<eng::Animator> EnemyAnimator;
    eng::AnimatorOverrideController animatorOverrideController;
    std::vector<eng::AssetRef<eng::AnimationClip>> AttackClipList;
    std::vector<eng::AssetRef<eng::AnimationClip>> WalkClipList;
    // The route the hero gives it: own stop, other stop, and near edge, own stop, far edge, other
    // stop, near edge.
    eng::Handle<eng::GameObject> target;
    eng::Handle<eng::GameObject> target2;
    std::vector<eng::Handle<eng::GameObject>> MovePosList;
    eng::Handle<eng::GameObject> RightEscapeTarget;
    eng::Handle<eng::GameObject> LeftEscapeTarget;

    int posIndex = 1;
    // From the spawn to the own stop; walking covers it in `moveTime` seconds.
    float distance = 0;
    float moveTime = 2;
    float cdTime = 0;
    float intervalTime = 0.5f;
    float attackTime = 1;
    bool nextstep = false;
    int nextindex = 0;
    bool move = false;
    bool isstart = false;
    bool playsound = false;
    bool isEscape = false;
    bool isShowBack = false;
    bool playsuccess = false;

    // BossTarget.
    void OnHit(eng::Vec3 pos, bool isRocket) override;
    void BossEscape() override;
    void SetRoute(std::vector<eng::Transform*> movePosList, eng::Transform* target, eng::Transform* target2) override;

    // Plays the animator state of `state`.
    void CheckState();
    // The hit flash; the second half comes 0.1 s after the first.
    void PlayTwinkle();
    void PlayTwinkle2();

    // True in the intros, where the boss is a picture.
    bool IsPicture() const { return picture; }
    // The cool-down after an attack is running.
    bool CoolingDown() const { return cooling; }

private:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    eng::Routine HitRoutine();
    eng::Routine SetCdTime();
    eng::Routine PlayBgSound();
    void ChangeState(BossState s);
    void Die();
    void Decide(const eng::GameObject& at);
    void MoveTo(eng::Vec3 to, float speed);
    void TakeSkinApartFromHero();
    Shooter* Hero() const;
    eng::AudioSource* OwnSource();

    bool picture = false;
    bool cooling = false;
    bool clipsChosen = false;
    eng::Handle<eng::AudioSource> source;
};

template <> struct eng::EnumNames<Boss::BossState> {
    static constexpr bool defined = true;
    static constexpr std::pair<Boss::BossState, const char*> names[] = {
        {Boss::BossState::Idle, "Idle"},     {Boss::BossState::Dead, "Dead"},   {Boss::BossState::Walk, "Walk"},
        {Boss::BossState::Attack, "Attack"}, {Boss::BossState::OnHit, "OnHit"}, {Boss::BossState::ShanShuo, "ShanShuo"}};
};
