/*
 * Gathers a character's body parts into one list and hands them to a Ragdoll2D on the same object,
 * which then does the switching between animation and physics. Awake must run first, as it
 * supplies the component and its parts.
 */
#include "game/level/BodyPhysicsCtrl.h"

#include "engine/anim/Ragdoll2D.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

void BodyPhysicsCtrl::Awake() {
    _bodyRigidParts = {_body,     _head,     _head1,     _bigArmL,   _bigArmR,  _smallArmL,
                       _smallArmR, _bigLegL, _bigLegR, _smallLegL, _smallLegR};
    // The switch itself is the rig's ragdoll, over exactly these parts.
    eng::Ragdoll2D* ragdoll = gameObject().GetComponent<eng::Ragdoll2D>();
    // A ragdoll already on the object is reused and its parts are set anew.
    if (!ragdoll) ragdoll = gameObject().AddComponent<eng::Ragdoll2D>();
    std::vector<eng::Rigidbody2D*> parts;
    for (const auto& part : _bodyRigidParts) parts.push_back(part.Get());
    ragdoll->SetParts(parts);
}

eng::Ragdoll2D* BodyPhysicsCtrl::Ragdoll() const { return gameObject().GetComponent<eng::Ragdoll2D>(); }

void BodyPhysicsCtrl::DisableBodyPartsPhysics() {
    // Without a ragdoll component the call does nothing.
    if (eng::Ragdoll2D* ragdoll = Ragdoll()) ragdoll->DisableRagdoll();
}

void BodyPhysicsCtrl::EnableBodyPartsPhysics() {
    if (eng::Ragdoll2D* ragdoll = Ragdoll()) ragdoll->EnableRagdoll();
}
