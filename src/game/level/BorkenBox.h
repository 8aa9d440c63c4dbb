#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/level/WoodenProp.h"

namespace eng {
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
struct Collision2D;
class Collider2D;
}

// The wooden box (tag "Wood"): a bullet, a character falling to its death or a hard-falling iron
// box breaks it, and its planks tumble down with whatever stood on it; a blast breaks it at once.
// Acid water or a water drop rots it away. `ConnectObjects`, when set, is held in the air by the
// box and falls when it goes.
class BorkenBox : public eng::Component, public WoodenProp {
public:
    eng::Handle<eng::GameObject> ConnectObjects;
    // The first rigid body and sprite renderer among the box and its children.
    eng::Handle<eng::Rigidbody2D> _rig;
    eng::Handle<eng::SpriteRenderer> _sprite;
    bool isBroken = false;
    // Acid water or a water drop has started to rot it.
    bool fushi = false;

    bool IsBroken() const override { return isBroken; }
    void MarkBroken() override { isBroken = true; }
    // With a positive delay on a box not yet broken, it breaks that much later; otherwise now.
    void Broken(float delaytime) override;
    eng::Routine DelayHide(bool isAcid);

private:
    void Awake() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

    eng::Routine DelayBreak(float seconds);
    void BreakNow();
    void DropConnected();
};
