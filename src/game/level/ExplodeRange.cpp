/*
 * Finds the colliders inside a circle and applies to each the rules its tag matches. OnExplode and
 * OnGrenadeExplode both run Blast, which makes the query and passes the colliders to HitOne with a
 * flag telling a grenade from a box. HitOne looks for the component that a matching tag calls for
 * and logs when it is absent. A box's hit on a character, and either kind of hit on the boss, also
 * starts HitBulletTrigger, which acts after the blast itself is over.
 */
#include "game/level/ExplodeRange.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/MissingPart.h"
#include "game/level/BossTarget.h"
#include "game/level/Enemy.h"
#include "game/level/ExplodeBox.h"
#include "game/level/GameManager.h"
#include "game/level/LevelFurniture.h"
#include "game/level/MovableProp.h"
#include "game/level/WoodenProp.h"

using eng::GameObject;
using eng::Vec2;
namespace lc = LevelContract;

namespace {

constexpr float DefaultPower = 20;
// The shove a bullet hit trigger gets out of the blast.
constexpr float HitTriggerImpulse = 10;

// Part of the tag is enough, so one tag holding several of the names sets off several rules in
// HitOne.
bool TagContains(const GameObject& go, const char* part) { return go.tag().find(part) != std::string::npos; }

Vec2 Flat(eng::Vec3 v) { return {v.x, v.y}; }

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

} // namespace

void ExplodeRange::Awake() {
    if (_power == 0) _power = DefaultPower;
    if (!_circleCollider2D) _circleCollider2D = GetComponent<eng::CircleCollider2D>();
    if (!_circleCollider2D) LogMissingPart("ExplodeRange", gameObject(), "CircleCollider2D", "its blasts reach nothing");
}

Vec2 ExplodeRange::Centre() const { return Flat(transform().position()); }

float ExplodeRange::Radius() const {
    const eng::CircleCollider2D* circle = _circleCollider2D.Get();
    return circle ? circle->radius() : 0;
}

void ExplodeRange::OnExplode() { Blast(false); }

void ExplodeRange::OnGrenadeExplode() { Blast(true); }

void ExplodeRange::Blast(bool grenade) {
    // Centre and radius are read once, so everything found is judged from the same spot even if a
    // rule moves the zone.
    const Vec2 centre = Centre();
    const float radius = Radius();
    if (radius > 0) {
        // Handles: a rule may destroy or switch off what a later collider belongs to.
        std::vector<eng::Handle<eng::Collider2D>> found;
        for (eng::Collider2D* c : eng::Physics2D::OverlapCircleAll(centre, radius)) found.emplace_back(c);
        for (const auto& h : found)
            if (eng::Collider2D* c = h.Get()) HitOne(*c, grenade, centre);
    }
    if (eng::CircleCollider2D* circle = _circleCollider2D.Get()) circle->SetEnabled(false);
}

void ExplodeRange::HitOne(eng::Collider2D& collider, bool grenade, Vec2 centre) {
    GameObject& go = collider.gameObject();
    const Vec2 closest = collider.ClosestPoint(centre);
    const eng::Vec3 at{closest.x, closest.y, 0};

    if (TagContains(go, lc::TagEnemy)) {
        if (Enemy* enemy = go.GetComponentInParent<Enemy>()) {
            if (grenade) {
                enemy->OnHitForGrenade(at, false);
            } else {
                eng::StartRoutine(*this, HitBulletTrigger(closest));
                // Set before OnHit, since `dy` picks the kill word of this death.
                enemy->dy = Enemy::DieType::BoomHit;
                enemy->OnHit(at, true);
            }
        } else {
            LogMissingPart("ExplodeRange", go, "Enemy among its parents", "the blast kills nobody there");
        }
    }

    const bool pushed = TagContains(go, lc::TagShootableObj) || TagContains(go, lc::TagIron) ||
                        (grenade && TagContains(go, lc::TagTreasure));
    if (pushed) {
        // The body may sit on a parent of the collider. A body with two matching colliders in the
        // circle gets two impulses, one from each HitOne call.
        if (eng::Rigidbody2D* body = go.GetComponentInParent<eng::Rigidbody2D>()) {
            // The push is the closest point itself less the unit vector towards the blast centre,
            // times the power: the level tuning follows this rule as it is.
            const Vec2 impulse = closest - centre.Normalized() * _power;
            if (Finite(impulse)) body->AddImpulse(impulse);
        } else {
            LogMissingPart("ExplodeRange", go, "Rigidbody2D among its parents", "the blast pushes nothing there");
        }
    }

    if (TagContains(go, lc::TagBoss)) {
        if (BossTarget* boss = go.GetComponentInParent<BossTarget>()) {
            eng::StartRoutine(*this, HitBulletTrigger(closest));
            // A grenade only shoves; a box's blast hits the boss as a bullet of the saved gun would.
            if (!grenade) boss->OnHit(at, false);
        } else {
            LogMissingPart("ExplodeRange", go, "Boss among its parents", "the blast does not hurt it");
        }
    }

    if (TagContains(go, lc::TagExplodeBox) || TagContains(go, lc::TagTimer)) {
        ExplodeBox* box = go.GetComponentInParent<ExplodeBox>();
        if (!box) {
            LogMissingPart("ExplodeRange", go, "ExplodeBox", "the blast sets nothing off there");
        } else if (!box->isExplose) {
            // Marked before Explose, which does not test the flag itself: a second collider of the
            // same box, or another blast during the 0.25 s wait, then finds it set and starts no
            // second delay. Explose(true) only starts a waiting routine, so the next box's blast
            // does not run inside this loop over colliders.
            box->isExplose = true;
            box->Explose(true);
        }
    }

    if (TagContains(go, lc::TagAcid)) {
        if (MovableProp* tank = go.GetComponent<MovableProp>()) {
            tank->ShowAcidWater();
        } else if (!go.GetComponentInParent<ExplodeBox>()) {
            // An acid explosive box shares the tag and rightly has no tank to spill.
            LogMissingPart("ExplodeRange", go, "MoveableBox", "no acid spills");
        }
    }

    if (TagContains(go, lc::TagWood)) {
        if (WoodenProp* wood = go.GetComponent<WoodenProp>()) {
            if (!wood->IsBroken()) {
                // Marked before breaking and tested above, so that an object with several
                // colliders in the circle is broken once.
                wood->MarkBroken();
                wood->Broken(1);
            }
        } else {
            LogMissingPart("ExplodeRange", go, "BorkenBox", "the wood stays whole");
        }
    }
}

eng::Routine ExplodeRange::HitBulletTrigger(Vec2 closestPoint) {
    co_await eng::WaitFrames(2);
    gameplay::GameManager* manager = LevelFurniture::Manager(*this);
    GameObject* trigger = manager ? manager->SpawnBulletTrigger() : nullptr;
    if (!trigger) co_return;
    // Placed before it is switched on, so that it does not come alive at the spot where it was
    // last left.
    trigger->transform().SetPosition({closestPoint.x, closestPoint.y, 0});
    trigger->SetActive(true);
    eng::Rigidbody2D* rb = trigger->GetComponent<eng::Rigidbody2D>();
    if (!rb) co_return;
    // A lent body keeps the speed it had when it went back; the shove starts from rest.
    rb->SetLinearVelocity({});
    // The direction is taken from the zone's position after the wait. With the centre at (1, 1)
    // and the point at (4, 5) the difference (3, 4) has length 5, so the unit vector is (0.6, 0.8)
    // and the impulse (6, 8). A point exactly on the centre gives no direction, and the test below
    // then leaves the trigger at rest.
    const Vec2 away = (closestPoint - Centre()).Normalized();
    if (away.SqrLength() > 0) rb->AddImpulse(away * HitTriggerImpulse);
}
