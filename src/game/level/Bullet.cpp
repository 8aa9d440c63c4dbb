/*
 * Flies a bullet at a steady speed and lets the gun in hand at the moment of contact, not at the
 * moment of firing, decide what the contact does. `SetDirection` starts the flight and
 * `FixedUpdate` renews the velocity. Ordinary bullets go back to the manager through `LeavePlay`;
 * a rocket goes through `BlowUpRocket` and `RocketBoom` and destroys its object. `OnEnable` and
 * `OnDisable` restore what one shot changed, because the same instance is fired again.
 */
#include "game/level/Bullet.h"
#include "game/foundation/ContentIds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/ObjectPool.h"
#include "game/foundation/TableLookups.h"
#include "game/level/Enemy.h"
#include "game/level/GameManager.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/MissingPart.h"
#include "game/level/Blast.h"
#include "game/level/BossTarget.h"
#include "game/level/LevelFurniture.h"
#include "game/level/LevelHero.h"
#include "game/level/ShotProp.h"

#include <cmath>
#include <string>

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;
using gameplay::GameManager;
using GunState = GameManager::GunState;
namespace lc = LevelContract;

namespace {

constexpr int ExplodingShellGunId = ContentIds::ExplodingShellGunId;
constexpr int RocketGunId = ContentIds::RocketGunId;
// The push a bullet hit trigger gets away from where the bullet came from.
constexpr float HitTriggerImpulse = 30;

// The id of the gun in hand, or 0 when there is no shared game state.
int GunInHand() {
    const GameManager2* gm = GameManager2::Instance();
    return gm ? gm->CurrentGunId : 0;
}

// The class of the gun in hand: every class rule of a bullet in flight follows it.
GunState GunTypeInHand() { return GameManager::GetGunTypeForUI(GameManager::GunIdInHand()); }

// Matches part of a tag, so "Head" is found in "EnemyHead"; variants of a tag need no extra case.
bool TagContains(const GameObject& go, const char* part) { return go.tag().find(part) != std::string::npos; }

Vec2 Flat(Vec3 v) { return {v.x, v.y}; }

void PlayRocketSound() {
    if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(AudioType::ExplosionRocket);
}

} // namespace

eng::Rigidbody2D* Bullet::Body() const { return gameObject().GetComponent<eng::Rigidbody2D>(); }

void Bullet::OnEnable() {
    // The shell's grenade was hidden while this bullet was going inactive, and an object hidden
    // under a parent that is going never hears that it went. Shown and hidden once more, it hears
    // it now, so it hears itself come back at the next wall and blows up on every shot.
    if (GameObject* grenade = _Grenade.Get(); grenade && !grenade->activeSelf()) {
        grenade->SetActive(true);
        grenade->SetActive(false);
    }
    // Zero means "no position recorded yet"; `FixedUpdate` replaces it with the first real one.
    _preFramePos = {};
    _trailRenderer = gameObject().GetComponent<eng::TrailRenderer>();
    // Needed for reuse: after a timeout `Update` leaves a large negative number here.
    _liveTime = 0;
}

void Bullet::Start() {
    const GameManager2* gm = GameManager2::Instance();
    if (!gm) return;
    const GunItem* gun = GunRowOrFallback(gm->CurrentGunId);
    if (!gun) return;
    _deactivateTime = gun->bblife;
    // Despite the name this is used as the flight speed, in `FixedUpdate`.
    bulletPower = static_cast<float>(gun->Power);
    // A shotgun's bullet keeps the scale it was made with.
    if (GunTypeInHand() != GunState::shotgun)
        transform().SetLocalScale({gun->bbsize, gun->bbsize, gun->bbsize});
}

// The flight follows the object's own right axis; the argument is kept only as the incoming
// direction for bounces. Turn the object before calling this and pass a matching direction, or the
// first bounce will leave at an unexpected angle.
void Bullet::SetDirection(Vec2 direction) {
    inDirection = direction;
    Vec3 right = transform().right();
    dir = Flat(right).Normalized();
    isMove = true;
}

bool Bullet::IsInView(Vec3 worldPos) const {
    const eng::Camera* camera = eng::Camera::main();
    // Without a main camera nothing counts as in view, so a rocket's area hit reaches nobody.
    return camera && camera->IsInView(worldPos);
}

void Bullet::FixedUpdate() {
    Vec2 pos = Flat(transform().position());
    if (_preFramePos.SqrLength() < 1e-10f) _preFramePos = pos;
    if (!isMove) return;
    // Written at every step, so a contact or a force cannot slow the bullet for long. Direction
    // (0.6, 0.8) at power 20 gives velocity (12, 16).
    if (eng::Rigidbody2D* rb = Body()) rb->SetLinearVelocity(dir.Normalized() * bulletPower);
}

eng::Routine Bullet::RecordFramePos() {
    // Waiting for the end of the frame keeps the previous position readable during this frame's
    // contacts; `HitBulletTrigger` takes its push direction from it.
    co_await eng::WaitForEndOfFrame();
    _preFramePos = Flat(transform().position());
}

void Bullet::Update() {
    eng::StartRoutine(*this, RecordFramePos());
    _liveTime += eng::Time::deltaTime();
    if (_liveTime <= _deactivateTime) return;
    // Disarms the timer. A rocket stays active while its explosion plays, and without this the
    // branch would run again on every frame.
    _liveTime = -1100;
    if (GunInHand() != RocketGunId) {
        LeavePlay();
        return;
    }
    StopRocket();
    // A rocket that has already hit something is running its own `RocketBoom`; a second one must
    // not start.
    if (!rocketIsBoom) {
        GameObject* hero = eng::FindWithTag(lc::TagPlayer);
        // No hit object is passed, which sends `RocketBoom` down its branch for a miss.
        BlowUpRocket(transform().position(), transform().eulerAngles(), hero, nullptr);
    }
}

void Bullet::LeavePlay() {
    GameManager* manager = LevelFurniture::Manager(*this);
    // With `BulletOver` set, a bullet leaving play also ends the attempt: firing is barred and the
    // hero plays the losing end. This comes before the bullet is handed back.
    if (const GameManager2* gm = GameManager2::Instance(); gm && gm->BulletOver) {
        if (manager) manager->canFire = false;
        if (LevelHero* hero = LevelFurniture::Hero(*this)) hero->PlayEndAni(false);
    }
    if (manager) manager->DeSpawnBullet(gameObject());
}

void Bullet::StopRocket() {
    SetChildSpritesShown(false);
    if (eng::Rigidbody2D* rb = Body()) rb->Sleep();
    // Asleep is not enough: the next step's velocity would wake it and carry it on unseen.
    isMove = false;
}

void Bullet::BlowUpRocket(Vec3 position, Vec3 euler, GameObject* effectParent, GameObject* hit) {
    // Set first, so that a collision and a trigger from the same impact cause one explosion.
    rocketIsBoom = true;
    StopRocket();
    SpawnBlast(position, euler, effectParent);
    eng::StartRoutine(*this, RocketBoom(hit, hit != nullptr));
}

GameObject* Bullet::SpawnBlast(Vec3 position, Vec3 euler, GameObject* parent) const {
    const GameObject* original = _effectBloomPrefab.Get();
    GameManager* manager = LevelFurniture::Manager(*this);
    // Null when the prefab or the manager is missing; the callers here ignore the result, so the
    // explosion goes on without its picture.
    return original && manager ? manager->ParticlePoolSpawn(*original, position, euler, parent) : nullptr;
}

// `hit` is a handle because the object may be destroyed during the wait. `withHit` separately
// remembers that there was one, so a vanished target is not mistaken for a miss.
eng::Routine Bullet::RocketBoom(eng::Handle<GameObject> hit, bool withHit) {
    co_await eng::WaitForSeconds(0.2);
    if (withHit) {
        if (GameObject* h = hit.Get()) {
            SpawnBlast(h->transform().position(), h->transform().eulerAngles(), h);
            for (int i = 0; i < 4; ++i) {
                PlayRocketSound();
                Vec3 c = h->transform().position();
                // On a hit the four extra blasts come together, each up to 4 units from the target
                // on either axis.
                SpawnBlast({c.x + eng::Random::Range(-4.0f, 4.0f), c.y + eng::Random::Range(-4.0f, 4.0f), 0}, {}, h);
            }
        }
    } else {
        // On a miss the blasts follow one another, at about 0.35, 0.5, 0.65 and 0.8 s after the
        // explosion began.
        co_await eng::WaitForSeconds(0.15);
        GameObject* parent = eng::FindWithTag(lc::TagRocketBoom);
        for (int i = 0; i < 4; ++i) {
            if (i > 0) co_await eng::WaitForSeconds(0.15);
            PlayRocketSound();
            Vec3 c = transform().position();
            SpawnBlast({c.x + eng::Random::Range(-6.0f, 6.0f), c.y + eng::Random::Range(-6.0f, 6.0f), 0}, {}, parent);
        }
    }
    // The area hit goes by view, not by distance: if the rocket's position is on screen, each
    // enemy and boss found is hit, however far away it stands.
    if (IsInView(transform().position())) {
        for (Enemy* e : eng::FindObjectsOfType<Enemy>()) {
            e->dy = Enemy::DieType::BoomHit;
            e->OnHit({0, 0, 0}, true);
        }
        for (BossTarget* boss : eng::FindObjectsOfType<BossTarget>()) boss->OnHit({0, 0, 0}, true);
    }
    // Leaves the last effects time to show before the object goes.
    co_await eng::WaitForSeconds(0.5);
    // A rocket is not handed back for reuse, which is why `rocketIsBoom` is not reset anywhere
    // here.
    eng::Destroy(&gameObject());
}

void Bullet::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // A collision without points gets a default contact, so the code below has something to read.
    // It is kept in a member because `PlaceHitEffect` uses it too.
    contact = collision.pointCount > 0 ? collision.GetContact(0) : eng::ContactPoint2D{};
    GameObject& other = *collision.gameObject;
    const int gun = GunInHand();
    if (gun == ExplodingShellGunId) {
        isMove = false;
        if (eng::TrailRenderer* trail = _trailRenderer.Get()) trail->Clear();
        // The shell stays where it struck while its grenade child plays, and must not touch
        // anything more. `OnDisable` turns simulation back on.
        if (eng::Rigidbody2D* rb = Body()) rb->SetSimulated(false);
        SetChildZeroSpriteShown(false);
        if (GameObject* grenade = _Grenade.Get()) {
            grenade->SetActive(true);
            if (Blast* blast = grenade->GetComponent<Blast>())
                blast->PlayExploseFor12();
            else
                LogMissingPart("Bullet", *grenade, "Grenade", "the exploding shell does not blow up");
        }
        // Leaves before the hit effect and the box check; what happens around the shell is up to
        // the grenade.
        return;
    }
    if (gun == RocketGunId) {
        if (rocketIsBoom) return;
        if (eng::TrailRenderer* trail = _trailRenderer.Get()) trail->SetEnabled(false);
        PlayRocketSound();
        BlowUpRocket(other.transform().position(), other.transform().eulerAngles(), &other, &other);
        return;
    }
    const GunState type = GunTypeInHand();
    if (type == GunState::handGun || type == GunState::rifle) {
        // Direction (1, -1) on a floor with normal (0, 1) becomes (1, 1). Both fields are updated
        // so that the next bounce starts from the new path.
        inDirection = Vec2::Reflect(inDirection, contact.normal);
        dir = inDirection;
    } else {
        // Other guns' bullets end at the first solid contact. The method goes on, since the effect
        // and the box below still need this hit.
        LeavePlay();
    }
    PlaceHitEffect(type == GunState::shotgun);
    if (TagContains(other, lc::TagShootableObj)) {
        if (ShotProp* box = other.GetComponent<ShotProp>())
            box->OnHit(contact.point);
        else
            LogMissingPart("Bullet", other, "BrokenableBox", "tagged \"" + other.tag() + "\", it does not break");
    }
}

void Bullet::PlaceHitEffect(bool shotgun) {
    GameObject* effect = ObjectPool::Instance()->GetObj("Prefabs/Effects/", "Shoot_Collide");
    bulletEffect = effect;
    if (!effect) return;
    effect->transform().SetPosition({contact.point.x, contact.point.y, 0});
    // Effects from the pool keep the scale of their last use, so it is set on each hit, for either
    // kind of gun.
    effect->transform().SetLocalScale(shotgun ? BulletEffectScale : BulletEffectScale2);
    if (auto* particles = effect->GetComponent<eng::ParticleSystem>()) particles->Play();
}

// Handles bodies the bullet passes through. An ordinary bullet is not removed here, so it flies on
// and can hit someone behind.
void Bullet::OnTriggerEnter2D(eng::Collider2D& other) {
    GameObject& go = other.gameObject();
    const Vec2 here = Flat(transform().position());
    if (TagContains(go, lc::TagEnemy)) {
        // A trigger reports no contact point, so the point of the collider nearest to the bullet
        // stands in for it.
        Vec2 closest = other.ClosestPoint(here);
        Enemy* enemy = go.GetComponentInParent<Enemy>();
        if (!enemy) {
            LogMissingPart("Bullet", go, "Enemy among its parents", "tagged \"" + go.tag() + "\", nobody is hit");
            return;
        }
        HitBulletTrigger(closest);
        // An even draw: 0 gives `NiceHit`, 1 gives `NiceShot`. It is stored before `OnHit` so the
        // enemy has it when the hit is handled.
        enemy->dy = eng::Random::RangeInclusive(0, 1) == 0 ? Enemy::DieType::NiceHit : Enemy::DieType::NiceShot;
        enemy->OnHit({closest.x, closest.y, 0}, false);
    } else if (TagContains(go, lc::TagBoss)) {
        Vec2 closest = other.ClosestPoint(here);
        BossTarget* boss = go.GetComponentInParent<BossTarget>();
        if (!boss) {
            LogMissingPart("Bullet", go, "Boss among its parents", "tagged \"" + go.tag() + "\", nothing is hit");
            return;
        }
        HitBulletTrigger(closest);
        boss->OnHit({closest.x, closest.y, 0}, false);
    }
    // A rocket goes off in whatever trigger it enters, not just in an enemy or the boss. Those two
    // have had their ordinary hit by now, and the area hit follows later.
    if (GunInHand() == RocketGunId && !rocketIsBoom)
        BlowUpRocket(go.transform().position(), go.transform().eulerAngles(), &go, &go);
}

void Bullet::HitBulletTrigger(Vec2 closestPoint) {
    GameManager* manager = LevelFurniture::Manager(*this);
    GameObject* trigger = manager ? manager->SpawnBulletTrigger() : nullptr;
    if (!trigger) return;
    trigger->transform().SetPosition({closestPoint.x, closestPoint.y, 0});
    trigger->transform().SetEulerAngles(transform().eulerAngles());
    // Switched on only after being placed, so it does not appear where it was last used.
    trigger->SetActive(true);
    eng::Rigidbody2D* rb = trigger->GetComponent<eng::Rigidbody2D>();
    if (!rb) return;
    // A lent body keeps the speed it had when it went back; the push starts from rest.
    rb->SetLinearVelocity({});
    // Where the bullet was and where it touches can coincide (a stopped shell inside a body):
    // then there is no direction to push in.
    Vec2 away = (closestPoint - _preFramePos).Normalized();
    // From (1, 2) to a touch at (4, 6) the direction is (0.6, 0.8) and the push (18, 24).
    Vec2 impulse = away * HitTriggerImpulse;
    if (away.SqrLength() > 0 && std::isfinite(impulse.x) && std::isfinite(impulse.y)) rb->AddImpulse(impulse);
}

// Clears the trails so that the next shot does not draw a streak from this bullet's last position
// to the muzzle. For the shotgun the trails sit on the children.
void Bullet::OnDisable() {
    if (GunTypeInHand() == GunState::shotgun) {
        for (GameObject* child : gameObject().Children())
            if (auto* trail = child->GetComponent<eng::TrailRenderer>()) trail->Clear();
    } else if (eng::TrailRenderer* trail = _trailRenderer.Get()) {
        // A rocket's collision switches its trail off; this switches it on again.
        if (GunInHand() == RocketGunId) trail->SetEnabled(true);
        trail->Clear();
    }
    // A shell that stopped at a wall is made ready again whatever gun is in hand now, or the next
    // shot from this pooled instance would stay frozen at the muzzle.
    if (GameObject* grenade = _Grenade.Get()) {
        grenade->SetActive(false);
        isMove = true;
        if (eng::Rigidbody2D* rb = Body()) rb->SetSimulated(true);
        SetChildZeroSpriteShown(true);
    }
}

void Bullet::SetChildZeroSpriteShown(bool shown) {
    // Only the first child is the shell's picture; the others keep their state.
    GameObject* child = gameObject().GetChild(0);
    if (!child) return;
    if (auto* sprite = child->GetComponent<eng::SpriteRenderer>()) sprite->SetEnabled(shown);
}

void Bullet::SetChildSpritesShown(bool shown) {
    for (auto* sprite : gameObject().GetComponentsInChildren<eng::SpriteRenderer>(true))
        if (&sprite->gameObject() != &gameObject()) sprite->SetEnabled(shown);
}
