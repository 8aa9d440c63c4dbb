#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Rigidbody2D;
}

// The level's shatter force, one per level scene (the level manager's `ExplosionWoker`): when a
// breakable box is shot it throws the loose bodies around it away, during one physics step.
class ExplosionWoker : public eng::Component {
public:
    float force = 50;
    float radius = 5;
    float upliftModifer = 5;

    // Moves the shatter object to the world point and throws the bodies there at the next step.
    void doExplosion(eng::Vec3 position);
    eng::Routine waitAndExplode();
    // The force on one body: along the way from the blast, falling off with distance (and turning
    // into a pull beyond the radius), plus a lift.
    static void AddExplosionForce(eng::Rigidbody2D& body, float explosionForce, eng::Vec3 explosionPosition,
                                  float explosionRadius, float upliftModifier);
};
