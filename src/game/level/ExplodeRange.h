#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class CircleCollider2D;
class Collider2D;
}

// The blast zone of an explosive box (its child "Range") and of a grenade. The zone's circle
// collider only carries the blast radius: it is never a live trigger, and a blast is one circle
// query around the zone. Every collider the query finds is handled by each rule its tag matches,
// so a character found through several colliders is hit by each of them.
class ExplodeRange : public eng::Component {
public:
    // Push strength of the blast; 0 in the content means 20.
    float _power = 0;
    // The circle on the zone's object whose radius is the blast radius (world units; the zone
    // stays at unit scale). Switched off after every blast; its radius is still read.
    eng::Handle<eng::CircleCollider2D> _circleCollider2D;

    // The blast of an explosive box: kills and pushes, hurts the boss, sets off other boxes,
    // spills acid tanks and breaks wooden boxes.
    void OnExplode();
    // The blast of a grenade: kills at once, also pushes treasure, never hurts the boss.
    void OnGrenadeExplode();
    // Two frames later, a bullet hit trigger at `closestPoint`, shoved away from the blast.
    eng::Routine HitBulletTrigger(eng::Vec2 closestPoint);

    // The blast centre and radius (0 without a circle).
    eng::Vec2 Centre() const;
    float Radius() const;

private:
    void Awake() override;
    void Blast(bool grenade);
    void HitOne(eng::Collider2D& collider, bool grenade, eng::Vec2 centre);
};
