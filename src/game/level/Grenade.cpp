/*
 * Blows a grenade up once per enabling, with isExplose as the latch. The thrown grenade goes
 * through PlayExplose, which needs a Gun on the same object with a started flight and ends by
 * scheduling the hero's own gun. The shell's grenade goes through PlayExploseFor12, which shows
 * the effect and sets off the zone and leaves the gun alone.
 */
#include "game/level/Grenade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/MissingPart.h"
#include "game/level/ExplodeRange.h"
#include "game/level/Gun.h"

using eng::GameObject;
namespace lc = LevelContract;

void Grenade::Awake() { FindZone(); }

void Grenade::OnEnable() {
    FindZone();
    isExplose = false;
}

void Grenade::FindZone() {
    _explodeRange = gameObject().GetComponentInChildren<ExplodeRange>(true);
    if (!_explodeRange) LogMissingPart("Grenade", gameObject(), "ExplodeRange", "its blast reaches nothing");
}

void Grenade::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (isExplose || !collision.gameObject) return;
    const int layer = collision.gameObject->layer();
    // Contact with any other layer lets the grenade fly on to the end of its path.
    if (layer == lc::LayerHeavy || layer == lc::LayerDefault) PlayExplose();
}

void Grenade::PlayExplose() {
    if (isExplose) return;
    // Only a thrown grenade: its gun holds the throw's flight.
    Gun* gun = GetComponent<Gun>();
    if (!gun) {
        LogMissingPart("Grenade", gameObject(), "Gun", "it is never thrown, so it never blows up");
        return;
    }
    // Id 0 means that no throw has been stored: a grenade still in the hand that touches scenery
    // stops here.
    if (gun->t.id() == 0) return;
    isExplose = true;
    // On contact the path is not finished yet; left running, it would go on moving the spent
    // grenade.
    gun->t.Kill(false);
    if (GameObject* parent = eng::FindWithTag(lc::TagGrenadeParent))
        gameObject().SetParent(parent, true);
    else
        LogMissingPart("Grenade", gameObject(), "object tagged \"GrenadeParent\" in its scene",
                       "the spent grenade stays in the hero's hand");
    // Only the pictures are hidden. The effect becomes a child of this object, so switching the
    // whole object off would hide the blast too.
    if (auto* sprite = gameObject().GetComponentInChildren<eng::SpriteRenderer>(true)) sprite->SetEnabled(false);
    if (GameObject* spin = RoteteSprite.Get()) spin->SetActive(false);
    SpawnEffect();
    if (ExplodeRange* zone = _explodeRange.Get()) zone->OnGrenadeExplode();
    gun->PlayFireSound();
    gun->GiveGunBackAfterBlast();
}

void Grenade::PlayExploseFor12() {
    if (isExplose) return;
    isExplose = true;
    SpawnEffect();
    if (ExplodeRange* zone = _explodeRange.Get()) zone->OnGrenadeExplode();
}

void Grenade::SpawnEffect() {
    const GameObject* original = _effectCopy ? _effectCopy.Get() : _effectPrefab.Get();
    if (!original) {
        LogMissingPart("Grenade", gameObject(), "blast effect", "it blows up unseen");
        return;
    }
    GameObject* copy = eng::Instantiate(*original, transform().position(), transform().eulerAngles(), &gameObject());
    // Makes the effect visible whatever the active state of the object it was copied from.
    copy->SetActive(true);
    _effectCopy = copy;
    if (auto* particles = copy->GetComponentInChildren<eng::ParticleSystem>(true)) particles->Play();
}
