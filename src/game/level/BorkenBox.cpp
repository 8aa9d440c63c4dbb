/*
 * Gives a wooden box two ways to go: it bursts, or it rots and fades. Collisions and `Broken` lead
 * to `BreakNow`, which plays the burst, takes a rigid body out of the simulation and frees the
 * planks, while acid water or a water drop starts the `DelayHide` routine. Both ways let go of
 * `ConnectObjects` through `DropConnected`. The burst sets `isBroken`; the rot sets `fushi`, which
 * keeps a second touch from starting it again.
 */
#include "game/level/BorkenBox.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/MissingPart.h"
#include "game/level/Enemy.h"
#include "game/level/PropContact.h"

namespace lc = LevelContract;

namespace {

constexpr const char* BreakState = "Box_Wood_Explore";
constexpr double CorrodeStartSeconds = 0.2;
constexpr double CorrodeSeconds = 2;
constexpr float FadeSeconds = 1;

// A partial match: a tag counts as soon as `part` occurs anywhere in it.
bool TagContains(const eng::GameObject& go, const char* part) { return go.tag().find(part) != std::string::npos; }

} // namespace

void BorkenBox::Awake() {
    if (!_rig) _rig = gameObject().GetComponentInChildren<eng::Rigidbody2D>(true);
    if (!_sprite) _sprite = gameObject().GetComponentInChildren<eng::SpriteRenderer>(true);
}

void BorkenBox::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!collision.gameObject) return;
    eng::GameObject& other = *collision.gameObject;
    // Starting the rot does not end the handler; the same object still goes through the break test
    // below.
    if (other.name() == lc::NameWaterDrop && !fushi) {
        fushi = true;
        eng::StartRoutine(*this, DelayHide(false));
    }
    eng::GameObject* bullet = PropContact::BulletOf(collision);
    if (!bullet && !PropContact::IsFallingBody(other) && !PropContact::IsHardFallingIron(other)) return;
    if (bullet) PropContact::SwallowBullet(*this, *bullet);
    Broken(0);
}

void BorkenBox::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject& go = other.gameObject();
    if (TagContains(go, lc::TagEnemy)) {
        Enemy* enemy = go.GetComponentInParent<Enemy>();
        if (!enemy) {
            LogMissingPart("BorkenBox", go, "Enemy among its parents", "tagged \"" + go.tag() + "\", nobody is hit");
        } else if (enemy->isDownToDie) {
            // The hit is placed at the point of the enemy's collider nearest to the box's
            // position.
            const eng::Vec2 at = other.ClosestPoint({transform().position().x, transform().position().y});
            enemy->dy = Enemy::DieType::BoomHit;
            enemy->OnHit({at.x, at.y, 0}, false);
        }
    }
    // Here the whole tag has to match, unlike the enemy test above.
    if (go.tag() == lc::TagAcidWater && !fushi) {
        fushi = true;
        eng::StartRoutine(*this, DelayHide(true));
    }
}

// The delay counts only while `isBroken` is false: `Broken(0.5f)` waits half a second on a whole
// box, but goes straight to `BreakNow` on one already marked through `MarkBroken`.
void BorkenBox::Broken(float delaytime) {
    if (delaytime > 0 && !isBroken)
        eng::StartRoutine(*this, DelayBreak(delaytime));
    else
        BreakNow();
}

eng::Routine BorkenBox::DelayBreak(float seconds) {
    co_await eng::WaitForSeconds(seconds);
    BreakNow();
}

void BorkenBox::BreakNow() {
    if (auto* animator = gameObject().GetComponent<eng::Animator>()) {
        animator->SetEnabled(true);
        animator->Play(BreakState);
    } else {
        LogMissingPart("BorkenBox", gameObject(), "Animator", "it falls apart without its burst");
    }
    if (eng::Rigidbody2D* rig = _rig.Get()) rig->SetSimulated(false);
    isBroken = true;
    // The planks were held in the box as weightless triggers; now they fall as debris.
    for (eng::GameObject* child : gameObject().Children()) {
        if (auto* rb = child->GetComponent<eng::Rigidbody2D>()) rb->SetGravityScale(1);
        if (auto* box = child->GetComponent<eng::BoxCollider2D>()) box->SetIsTrigger(false);
    }
    DropConnected();
}

void BorkenBox::DropConnected() {
    eng::GameObject* connected = ConnectObjects.Get();
    if (!connected) return;
    if (auto* rb = connected->GetComponent<eng::Rigidbody2D>())
        rb->SetGravityScale(1);
    else
        LogMissingPart("BorkenBox", *connected, "Rigidbody2D", "it stays where it hangs");
}

// Timeline from the touch: the acid effect at 0.2 s, the hanging object let go at 2.2 s, then a
// fade of 1 s, so the box is switched off after about 3.2 s. Without a sprite to fade it is
// switched off at 2.2 s.
eng::Routine BorkenBox::DelayHide(bool isAcid) {
    co_await eng::WaitForSeconds(CorrodeStartSeconds);
    PropContact::ShowAciding(gameObject(), {0, isAcid ? 0.8f : 1.0f, 0});
    co_await eng::WaitForSeconds(CorrodeSeconds);
    DropConnected();
    if (auto* animator = gameObject().GetComponent<eng::Animator>()) animator->SetEnabled(false);
    // The callback runs when the fade ends, and the box may be gone by then, so it holds a handle
    // and looks the object up again.
    eng::Handle<eng::GameObject> self(&gameObject());
    auto hide = [self] {
        if (eng::GameObject* box = self.Get()) box->SetActive(false);
    };
    if (eng::SpriteRenderer* sprite = _sprite.Get())
        PropContact::FadeSprite(*sprite, 0, FadeSeconds, hide);
    else
        hide();
}
