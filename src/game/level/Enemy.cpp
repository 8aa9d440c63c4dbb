/*
 * Runs a character from idling through falling and victory to death. Start gathers the rig and
 * draws random clips; Update then moves between idle, fidget and fall by time, animation progress
 * and height. A kill enters through OnHit, which deadly drops and acid also use, or through
 * OnHitForGrenade. Both paths set the state to Dead, show the kill word chosen by dy, start the
 * animation that ends in the ragdoll, place blood, count the death and hide the body later.
 * EnemyCount and isVictory in GameManager2 are shared by the characters and decide the end of the
 * level.
 */
#include "game/level/Enemy.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SpriteLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/GameManager2.h"
#include "game/level/BodyPhysicsCtrl.h"
#include "game/level/BodySkinCtrl.h"
#include "game/level/CheckPanel.h"
#include "game/level/GameManager.h"
#include "game/level/LevelFurniture.h"
#include "game/level/LevelHero.h"
#include "game/level/LevelWords.h"

#include <cmath>
#include <string>

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;
using gameplay::GameManager;
using GunState = GameManager::GunState;

namespace {

// Seconds of idling before a fidget; height changes that make a fall and a deadly fall.
constexpr float FidgetAfter = 4;
constexpr float FallDrop = 1;
constexpr float DeadlyDrop = 5;
// The dead animation hands the body to the ragdoll after this long.
constexpr float RagdollAfter = 0.15f;
constexpr double HideAfter = 4;

void Play(eng::Animator* animator, const char* stateName) {
    if (animator) animator->Play(stateName);
}

void PlayParticles(GameObject& go) {
    if (auto* particles = go.GetComponent<eng::ParticleSystem>()) particles->Play();
}

// A tween of the renderer's alpha to `end` in `duration` seconds.
eng::Tween FadeTo(eng::SpriteRenderer& renderer, float end, float duration) {
    // The tween may outlive the renderer, so both functions hold a handle: with the renderer gone,
    // reading gives 1 and writing does nothing.
    eng::Handle<eng::SpriteRenderer> target(&renderer);
    auto get = [target]() -> float {
        eng::SpriteRenderer* r = target.Get();
        return r ? r->color.a : 1.0f;
    };
    auto set = [target](float a) {
        if (eng::SpriteRenderer* r = target.Get()) r->color.a = a;
    };
    return eng::Tweens::To(&renderer, get, set, end, duration);
}

void DestroyWord(const eng::Handle<eng::SpriteRenderer>& word) {
    if (eng::SpriteRenderer* r = word.Get()) eng::Destroy(&r->gameObject());
}

} // namespace

// Searches the enum's name table and gives null for a value without a name, which ShowSprite takes
// as no word to show.
const char* Enemy::DieTypeName(DieType type) {
    for (const auto& [value, name] : eng::EnumNames<DieType>::names)
        if (value == type) return name;
    return nullptr;
}

CheckPanel* Enemy::Sensor() const { return gameObject().GetComponent<CheckPanel>(); }

BodySkinCtrl* Enemy::Skin() const { return _skin.Get(); }

BodyPhysicsCtrl* Enemy::Physics() const { return _physics.Get(); }

void Enemy::Start() {
    ComEventCenter::AddListener(ComEventTypeEnum::PlayVictoryAni, this, &Enemy::PlayVictoryAni);
    BloodList.assign(BloodPos.size(), {});
    // The starting height is the reference from which Update measures the drop.
    height = transform().localPosition().y;
    _bodyPartTrans.clear();
    for (eng::Rigidbody2D* rb : gameObject().GetComponentsInChildren<eng::Rigidbody2D>(true))
        _bodyPartTrans.emplace_back(rb);
    _triggerCollider = gameObject().GetComponentInChildren<eng::CapsuleCollider2D>(true);
    // A reference set in content wins; the search among the children only fills an empty one.
    if (!_skin) _skin = gameObject().GetComponentInChildren<BodySkinCtrl>(true);
    if (!_physics) _physics = gameObject().GetComponentInChildren<BodyPhysicsCtrl>(true);
    state = EnemyState::Idle;
    // The limbs stay out of the physics while the animation poses them; PlayDeadAnimation switches
    // them on.
    if (BodyPhysicsCtrl* physics = Physics()) physics->DisableBodyPartsPhysics();

    // No enemy may look exactly like the hero: one of the hero's kind in the hero's skin wears the other.
    // Only a level has a hero to tell apart from.
    const GameManager* manager = LevelFurniture::ManagerIfAny(*this);
    BodySkinCtrl* skin = Skin();
    const eng::SpriteLibrary* library = gameObject().GetComponentInChildren<eng::SpriteLibrary>(true);
    if (skin && library && manager) {
        const std::string label = skin->GetSkin();
        // The kind is told by the name of the object that holds the sprite library. If the hero
        // wears "01", a matching enemy changes to "00"; for another label it changes to "01".
        if (library->gameObject().name() == manager->PlayerName && label == manager->PlayerSkinId)
            skin->ChangeSkin(label == "01" ? "00" : "01");
    }

    if (!EnemyAnimator) EnemyAnimator = gameObject().GetComponentInChildren<eng::Animator>(true);
    // Must be done before CheckState below, which fills this controller with clips only on its
    // first pass through Idle.
    if (const eng::Animator* animator = EnemyAnimator.Get(); animator && animator->runtimeController())
        animatorOverrideController = *animator->runtimeController();
    CheckState();
}

void Enemy::OnDestroy() {
    // The listener is added when the character starts.
    if (HasStarted()) ComEventCenter::RemoveListener(ComEventTypeEnum::PlayVictoryAni, this, &Enemy::PlayVictoryAni);
}

void Enemy::CheckState() {
    eng::Animator* animator = EnemyAnimator.Get();
    switch (state) {
    case EnemyState::Idle:
        // The clips are drawn once per character. Later returns to Idle only play the state again,
        // so a character keeps the same set of movements.
        if (!IdleIndex) {
            IdleIndex = true;
            const std::pair<const char*, const std::vector<eng::AssetRef<eng::AnimationClip>>*> lists[] = {
                {"Enemy_idle", &IdleClipList},     {"Enemy_dead", &DeadClipList},
                {"Enemy_falldown", &FallDownClipList}, {"Enemy_normal", &NormalClipList},
                {"Enemy_victory", &VictoryClipList}, {"Enemy_passive", &PassiveClipList}};
            for (const auto& [key, list] : lists) {
                // An empty list has no clip to draw from, so it is reported and the controller
                // keeps what it has under that key.
                if (list->empty()) {
                    eng::Log::ErrorOnce(std::string("Enemy clips ") + key + gameObject().name(), "Enemy: \"",
                                        gameObject().name(), "\" has no clip for \"", key, "\"");
                    continue;
                }
                const auto& clip = (*list)[static_cast<size_t>(eng::Random::Index(static_cast<int>(list->size())))];
                if (animatorOverrideController) animatorOverrideController.Set(key, clip.Get());
            }
            if (animator && animatorOverrideController) animator->SetController(animatorOverrideController);
        }
        Play(animator, "Idle");
        break;
    case EnemyState::FallDown: Play(animator, "falldown"); break;
    // Leaves the current animation running.
    case EnemyState::OnHit: break;
    case EnemyState::Dead: Play(animator, "Dead"); break;
    case EnemyState::Normal: Play(animator, "normal"); break;
    case EnemyState::Victory: Play(animator, "victory"); break;
    case EnemyState::Passive: Play(animator, "Passive"); break;
    }
}

void Enemy::ChangeState(EnemyState s) {
    state = s;
    CheckState();
}

void Enemy::Update() {
    // A dead character is left to the ragdoll: no fidget or fall may replace its state.
    if (state == EnemyState::Dead) return;
    if (state == EnemyState::Idle) {
        // Only unbroken idling counts, since a frame in another state sets the time back to 0.
        normalCd += eng::Time::deltaTime();
        if (normalCd >= FidgetAfter) {
            normalCd = 0;
            ChangeState(EnemyState::Normal);
        }
    } else {
        normalCd = 0;
    }
    if (const eng::Animator* animator = EnemyAnimator.Get()) {
        const eng::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        // A normalized time above 1 means the fidget has played through once, so the character
        // idles again and the wait starts over.
        if (info.IsName("normal") && info.normalizedTime > 1) ChangeState(EnemyState::Idle);
    }

    // The drop is measured either way: a body thrown up far enough dies like a falling one.
    const float drop = std::fabs(transform().localPosition().y - height);
    CheckPanel* sensor = Sensor();
    // With a starting height of 2, a body at 0.5 has a drop of 1.5 and begins to fall. isDown
    // keeps the animation from being restarted on each following frame.
    if (drop > FallDrop && !isDown) {
        ChangeState(EnemyState::FallDown);
        if (sensor) sensor->isStartDown = true;
        isDown = true;
    }
    // From a starting height of 2, both -3 and 7 give the deadly drop of 5. Reaching it does not
    // kill yet: the character dies when the sensor has also noted a contact.
    if (drop >= DeadlyDrop) {
        isDownToDie = true;
        if (sensor) sensor->isStartDown = true;
        if (sensor && sensor->isGetDown) {
            height = 10000;
            dy = DieType::FreeFall;
            // dy is set before this call because the kill word is read from it. The point given is
            // far from the level's origin, and with a bullet gun in hand the blood is placed
            // there, not at the body.
            OnHit({1000, 1000, 0}, false);
        }
    } else if (isDown && state == EnemyState::FallDown && sensor && sensor->isGetDown) {
        ChangeState(EnemyState::Idle);
    }
}

void Enemy::OnTriggerEnter2D(eng::Collider2D& other) {
    GameObject& go = other.gameObject();
    // Dissolving happens once; further drops or acid touched afterwards change nothing.
    if (fushi) return;
    if (go.name() == "WaterDrop(Clone)") {
        fushi = true;
        eng::StartRoutine(*this, Dissolve(false));
    } else if (go.CompareTag("AcidWater")) {
        fushi = true;
        eng::StartRoutine(*this, Dissolve(true));
    }
}

// The effect sits at the character's own position for acid and one unit higher for a water drop.
// The body fades from the second to the third second and is then switched off, ahead of the four
// seconds that HideRoutine waits.
eng::Routine Enemy::Dissolve(bool acid) {
    if (GameObject* effect = eng::Resources::LoadTemplate("Prefabs/Effects/Aciding")) {
        GameObject* made = eng::Instantiate(*effect, &gameObject());
        made->transform().SetLocalPosition(acid ? Vec3{0, 0, 0} : Vec3{0, 1, 0});
        PlayParticles(*made);
    }
    dy = DieType::AcidPool;
    // For a character that is already dead this counts nothing again; the dissolving goes on
    // regardless.
    OnHit(transform().position(), false);
    co_await eng::WaitForSeconds(2);
    if (auto* sprite = gameObject().GetComponentInChildren<eng::SpriteRenderer>()) FadeTo(*sprite, 0, 1);
    co_await eng::WaitForSeconds(1);
    gameObject().SetActive(false);
}

void Enemy::OnHit(Vec3 pos, bool isBoom) { eng::StartRoutine(*this, KillRoutine(pos, isBoom)); }

eng::Routine Enemy::KillRoutine(Vec3 pos, bool isBoom) {
    // A repeated hit shows no new word, places no blood and leaves EnemyCount alone. It only
    // starts another hide.
    if (state == EnemyState::Dead || isDie) {
        eng::StartRoutine(*this, HideRoutine());
        co_return;
    }
    if (GameObject* head = HeadTop.Get()) head->SetActive(false);
    isDie = true;
    ShowSprite();
    // Set before the wait for the next frame, so that a second bullet or a blast arriving in
    // between finds the character dead and the death is counted once.
    state = EnemyState::Dead;
    co_await eng::NextFrame();

    if (eng::Collider2D* trigger = _triggerCollider.Get()) trigger->SetEnabled(false);
    if (auto* box = gameObject().GetComponent<eng::BoxCollider2D>()) box->SetEnabled(false);
    // Confirmed after the wait, because CountDeath calls CheckState, which plays the animation of
    // whatever state is set.
    state = EnemyState::Dead;
    PlayDeadAnimation();
    PlayBloodEffect(pos, isBoom);
    CountDeath(true);
    eng::StartRoutine(*this, HideRoutine());
}

// The blast's path does its work in the same frame, without a routine, and replaces an earlier dy
// by BoomHit before the word is shown.
void Enemy::OnHitForGrenade(Vec3 pos, bool isRocket) {
    if (state == EnemyState::Dead) return;
    dy = DieType::BoomHit;
    ShowSprite();
    if (eng::Collider2D* trigger = _triggerCollider.Get()) trigger->SetEnabled(false);
    state = EnemyState::Dead;
    PlayDeadAnimation();
    PlayBloodEffect(pos, isRocket);
    // With false, victory is not declared here even for the last enemy; HideRoutine does so four
    // seconds later if EnemyCount is still 0 or less.
    CountDeath(false);
    eng::StartRoutine(*this, HideRoutine());
}

// Without a skin nothing happens here, and the ragdoll is not switched on either.
void Enemy::PlayDeadAnimation() {
    BodySkinCtrl* skin = Skin();
    if (!skin) return;
    // The callback runs later, when the character may already be gone, hence a handle instead of a
    // plain pointer.
    eng::Handle<Enemy> self(this);
    skin->PlayAnimation(
        "Enemy_dead",
        [self] {
            Enemy* e = self.Get();
            if (!e) return;
            if (BodySkinCtrl* s = e->Skin()) {
                // The animator and the IK stop before the body parts get their physics; otherwise
                // they would go on posing limbs that the physics now moves.
                s->DisableAnimator();
                s->DisableAllIK();
            }
            if (BodyPhysicsCtrl* p = e->Physics()) p->EnableBodyPartsPhysics();
            e->state = EnemyState::Dead;
        },
        RagdollAfter);
}

// A hostage's death marks hostagedie and leaves EnemyCount as it is; another character's death
// lowers it by one. With one enemy left, killing it gives 0 and the hero's winning end, while
// killing the hostage leaves the count at 1.
void Enemy::CountDeath(bool setVictory) {
    GameManager2* gm = GameManager2::Instance();
    if (ishostage) {
        if (gm) gm->hostagedie = true;
        if (LevelHero* hero = LevelFurniture::Hero(*this)) hero->PlayEndAni(false);
    } else if (gm) {
        gm->EnemyCount -= 1;
    }
    CheckState();
    if (gm && gm->EnemyCount <= 0) {
        if (LevelHero* hero = LevelFurniture::Hero(*this)) hero->PlayEndAni(true);
        if (setVictory) gm->isVictory = true;
    }
}

eng::Routine Enemy::HideRoutine() {
    co_await eng::WaitForSeconds(HideAfter);
    // Checked again after the wait, which is what completes a victory won by a blast.
    if (GameManager2* gm = GameManager2::Instance(); gm && gm->EnemyCount <= 0) {
        if (LevelHero* hero = LevelFurniture::Hero(*this)) hero->PlayEndAni(true);
        gm->isVictory = true;
    }
    gameObject().SetActive(false);
}

// The gun is the one in hand when the blood is placed. Handgun, rifle and shotgun give a splash
// and flowing blood at the hit point; a boom or another gun makes the blood flow from the preset
// spots.
void Enemy::PlayBloodEffect(Vec3 pos, bool isBoom) {
    const GunState gun = GameManager::GetGunTypeForUI(GameManager::GunIdInHand());
    const bool bulletGun = gun == GunState::handGun || gun == GunState::rifle || gun == GunState::shotgun;
    if (isBoom || !bulletGun) {
        PlayManyBloodEffect(isBoom, pos);
        return;
    }
    const eng::AssetRef<GameObject>& splash = gun == GunState::shotgun ? _effectBloodPrefab02 : _effectBloodPrefab;
    // The effects are attached to the nearest body part so that they follow it as the body
    // collapses. If none is found they get no parent.
    eng::Transform* part = GetNearestPart(pos);
    GameObject* parent = part ? &part->gameObject() : nullptr;
    const Vec3 euler = transform().eulerAngles();
    GameManager* manager = LevelFurniture::Manager(*this);
    if (!manager) return;
    for (const GameObject* original : {splash.Get(), _effectBloodFlowing.Get()})
        if (original) manager->ParticlePoolSpawn(*original, pos, euler, parent);
}

// Neither the point nor the kind of blast matters here: each preset spot gets its own copy of the
// flowing blood.
void Enemy::PlayManyBloodEffect(bool, Vec3) {
    const GameObject* flowing = _effectBloodFlowing.Get();
    if (!flowing) return;
    // Keeps BloodList in step with BloodPos, so entry i belongs to spot i even if Start has not
    // sized the list.
    BloodList.resize(BloodPos.size());
    for (size_t i = 0; i < BloodPos.size(); ++i) {
        GameObject* spot = BloodPos[i].Get();
        if (!spot) continue;
        GameObject* made = eng::Instantiate(*flowing, spot);
        made->transform().SetLocalPosition({0, 0, 0});
        BloodList[i] = made;
        PlayParticles(*made);
    }
}

// Compares in the plane, ignoring z, and gives null when no part qualifies, for instance before
// Start has gathered them. With HeadTop at 0.4, an arm at 0.6 and a leg at 0.9, the arm is chosen.
eng::Transform* Enemy::GetNearestPart(Vec3 pos) const {
    const Vec2 at{pos.x, pos.y};
    eng::Rigidbody2D* best = nullptr;
    float bestDistance = 0;
    for (const auto& handle : _bodyPartTrans) {
        eng::Rigidbody2D* rb = handle.Get();
        if (!rb) continue;
        const std::string& name = rb->gameObject().name();
        if (name == "HeadTrigger" || name == "HeadTop") continue;
        const float d = Vec2::Distance(rb->position(), at);
        // The first part is taken whatever its distance, so the starting 0 never counts as a best.
        // On a tie the earlier part stays.
        if (!best || d < bestDistance) {
            best = rb;
            bestDistance = d;
        }
    }
    return best ? &best->transform() : nullptr;
}

void Enemy::PlayVictoryAni(bool isVectory) {
    // With true the living characters celebrate; with false only a living hostage does. The dead
    // keep their state, or they would be animated again.
    if ((isVectory || ishostage) && state != EnemyState::Dead) ChangeState(EnemyState::Victory);
}

void Enemy::ShowSprite() {
    const char* name = DieTypeName(dy);
    eng::SpriteRenderer* word = SpritePos.Get();
    if (!name || !word) return;
    const LevelWords* words = LevelWords::Instance();
    if (!words) {
        eng::Log::ErrorOnce("Enemy: no LevelWords", "Enemy: no LevelWords object holds the kill words");
        return;
    }
    word->SetSprite(*words->SpriteNamed(name));
    word->SetEnabled(true);
    GameObject& go = word->gameObject();
    go.SetActive(true);
    // A character facing the other way is mirrored; its word must still read the right way.
    if (const GameObject* parent = go.parent(); parent && parent->transform().localScale().x < 0) {
        // Two mirrored scales cancel out: under a parent at -1, a word at 0.5 becomes -0.5 and is
        // drawn at 0.5 again.
        const Vec3 s = go.transform().localScale();
        go.transform().SetLocalScale({-s.x, s.y, 1});
    }
    PlaySpriteAni();
}

void Enemy::PlaySpriteAni() {
    eng::SpriteRenderer* word = SpritePos.Get();
    if (!word) return;
    GameObject& go = word->gameObject();
    // The word finishes its rise and fade even when the level is left meanwhile.
    if (GameManager2* gm = GameManager2::Instance()) go.SetParent(&gm->gameObject(), true);
    eng::Handle<eng::SpriteRenderer> handle(word);
    // Read after the change of parent, because the tween works in the new parent's space. From y 2
    // the word rises to 7 in 0.8 seconds, fades in another 0.7 and is then destroyed.
    const float y = go.transform().localPosition().y;
    eng::Tweens::LocalMoveY(go, y + 5, 0.8f).SetEase(eng::Ease::InOutSine).OnComplete([handle] {
        if (eng::SpriteRenderer* r = handle.Get()) FadeTo(*r, 0, 0.7f).OnComplete([handle] { DestroyWord(handle); });
    });
}

// Removes the word at once, even in the middle of its rise; the tween's callbacks go through
// handles and then find nothing to act on.
void Enemy::Hide() { DestroyWord(SpritePos); }
