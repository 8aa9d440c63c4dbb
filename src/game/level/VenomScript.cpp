/*
 * Switches off a touched object on the dissolvable layer, then gives the listed bodies gravity.
 */
#include "game/level/VenomScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/foundation/LevelContract.h"

void VenomScript::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (eng::GameObject* other = collision.gameObject; other && other->layer() == LevelContract::LayerDissolvable)
        other->SetActive(false);
    // This loop sits outside the layer test, so contact with an object on another layer releases
    // the bodies too.
    for (const eng::Handle<eng::Rigidbody2D>& handle : RigiList)
        if (eng::Rigidbody2D* body = handle.Get()) body->SetGravityScale(1);
}
