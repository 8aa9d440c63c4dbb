/*
 * Cuts a rope link on its first bullet contact by disabling the hinges on its own object; isCut
 * makes later contacts and repeated calls do nothing.
 */
#include "game/level/RopeSegment.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/PropContact.h"

void RopeSegment::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!isCut && PropContact::BulletOf(collision)) Cut();
}

void RopeSegment::Cut() {
    if (isCut) return;
    isCut = true;
    for (eng::HingeJoint2D* hinge : gameObject().GetComponents<eng::HingeJoint2D>()) hinge->SetEnabled(false);
}
