/*
 * Reacts to touches in two separate ways: acid water starts a one-time dissolve, and a trigger
 * overlap with a character's collider hits that character. Triggers and solid contacts both lead
 * to TouchAcid, but only triggers can hit. The `fushi` flag is shared by both paths and is never
 * cleared here.
 */
#include "game/level/PlayerBodyForAcid.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/MissingPart.h"
#include "game/level/Enemy.h"
#include "game/level/PropContact.h"

namespace lc = LevelContract;

namespace {
constexpr double DissolveAfter = 2;
constexpr float FadeSeconds = 1;
} // namespace

void PlayerBodyForAcid::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject& go = other.gameObject();
    TouchAcid(go);
    // A substring test, so longer tags that contain the enemy tag count as well.
    if (go.tag().find(lc::TagEnemy) == std::string::npos) return;
    Enemy* enemy = go.GetComponentInParent<Enemy>();
    if (!enemy) {
        LogMissingPart("PlayerBodyForAcid", go, "Enemy among its parents", "tagged \"" + go.tag() + "\", nobody is hit");
        return;
    }
    const eng::Vec3 here = transform().position();
    // The hit lands on the touched collider at the point nearest to this body's position, with z
    // set to 0.
    const eng::Vec2 at = other.ClosestPoint({here.x, here.y});
    enemy->OnHit({at.x, at.y, 0}, false);
}

void PlayerBodyForAcid::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (collision.gameObject) TouchAcid(*collision.gameObject);
}

void PlayerBodyForAcid::TouchAcid(const eng::GameObject& other) {
    if (fushi || other.tag() != lc::TagAcidWater) return;
    // Latched before the routine starts, so further acid contacts cannot start a second one.
    fushi = true;
    eng::StartRoutine(*this, Dissolve());
}

eng::Routine PlayerBodyForAcid::Dissolve() {
    m_effect = PropContact::ShowAciding(gameObject(), {0, 0, 0});
    co_await eng::WaitForSeconds(DissolveAfter);
    for (const auto& part : bodypart) {
        eng::SpriteRenderer* sprite = part.Get();
        if (!sprite) continue;
        // The callback gets its own copy of the handle and so does not reach back into this
        // component. Each part's fade switches off the same effect, about 3 s after the touch (2 s
        // wait, 1 s fade); repeating that is harmless.
        eng::Handle<eng::GameObject> effect = m_effect;
        PropContact::FadeSprite(*sprite, 0, FadeSeconds, [effect] {
            if (eng::GameObject* e = effect.Get()) e->SetActive(false);
        });
    }
}
