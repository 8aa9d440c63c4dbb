#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/level/MovableProp.h"

namespace eng {
class Collider2D;
class GameObject;
struct Collision2D;
}

// A loose heavy prop: an iron box (tag "Iron"), a turning saw, a spiked weight or an acid tank
// (tag "Acid"), often hung on a rope. It kills the characters it touches, falls when a bullet or
// a hard fall knocks it loose from its rope, and arms itself once it has fallen more than a unit,
// so that what it lands on (explosive and wooden boxes) goes off.
class MoveableBox : public eng::Component, public MovableProp {
public:
    // Latched once the box has moved more than 1 unit up or down from `height`, which then
    // follows it.
    bool canHitWood = false;
    float height = 0;
    // A saw: turns clockwise one degree every physics step. A spiked weight.
    bool isJagged = false;
    bool isThorn = false;
    // The rope's top piece, hidden when the box is knocked loose so the box falls.
    eng::Handle<eng::GameObject> RopeTop;
    // The acid tank's liquid, hidden until the tank spills; adopted by the box when it wakes.
    eng::Handle<eng::GameObject> AcidWaterObj;
    // A spill is pending until the tank has come to rest; where it was at the last pending frame.
    bool move = false;
    eng::Vec3 lastpos;
    // Acid water or a water drop is eating the box.
    bool fushi = false;

    void ShowAcidWater() override;
    bool CanHitWood() const override { return canHitWood; }
    // Corrosion: the acid effect (at the centre for acid water, 1 unit up for a water drop), then
    // the box fades away and is switched off.
    eng::Routine DelayHide(bool isAcid);

private:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};
