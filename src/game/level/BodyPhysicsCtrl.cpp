#include "game/level/BodyPhysicsCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Rigidbody2D.h"

void BodyPhysicsCtrl::Awake() {
    _bodyRigidParts = {_body,     _head,     _head1,     _bigArmL,   _bigArmR,  _smallArmL,
                       _smallArmR, _bigLegL, _bigLegR, _smallLegL, _smallLegR};
}

void BodyPhysicsCtrl::DisableBodyPartsPhysics() {
    for (const auto& part : _bodyRigidParts)
        if (eng::Rigidbody2D* rb = part.Get()) rb->SetSimulated(false);
}

void BodyPhysicsCtrl::EnableBodyPartsPhysics() {
    int layer = eng::Layers::NameToLayer("BodyHitEnemy");
    if (layer < 0) layer = DefaultRagdollLayer;
    for (const auto& part : _bodyRigidParts)
        if (eng::Rigidbody2D* rb = part.Get()) {
            rb->SetSimulated(true);
            rb->gameObject().SetLayer(layer);
        }
}
