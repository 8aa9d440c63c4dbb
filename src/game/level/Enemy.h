#pragma once
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"

#include <utility>
#include <vector>

namespace eng {
class AnimationClip;
class Animator;
class Collider2D;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}
class BodyPhysicsCtrl;
class BodySkinCtrl;
class CheckPanel;

// Every character of a level other than the hero: an enemy to kill or, with `ishostage`, a hostage
// to spare. It idles and fidgets, is scared by the aim, falls when the ground goes, cheers at the
// level's end and dies from one hit of anything: a bullet, a blast, a prop, acid or a fall of 5
// units. Each enemy's death lowers `GameManager2.EnemyCount` and wins the level at zero; a
// hostage's death loses it at once. The dead body becomes a ragdoll and a kill word rises over it.
class Enemy : public eng::Component {
public:
    enum class EnemyState { Idle = 0, FallDown = 1, OnHit = 2, Dead = 3, Normal = 4, Victory = 5, Passive = 6 };
    // How the character died; it picks the kill word.
    enum class DieType {
        NiceHit = 0,
        NiceShot = 1,
        HeadShot = 2,
        Good = 3,
        FreeFall = 4,
        AchillesHeel = 5,
        CrushDown = 6,
        AcidPool = 7,
        BoomHit = 8,
        Spicy = 9,
    };
    // The die type's name, which is also the name of its kill word; null outside the ten.
    static const char* DieTypeName(DieType type);

    EnemyState state = EnemyState::Idle;
    DieType dy = DieType::NiceHit;
    bool ishostage = false;
    // The character's rig; when the template leaves them unset, the first of each in its hierarchy.
    eng::Handle<BodySkinCtrl> _skin;
    eng::Handle<BodyPhysicsCtrl> _physics;
    // Every rigid body of the hierarchy and the capsule trigger bullets pass through, collected at start.
    std::vector<eng::Handle<eng::Rigidbody2D>> _bodyPartTrans;
    eng::Handle<eng::Collider2D> _triggerCollider;
    // Blood for handgun and rifle hits, for shotgun hits, and flowing blood.
    eng::AssetRef<eng::GameObject> _effectBloodPrefab;
    eng::AssetRef<eng::GameObject> _effectBloodPrefab02;
    eng::AssetRef<eng::GameObject> _effectBloodFlowing;
    // The spots of the flowing blood of a blast, and the effects made there (one slot per spot).
    std::vector<eng::Handle<eng::GameObject>> BloodPos;
    std::vector<eng::Handle<eng::GameObject>> BloodList;
    // The character's animator (when the template leaves it unset, the first of its hierarchy) and
    // the override controller built from it at start, which the first idle fills with clips.
    eng::Handle<eng::Animator> EnemyAnimator;
    eng::AnimatorOverrideController animatorOverrideController;
    std::vector<eng::AssetRef<eng::AnimationClip>> PassiveClipList;
    std::vector<eng::AssetRef<eng::AnimationClip>> NormalClipList;
    std::vector<eng::AssetRef<eng::AnimationClip>> IdleClipList;
    std::vector<eng::AssetRef<eng::AnimationClip>> VictoryClipList;
    std::vector<eng::AssetRef<eng::AnimationClip>> DeadClipList;
    std::vector<eng::AssetRef<eng::AnimationClip>> FallDownClipList;
    // Seconds spent idle.
    float normalCd = 0;
    // The local height at start.
    float height = 0;
    // A fall has been noticed; the character is 5 units or more from its start height.
    bool isDown = false;
    bool isDownToDie = false;
    // Hidden at death.
    eng::Handle<eng::GameObject> HeadTop;
    // The kill routine has begun; the clip overrides are made; acid or water dissolves it.
    bool isDie = false;
    bool IdleIndex = false;
    bool fushi = false;
    // The kill word's picture.
    eng::Handle<eng::SpriteRenderer> SpritePos;

    // The kill routine; it belongs to this character and runs to its end whatever started it.
    void OnHit(eng::Vec3 pos, bool isBoom);
    // The instant kill of a grenade blast.
    void OnHitForGrenade(eng::Vec3 pos, bool isRocket);
    // Plays the animator state of `state`.
    void CheckState();
    // Listener of `ComEventTypeEnum.PlayVictoryAni`.
    void PlayVictoryAni(bool isVectory);
    void PlayBloodEffect(eng::Vec3 pos, bool isBoom);
    // The flowing blood of a blast at every blood spot.
    void PlayManyBloodEffect(bool isBoom, eng::Vec3 pos);
    // The body part nearest to `pos` in 2D ("HeadTrigger" and "HeadTop" skipped), or null.
    eng::Transform* GetNearestPart(eng::Vec3 pos) const;
    // The kill word of `dy`: shown, turned to read the right way, then risen and faded.
    void ShowSprite();
    void PlaySpriteAni();
    void Hide();

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

    eng::Routine KillRoutine(eng::Vec3 pos, bool isBoom);
    eng::Routine HideRoutine();
    eng::Routine Dissolve(bool acid);
    // Dead animation, then the ragdoll: shared by both kills.
    void PlayDeadAnimation();
    // The count and the outcome of a death; `setVictory` also records the win.
    void CountDeath(bool setVictory);
    void ChangeState(EnemyState s);
    CheckPanel* Sensor() const;
    BodySkinCtrl* Skin() const;
    BodyPhysicsCtrl* Physics() const;
};

template <> struct eng::EnumNames<Enemy::EnemyState> {
    static constexpr bool defined = true;
    static constexpr std::pair<Enemy::EnemyState, const char*> names[] = {
        {Enemy::EnemyState::Idle, "Idle"},     {Enemy::EnemyState::FallDown, "FallDown"},
        {Enemy::EnemyState::OnHit, "OnHit"},   {Enemy::EnemyState::Dead, "Dead"},
        {Enemy::EnemyState::Normal, "Normal"}, {Enemy::EnemyState::Victory, "Victory"},
        {Enemy::EnemyState::Passive, "Passive"}};
};

template <> struct eng::EnumNames<Enemy::DieType> {
    static constexpr bool defined = true;
    static constexpr std::pair<Enemy::DieType, const char*> names[] = {
        {Enemy::DieType::NiceHit, "NiceHit"},     {Enemy::DieType::NiceShot, "NiceShot"},
        {Enemy::DieType::HeadShot, "HeadShot"},   {Enemy::DieType::Good, "Good"},
        {Enemy::DieType::FreeFall, "FreeFall"},   {Enemy::DieType::AchillesHeel, "AchillesHeel"},
        {Enemy::DieType::CrushDown, "CrushDown"}, {Enemy::DieType::AcidPool, "AcidPool"},
        {Enemy::DieType::BoomHit, "BoomHit"},     {Enemy::DieType::Spicy, "Spicy"}};
};
