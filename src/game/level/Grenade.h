#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collision2D.h"
#include "game/level/Blast.h"

namespace eng {
class GameObject;
}
class ExplodeRange;

// The grenade: on the thrown grenade gun (gun 15) and on the hidden grenade child of the exploding
// shell (gun 12). The thrown one blows up when its flight ends (or when it meets scenery or a
// heavy prop on the way) and 1.1 s later the hero holds his own gun again; the shell's blows up at
// the shell's first contact, on every shot, as the shell's bullet is re-used.
class Grenade : public eng::Component, public Blast {
public:
    // The blast zone among its children, looked up whenever the grenade is created or enabled.
    eng::Handle<ExplodeRange> _explodeRange;
    // The blast effect; each blast makes a copy as a child of the grenade, and the next blast
    // copies that copy.
    eng::AssetRef<eng::GameObject> _effectPrefab;
    eng::Handle<eng::GameObject> _effectCopy;
    // Blown up; cleared whenever the grenade is enabled.
    bool isExplose = false;
    // The spinning picture of the thrown grenade, hidden at the blast.
    eng::Handle<eng::GameObject> RoteteSprite;

    void PlayExplose() override;
    void PlayExploseFor12() override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

    void FindZone();
    // A copy of the blast effect at the grenade, as its child, playing.
    void SpawnEffect();
};
