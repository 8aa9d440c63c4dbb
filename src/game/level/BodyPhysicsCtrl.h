#pragma once
#include "engine/core/Component.h"

#include <vector>

namespace eng {
class GameObject;
class Ragdoll2D;
class Rigidbody2D;
}

// The physical side of a character's rig: its eleven body parts, the gun mount and the hand
// targets. It switches the body between animated (the parts are not simulated, the animator and
// the solvers move them) and ragdoll (the parts are simulated from where the animation left them,
// on the layer "BodyHitEnemy", and hold their bones), through the rig's Ragdoll2D.
class BodyPhysicsCtrl : public eng::Component {
public:
    eng::Handle<eng::Rigidbody2D> _body, _head, _head1, _bigArmL, _bigArmR, _smallArmL, _smallArmR, _bigLegL,
        _bigLegR, _smallLegL, _smallLegR;
    // The gun mount (the hero's gun is made as its child) and the body's picture.
    eng::Handle<eng::GameObject> _gun;
    eng::Handle<eng::GameObject> _body2;
    // The targets of the hand solvers; the left one is the hero's aim target.
    eng::Handle<eng::GameObject> _limb_hand_L_Target;
    eng::Handle<eng::GameObject> _limb_hand_R_Target;
    // The hands the body animation draws, shown instead of the solver-driven ones while it moves the arms.
    eng::Handle<eng::GameObject> _Ani_hand_L;
    eng::Handle<eng::GameObject> _Ani_hand_R;
    // The eleven parts in the order above, listed when the rig wakes; a missing one is skipped.
    std::vector<eng::Handle<eng::Rigidbody2D>> _bodyRigidParts;

    // Animated: no part is simulated.
    void DisableBodyPartsPhysics();
    // Ragdoll: every part is simulated and its object moves to the layer "BodyHitEnemy".
    void EnableBodyPartsPhysics();

private:
    void Awake() override;
    eng::Ragdoll2D* Ragdoll() const;
};
