/*
 * Pushes a body that hits the spring away from its centre and plays the parent's animation; the
 * push loses one unit per throw for as long as the same name keeps returning.
 */
#include "game/level/SpringScript.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/foundation/MissingPart.h"

void SpringScript::Awake() {
    forcestart = force;
    // With the default force of 17 the limit is 14, so one object is thrown at 17, 16, 15 and 14;
    // its fifth contact finds 13 and gets no push.
    limit = force - 3;
}

void SpringScript::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!collision.gameObject) return;
    eng::GameObject& other = *collision.gameObject;
    // Objects are told apart by name alone, so two that share a name wear the push down together.
    if (other.name() != incomingname) force = forcestart;
    incomingname = other.name();
    if (force < limit) return;
    eng::Rigidbody2D* body = collision.rigidbody ? collision.rigidbody : other.GetComponent<eng::Rigidbody2D>();
    if (!body) return;
    // World positions: props share an unrotated, unscaled parent, so they equal the local ones.
    const eng::Vec3 d = other.transform().position() - transform().position();
    const eng::Vec2 away = eng::Vec2{d.x, d.y}.Normalized();
    body->AddImpulse(away * force);
    force -= 1;
    eng::GameObject* parent = gameObject().parent();
    eng::Animator* animator = parent ? parent->GetComponent<eng::Animator>() : nullptr;
    if (animator)
        animator->Play("Spring_on");
    else
        LogMissingPart("SpringScript", parent ? *parent : gameObject(), "Animator", "the spring does not bounce");
}
