#pragma once
#include <array>
#include <cstdint>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collision2D.h"

namespace eng {
class Animator;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
}
class ExplodeRange;

// An explosive box: tagged "ExplodeBox", "Timer" for the timed box (it blows up 2 s after it is
// set off) or "Acid" for the acid box (its venom shows when it blows up). A bullet sets it off at
// once; a body or a heavy prop only once the box has been moved or has fallen; acid water and
// water drops corrode it until it blows. A blast catching a box sets it off 0.25 s later (a timed
// box 2 s later), so boxes in a row go off one after the other, each once.
class ExplodeBox : public eng::Component {
public:
    // The first blast zone, rigid body and sprite renderer among the box and its children.
    eng::Handle<ExplodeRange> _explodeRange;
    eng::Handle<eng::Rigidbody2D> _rig;
    eng::Handle<eng::SpriteRenderer> _sprite;
    // The blast, a particle template spawned from the pool "Bullet" at the box.
    eng::AssetRef<eng::GameObject> _effectPrefab;
    // The acid box's venom, adopted by the box when it is created and shown at its blast.
    eng::Handle<eng::GameObject> VenomObj;
    // Blown up or counting down: a box blows up once.
    bool isExplose = false;
    // The box has fallen more than 1 unit from its start height: any contact sets it off.
    bool isDown = false;
    float height = 0;
    eng::Vec3 StartPos;
    // Acid water or a water drop has started to corrode it.
    bool fushi = false;
    // The vibration pattern: milliseconds of pause, then of vibration.
    std::array<std::int64_t, 2> ls{0, 100};

    // Sets the box off (contacts, triggers, corrosion): a timed box starts its countdown, any
    // other box blows up now. Nothing once it is set off.
    void PlayExplose();
    // Sets the box off from a blast (`delay`: after 0.25 s, a timed box after 2 s) or from the
    // switch prop (at once). The caller marks the box.
    void Explose(bool delay);
    eng::Routine DelayExplose(float delayTime);
    // Corrosion: the acid effect (at the centre for acid water, 1 unit up for a water drop),
    // then the blast 2 s later.
    eng::Routine DelayHide(bool isAcid);

private:
    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

    // The blast itself: the zone's blast, the box hidden and no longer simulated, the effect and
    // the sound, and the acid box's venom.
    void BlowUp();
    void StartCountdown(float seconds);
};
