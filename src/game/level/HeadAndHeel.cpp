/*
 * Turns the first fitting trigger contact into one hit on the zone's character, with the cause of
 * death picked from the other object's layer. Awake fills the references the content left empty,
 * and the contact handler relies on them.
 */
#include "game/level/HeadAndHeel.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/MissingPart.h"
#include "game/level/Enemy.h"

namespace lc = LevelContract;

void HeadAndHeel::Awake() {
    if (!HeadPos) HeadPos = &gameObject();
    if (!enemy) enemy = gameObject().GetComponentInParent<Enemy>();
    if (!enemy) LogMissingPart("HeadAndHeel", gameObject(), "Enemy among its parents", "the zone hurts nobody");
}

// Default-layer objects tagged as terrain are filtered out, so touching the ground crushes nobody.
// Without a character the handler returns early and the zone stays enabled.
void HeadAndHeel::OnTriggerEnter2D(eng::Collider2D& other) {
    const eng::GameObject& go = other.gameObject();
    const int layer = go.layer();
    const bool bullet = layer == lc::LayerBullet;
    if (!bullet && layer != lc::LayerHeavy && !(layer == lc::LayerDefault && go.tag() != lc::TagTerrain)) return;
    Enemy* character = enemy.Get();
    if (!character) return;
    // Set before OnHit, so that code running inside the hit already sees this contact's cause.
    character->dy = bullet ? Enemy::DieType::HeadShot : Enemy::DieType::CrushDown;
    const eng::GameObject* at = HeadPos.Get();
    character->OnHit(at ? at->transform().position() : transform().position(), false);
    // Once: the zone goes quiet.
    if (auto* body = gameObject().GetComponent<eng::Rigidbody2D>()) body->Sleep();
    if (auto* zone = gameObject().GetComponent<eng::Collider2D>()) zone->SetEnabled(false);
}
