/*
 * Throws the rigid bodies around a point. doExplosion moves this object to the point and starts
 * waitAndExplode, which reads the centre back from the transform, gathers the bodies in the circle
 * and hands each to AddExplosionForce.
 */
#include "game/level/ExplosionWoker.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

eng::Vec2 Flat(eng::Vec3 v) { return {v.x, v.y}; }

} // namespace

void ExplosionWoker::doExplosion(eng::Vec3 position) {
    // The level manager stands at the origin, unscaled: the world point is the local one.
    transform().SetLocalPosition(position);
    eng::StartRoutine(*this, waitAndExplode());
}

eng::Routine ExplosionWoker::waitAndExplode() {
    co_await eng::WaitForFixedUpdate();
    const eng::Vec3 centre = transform().position();
    std::vector<eng::Handle<eng::Rigidbody2D>> bodies;
    for (eng::Collider2D* c : eng::Physics2D::OverlapCircleAll(Flat(centre), radius)) {
        eng::GameObject& go = c->gameObject();
        if (go.name() == "hero") continue;
        if (eng::Rigidbody2D* body = go.GetComponent<eng::Rigidbody2D>()) bodies.emplace_back(body);
    }
    // Once for every collider found, so a body with several colliders is thrown several times.
    for (const auto& h : bodies)
        if (eng::Rigidbody2D* body = h.Get()) AddExplosionForce(*body, force, centre, radius, upliftModifer);
}

void ExplosionWoker::AddExplosionForce(eng::Rigidbody2D& body, float explosionForce, eng::Vec3 explosionPosition,
                                       float explosionRadius, float upliftModifier) {
    // The radius is a divisor below, so zero has to stop here.
    if (explosionRadius <= 0) return;
    // With force 100, radius 4 and a body 1 unit to the right, the falloff is 1 - 1/4 = 0.75 and
    // the push (75, 0). An uplift of 2 adds 100 * (1 - 2/4) = 50 upwards, whatever the distance.
    const eng::Vec2 d = Flat(body.transform().position()) - Flat(explosionPosition);
    const float falloff = 1 - d.Length() / explosionRadius;
    eng::Vec2 push = d.Normalized() * (explosionForce * falloff);
    if (upliftModifier != 0) push += eng::Vec2{0, 1} * (explosionForce * (1 - upliftModifier / explosionRadius));
    if (std::isfinite(push.x) && std::isfinite(push.y)) body.AddForce(push);
}
