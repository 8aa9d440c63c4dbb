/*
 * Runs the boss from `FixedUpdate`, step by step: walk in to the own stop, pause, decide, then
 * attack or walk to the next point of `MovePosList`. `SetRoute` has to come before `Start`, which
 * measures the walk-in distance that the speeds are made from. Hits run beside this as routines
 * that read `CurrentBossHp` from the save record a frame later and end in a flash or in `Die`.
 * `cdTime`, `nextstep`, `move` and `posIndex` carry the patrol from one step to the next, and
 * `picture` and `isEscape` switch it off.
 */
#include "game/level/Boss.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SpriteLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/MissingPart.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/ScenePart.h"
#include "game/foundation/TableLookups.h"
#include "game/level/BodyPhysicsCtrl.h"
#include "game/level/BodySkinCtrl.h"
#include "game/level/GameManager.h"
#include "game/level/LevelFurniture.h"
#include "game/level/Shooter.h"
#include "game/level/UIManager.h"

#include <cmath>
#include <string>

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;
namespace lc = LevelContract;

namespace {

// The dead animation hands the body to the ragdoll after this long.
constexpr float RagdollAfter = 0.15f;
constexpr double FlashSeconds = 0.1;
// Seconds from the opening sound to the start of the fight's music.
constexpr double MusicAfter = 4;
// Pauses at a stop: the first one, and every one after the first decision.
constexpr float LaterInterval = 0.3f;
// The escape runs at this share of the walking speed.
constexpr float EscapeShare = 0.65f;

// Drops z, so distances and arrival tests look at the plane only.
Vec2 Flat(Vec3 v) { return {v.x, v.y}; }

void PlayOn(eng::Animator* animator, const char* stateName) {
    if (animator) animator->Play(stateName);
}

// The skin the boss would share with a hero of rig `heroRig` in skin `heroSkin`, when it wears
// `bossSkin` on a rig named `bossRig`: the other one; else its own.
std::string SkinApartFrom(const std::string& bossRig, const std::string& bossSkin, const std::string& heroRig,
                          const std::string& heroSkin) {
    // For example, a boss in "01" facing a hero of the same rig in "01" gets "00". Any shared
    // label other than "01" turns into "01".
    if (bossRig != heroRig || bossSkin != heroSkin) return bossSkin;
    return bossSkin == "01" ? "00" : "01";
}

} // namespace

// A null entry is kept as an empty handle so that the later indexes do not shift; `FixedUpdate`
// and `Decide` rely on the position of each point in the list.
void Boss::SetRoute(std::vector<eng::Transform*> movePosList, eng::Transform* stop, eng::Transform* otherStop) {
    MovePosList.clear();
    for (eng::Transform* t : movePosList) MovePosList.emplace_back(t ? &t->gameObject() : nullptr);
    target = stop ? &stop->gameObject() : nullptr;
    target2 = otherStop ? &otherStop->gameObject() : nullptr;
}

Shooter* Boss::Hero() const { return LevelFurniture::HeroController(*this); }

eng::AudioSource* Boss::OwnSource() { return source.Get(); }

void Boss::TakeSkinApartFromHero() {
    BodySkinCtrl* skin = _skin.Get();
    const eng::SpriteLibrary* library = gameObject().GetComponentInChildren<eng::SpriteLibrary>(true);
    if (!skin || !library) return;
    std::string heroRig, heroSkin;
    if (const gameplay::GameManager* manager = LevelFurniture::ManagerIfAny(*this)) {
        heroRig = manager->PlayerName;
        heroSkin = manager->PlayerSkinId;
    } else {
        // The intros have no level manager: the stored hero is the one to stand apart from.
        const SaveDataCom& record = SaveDataCom::Instance();
        if (const HeroItem* hero = HeroRowOrFallback(record.HeroId)) heroRig = hero->prefab;
        // The dictionary is keyed by the hero id less one: hero 3 is looked up under 2. A missing
        // entry or a value of 0 means the first skin.
        const auto it = record.HeroSkinDic.find(record.HeroId - 1);
        heroSkin = it != record.HeroSkinDic.end() && it->second > 0 ? "01" : "00";
    }
    const std::string current = skin->GetSkin();
    const std::string wanted = SkinApartFrom(library->gameObject().name(), current, heroRig, heroSkin);
    if (wanted != current) skin->ChangeSkin(wanted);
}

// Parts that are already set are kept; only empty ones are searched for. The skin is settled
// before the intro branch returns, so the picture boss differs from the hero as well.
void Boss::Start() {
    const std::string scene = RunningSceneName();
    if (!_skin) _skin = gameObject().GetComponentInChildren<BodySkinCtrl>(true);
    if (!_physics) _physics = gameObject().GetComponentInChildren<BodyPhysicsCtrl>(true);
    if (!EnemyAnimator) EnemyAnimator = gameObject().GetComponentInChildren<eng::Animator>(true);
    if (TwinkleList.empty())
        for (eng::SpriteRenderer* r : gameObject().GetComponentsInChildren<eng::SpriteRenderer>(true)) TwinkleList.emplace_back(r);

    if (scene == lc::SceneBoss) {
        RightEscapeTarget = eng::Find(lc::NameRightEscapePoint);
        LeftEscapeTarget = eng::Find(lc::NameLeftEscapePoint);
        if (!RightEscapeTarget) LogMissingInScene("Boss", scene, "\"RightEscapePoint\"", "the boss cannot escape");
        // Only the fight scene gives the boss its own audio source. Elsewhere `source` stays
        // empty, which is why its users test it.
        source = gameObject().AddComponent<eng::AudioSource>();
    }
    TakeSkinApartFromHero();

    if (scene == lc::SceneNewChapteb || scene == lc::SceneBossStart) {
        picture = true;
        if (BodySkinCtrl* skin = _skin.Get()) skin->DisableAnimator();
        if (BodyPhysicsCtrl* physics = _physics.Get()) physics->DisableBodyPartsPhysics();
        return;
    }

    _bodyPartTrans.clear();
    for (eng::Rigidbody2D* rb : gameObject().GetComponentsInChildren<eng::Rigidbody2D>(true)) _bodyPartTrans.emplace_back(rb);
    // Looks on the boss's own object only, not among its children. `Die` switches this collider
    // off.
    _triggerCollider = gameObject().GetComponent<eng::Collider2D>();
    // This length sets the pace: 6 units with a `moveTime` of 2 make a walking speed of 3 units a
    // second. Without a route it stays 0 and `FixedUpdate` never starts the patrol.
    if (GameObject* stop = target.Get()) distance = Vec2::Distance(Flat(transform().position()), Flat(stop->transform().position()));
    else LogMissingPart("Boss", gameObject(), "route (its stop points)", "it stands where it was made");
    if (const eng::Animator* animator = EnemyAnimator.Get(); animator && animator->runtimeController())
        animatorOverrideController = *animator->runtimeController();
    state = BossState::Walk;
    CheckState();
    if (BodyPhysicsCtrl* physics = _physics.Get()) physics->DisableBodyPartsPhysics();
    // The boss is the only enemy counted, so the single decrement in `Die` brings this to 0 and
    // lets the hero's ending play.
    if (GameManager2* shared = GameManager2::Instance()) shared->EnemyCount = 1;
    if (scene == lc::SceneBoss) eng::StartRoutine(*this, PlayBgSound());
}

eng::Routine Boss::PlayBgSound() {
    if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(AudioType::BossBGMBegin);
    co_await eng::WaitForSeconds(MusicAfter);
    // The audio object is fetched again after the wait, since it may have gone in the meantime.
    if (ComAudio* audio = ComAudio::instance()) audio->StartSceneMusic(AudioType::BossBGM);
}

void Boss::ChangeState(BossState s) {
    state = s;
    CheckState();
}

void Boss::CheckState() {
    eng::Animator* animator = EnemyAnimator.Get();
    switch (state) {
    case BossState::Idle:
        // Runs on the first idle only, which normally comes after the walk-in, so the walk-in
        // itself still uses the clips of the original controller.
        if (!clipsChosen) {
            // Each boss keeps one attack and one walk for the whole fight.
            clipsChosen = true;
            const std::pair<const char*, const std::vector<eng::AssetRef<eng::AnimationClip>>*> lists[] = {
                {"Boss_attack", &AttackClipList}, {"Boss_walk", &WalkClipList}};
            for (const auto& [key, list] : lists) {
                if (list->empty()) {
                    eng::Log::ErrorOnce(std::string("Boss clips ") + key + gameObject().name(), "Boss: \"",
                                        gameObject().name(), "\" has no clip for \"", key, "\"");
                    continue;
                }
                // The index is drawn below the list's size, which is why an empty list has to be
                // skipped first.
                const auto& clip = (*list)[static_cast<size_t>(eng::Random::Index(static_cast<int>(list->size())))];
                if (animatorOverrideController) animatorOverrideController.Set(key, clip.Get());
            }
            // The controller is swapped before "Idle" is played below, so that the state starts on
            // the new controller.
            if (animator && animatorOverrideController) animator->SetController(animatorOverrideController);
        }
        PlayOn(animator, "Idle");
        break;
    case BossState::Dead: PlayOn(animator, "Dead"); break;
    case BossState::Walk: PlayOn(animator, "Walk"); break;
    case BossState::Attack: PlayOn(animator, "Attack"); break;
    // No animator state is played here; a hit is shown through the triggers and the flash in
    // `HitRoutine`.
    case BossState::OnHit: break;
    case BossState::ShanShuo: PlayOn(animator, "ShanShuo"); break;
    }
}

// `MoveTowards` stops on the goal instead of passing it. The arrival tests in this class compare
// positions for equality and depend on that.
void Boss::MoveTo(Vec3 to, float speed) {
    const Vec2 next = Vec2::MoveTowards(Flat(transform().position()), Flat(to), speed * eng::Time::deltaTime());
    transform().SetPosition({next.x, next.y, 0});
}

void Boss::FixedUpdate() {
    if (picture) return;
    // Tested before everything else about the fight, so an escape goes on even when the bullets
    // have run out.
    if (isEscape) {
        ChangeState(BossState::Walk);
        BossEscape();
        return;
    }
    const GameManager2* shared = GameManager2::Instance();
    // While this flag is up the boss stands idle and `cdTime` does not advance.
    if (shared && shared->BulletOver) {
        ChangeState(BossState::Idle);
        return;
    }
    // This only halts the patrol and silences the boss; the fall is started by `HitRoutine`.
    if (SaveDataCom::Instance().CurrentBossHp <= 0) {
        if (eng::AudioSource* s = OwnSource()) s->SetEnabled(false);
        return;
    }
    GameObject* stop = target.Get();
    // `posIndex` runs up to 4, so the list needs at least five entries before it may be indexed.
    if (!stop || MovePosList.size() < 5) return;
    const float speed = moveTime > 0 ? distance / moveTime : 0;
    const Vec2 here = Flat(transform().position());
    const bool atTarget = here == Flat(stop->transform().position());
    if (!atTarget && !isstart) {
        MoveTo(stop->transform().position(), speed);
        return;
    }

    if (!isstart) {
        const eng::Animator* animator = EnemyAnimator.Get();
        const eng::AnimatorStateInfo info = animator ? animator->GetCurrentAnimatorStateInfo(0) : eng::AnimatorStateInfo{};
        // A normalized time above 1 means the walk clip has played through once, so the boss
        // finishes its stride before it first stands still.
        if (info.IsName("Walk") && info.normalizedTime > 1) {
            isstart = true;
            ChangeState(BossState::Idle);
        }
        // The pause at the first stop counts from the end of the walk-in.
        if (!isstart) return;
    }
    // The first pause lasts `intervalTime` as set, 0.5 s by default, and later ones 0.3 s. During
    // a walk or an attack `cdTime` is left above the limit, so the code below keeps running each
    // step.
    cdTime += eng::Time::deltaTime();
    if (cdTime <= intervalTime) return;
    intervalTime = LaterInterval;
    GameObject* at = MovePosList[static_cast<size_t>(posIndex)].Get();
    // `nextstep` allows one decision per pause; without it the boss would roll again on every
    // physics step.
    if (!nextstep && at) Decide(*at);

    // From 3 upwards the decision means attack, below that walk on. This branch is entered on each
    // step until `SetCdTime` reopens the decision, hence the guards for the shout and the routine.
    if (nextindex >= 3) {
        if (!playsound && SaveDataCom::Instance().CurrentBossHp > 0) {
            playsound = true;
            static constexpr AudioType shouts[] = {AudioType::BossAttack01, AudioType::BossAttack02, AudioType::BossAttack03,
                                                   AudioType::BossAttack04};
            ComAudio* audio = ComAudio::instance();
            eng::AudioSource* own = OwnSource();
            if (audio && own) audio->PlaySound(shouts[eng::Random::RangeInclusive(0, 3)], *own);
        }
        if (gameplay::GameManager* manager = LevelFurniture::Manager(*this)) manager->canFire = false;
        if (!cooling) eng::StartRoutine(*this, SetCdTime());
        ChangeState(BossState::Attack);
        return;
    }

    // `move` lets the index advance once per leg. After 4 it goes back to 1, not 0, because both
    // ends of the route are the same near edge: 1, 2, 3, 4, 1.
    if (!move) {
        move = true;
        posIndex = posIndex >= 4 ? 1 : posIndex + 1;
        ChangeState(BossState::Walk);
    }
    GameObject* next = MovePosList[static_cast<size_t>(posIndex)].Get();
    if (!next) return;
    if (Flat(transform().position()) == Flat(next->transform().position())) {
        ChangeState(BossState::Idle);
        // Arrival starts a new pause and reopens both the decision and the next advance of the
        // index.
        cdTime = 0;
        nextstep = false;
        move = false;
    } else {
        MoveTo(next->transform().position(), speed);
    }
}

// Chooses what follows the pause at `at`. Edges reset `nextindex` to 0, so the next stop rolls 1
// to 5: 1 and 2 walk on, 3 to 5 attack. After an attack the boss decides again at the same stop,
// and a roll of 4 then becomes 2, so it walks on instead of attacking twice in a row.
void Boss::Decide(const GameObject& at) {
    nextstep = true;
    if (&at != target.Get() && &at != target2.Get()) {
        // An edge: turn about and walk on.
        if (&at == MovePosList[2].Get() || &at == MovePosList[0].Get()) {
            const Vec3 s = transform().localScale();
            transform().SetLocalScale({-s.x, s.y, s.z});
        }
        nextindex = 0;
        return;
    }
    if (nextindex == 0) nextindex = eng::Random::RangeInclusive(1, 5);
    else if (nextindex <= 2) nextindex = 4;
    else nextindex = 2;
    playsound = false;
}

// Ends an attack after `attackTime` seconds. `nextindex` is left alone on purpose of the rule in
// `Decide`, which reads it to tell that an attack has just been made.
eng::Routine Boss::SetCdTime() {
    cooling = true;
    co_await eng::WaitForSeconds(attackTime);
    cdTime = 0;
    nextstep = false;
    move = false;
    cooling = false;
}

void Boss::Update() {
    if (picture || isEscape) return;
    Shooter* hero = LevelFurniture::HeroController(*this);
    if (!hero) return;
    const eng::Animator* animator = EnemyAnimator.Get();
    // Follows the state the animator is really in, not `state`, so the hero's flashing starts and
    // stops with the visible attack.
    if (animator && animator->GetCurrentAnimatorStateInfo(0).IsName("Attack")) hero->PlayShanShuo();
    else hero->DisAnimator();
}

// Neither argument is used: the HUD works out the loss. Hits on a dead, escaping or picture boss
// are dropped.
void Boss::OnHit(Vec3, bool) {
    if (state == BossState::Dead || isEscape || picture) return;
    eng::StartRoutine(*this, HitRoutine());
}

eng::Routine Boss::HitRoutine() {
    // The HUD is asked first and the stored hit points are read a frame later, so the check below
    // sees the value after the hit.
    if (UIManager* hud = LevelFurniture::Hud(*this)) hud->RefreshBossHp();
    co_await eng::NextFrame();
    const int hp = SaveDataCom::Instance().CurrentBossHp;
    if (hp <= 0) {
        // Several hits of one frame all get here; the first one kills.
        if (state != BossState::Dead) Die();
        co_return;
    }
    // The trigger matches the current state, so that the animator goes back to standing or to
    // walking.
    if (eng::Animator* animator = EnemyAnimator.Get()) animator->SetTrigger(state == BossState::Idle ? "ToIdle" : "ToWalk");
    PlayTwinkle();
}

void Boss::Die() {
    if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(AudioType::BossFail01);
    if (eng::Collider2D* trigger = _triggerCollider.Get()) trigger->SetEnabled(false);
    // Has to be set before another waiting `HitRoutine` resumes; its test for `Dead` is what keeps
    // the enemy count from dropping twice.
    state = BossState::Dead;
    if (BodySkinCtrl* skin = _skin.Get()) {
        const eng::Handle<Boss> self(this);
        skin->PlayAnimation(
            "Enemy_dead",
            [self] {
                Boss* boss = self.Get();
                if (!boss) return;
                if (BodySkinCtrl* s = boss->_skin.Get()) {
                    // The animator and the solvers are stopped before the parts are simulated, so
                    // that they do not pull against the ragdoll.
                    s->DisableAnimator();
                    s->DisableAllIK();
                }
                if (BodyPhysicsCtrl* p = boss->_physics.Get()) p->EnableBodyPartsPhysics();
            },
            RagdollAfter);
    }
    GameManager2* shared = GameManager2::Instance();
    if (shared) shared->EnemyCount -= 1;
    CheckState();
    if (shared && shared->EnemyCount <= 0)
        if (LevelHero* hero = LevelFurniture::Hero(*this)) hero->PlayEndAni(true);
}

// A hit during a running flash does not restart or lengthen it.
void Boss::PlayTwinkle() {
    if (isTwinkel) return;
    isTwinkel = true;
    for (const auto& h : TwinkleList)
        if (eng::SpriteRenderer* r = h.Get()) r->color = black;
    const eng::Handle<Boss> self(this);
    eng::Invoke(*this, "PlayTwinkle2", FlashSeconds, [self] {
        if (Boss* boss = self.Get()) boss->PlayTwinkle2();
    });
}

void Boss::PlayTwinkle2() {
    // Every picture ends in `normal`, whatever colour it had before the flash.
    for (const auto& h : TwinkleList)
        if (eng::SpriteRenderer* r = h.Get()) r->color = normal;
    isTwinkel = false;
}

// The first call comes from outside and sets `isEscape`; from then on `FixedUpdate` calls it again
// on each step until the exit is reached. `playsuccess` and `isShowBack` keep the sound and the
// HUD call to one time each.
void Boss::BossEscape() {
    if (picture || state == BossState::Dead) return;
    if (!playsuccess) {
        playsuccess = true;
        if (ComAudio* audio = ComAudio::instance())
            audio->PlaySound(eng::Random::RangeInclusive(0, 1) == 0 ? AudioType::BossSuccess01 : AudioType::BossSuccess02);
    }
    isEscape = true;
    // Makes the x scale positive, undoing a turn left over from the patrol.
    if (const Vec3 s = transform().localScale(); s.x < 0) transform().SetLocalScale({-s.x, s.y, s.z});
    GameObject* exit = RightEscapeTarget.Get();
    if (!exit) return;
    const Vec3 to = exit->transform().position();
    if (Flat(transform().position()) != Flat(to)) {
        // The speed is `distance` times 0.65 a second and does not involve `moveTime`: a distance
        // of 6 gives 3.9 units a second.
        MoveTo(to, distance * EscapeShare);
        return;
    }
    if (isShowBack) return;
    isShowBack = true;
    if (UIManager* hud = LevelFurniture::Hud(*this)) hud->ShowBossBack();
}
