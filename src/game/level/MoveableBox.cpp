/*
 * Drives a loose prop: it arms when it moves far enough vertically, hits enemies it touches, drops
 * when its rope is cut, spills its acid and corrodes away. The physics callbacks mostly set flags
 * or start a routine, and Update does the waiting: a spill is only requested through the move flag
 * and happens once the box has slowed down. The fushi flag is shared by acid water and water
 * drops, so a box corrodes only once.
 */
#include "game/level/MoveableBox.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/MissingPart.h"
#include "game/level/Enemy.h"
#include "game/level/PropContact.h"

using eng::GameObject;
namespace lc = LevelContract;

namespace {

// A move of more than this from the reference height arms the box.
constexpr float DropToArm = 1;
// The tank spills once it moves no more than this (squared) between two pending frames.
constexpr float RestSqr = 0.5f;
// Counted from the contact, the effect shows at 0.4 s, the fade starts at 1.4 s and the box is
// hidden at about 2.4 s.
constexpr double CorrodeStartSeconds = 0.4, CorrodeSeconds = 1, FadeSeconds = 1;

bool TagContains(const GameObject& go, const char* part) { return go.tag().find(part) != std::string::npos; }

} // namespace

void MoveableBox::Awake() {
    height = transform().position().y;
    if (GameObject* acid = AcidWaterObj.Get()) {
        acid->SetParent(&gameObject(), false);
        acid->transform().SetLocalPosition({0, 0, 0});
    }
}

void MoveableBox::Update() {
    const eng::Vec3 here = transform().position();
    // The reference moves only when the box arms, so slow movement adds up over frames. From
    // height 5, y = 4.2 changes nothing, while y = 3.9 differs by 1.1, arms the box and becomes
    // the new reference. A rise counts like a fall.
    if (std::fabs(height - here.y) > DropToArm) {
        canHitWood = true;
        height = here.y;
    }
    if (!move) return;
    const eng::Vec3 d = here - lastpos;
    // The limit is on the squared distance, about 0.71 units between frames: a step of 0.6 (0.36)
    // lets the acid out, a step of 0.8 (0.64) waits for another frame.
    if (d.x * d.x + d.y * d.y + d.z * d.z <= RestSqr) {
        move = false;
        if (GameObject* acid = AcidWaterObj.Get()) acid->SetActive(true);
    }
    lastpos = here;
}

void MoveableBox::FixedUpdate() {
    if (!isJagged) return;
    eng::Vec3 e = transform().eulerAngles();
    // One degree per physics step, so the saw's speed follows the fixed time step and not the
    // frame rate.
    e.z -= 1;
    transform().SetEulerAngles(e);
}

void MoveableBox::OnTriggerEnter2D(eng::Collider2D& other) {
    GameObject& go = other.gameObject();
    // Any tag containing the enemy tag counts, and the Enemy is then searched for upwards, since
    // the collider touched may belong to a body part.
    if (TagContains(go, lc::TagEnemy)) {
        Enemy* enemy = go.GetComponentInParent<Enemy>();
        if (!enemy) {
            LogMissingPart("MoveableBox", go, "Enemy among its parents", "tagged \"" + go.tag() + "\", nobody is hit");
            return;
        }
        const eng::Vec3 at = transform().position();
        const eng::Vec2 closest = other.ClosestPoint({at.x, at.y});
        // The die type is set before OnHit is called. The hit position is the point of the touched
        // collider nearest to the box's centre.
        enemy->dy = isJagged || isThorn ? Enemy::DieType::Spicy : Enemy::DieType::CrushDown;
        enemy->OnHit({closest.x, closest.y, 0}, false);
    } else if (go.tag() == lc::TagAcidWater && !fushi) {
        // Touching acid water also asks for the tank's spill; for a box without a tank, Update
        // just clears the request.
        move = true;
        fushi = true;
        eng::StartRoutine(*this, DelayHide(true));
    }
}

void MoveableBox::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!collision.gameObject) return;
    GameObject& other = *collision.gameObject;
    if (other.name() == lc::NameWaterDrop && !fushi) {
        fushi = true;
        eng::StartRoutine(*this, DelayHide(false));
    }
    // Only a bullet, a falling body or hard-falling iron gets past this line, so resting contacts
    // neither cut the rope nor spill the tank.
    if (!PropContact::BulletOf(collision) && !PropContact::IsFallingBody(other) && !PropContact::IsHardFallingIron(other)) return;
    if (GameObject* top = RopeTop.Get(); top && top->activeSelf()) top->SetActive(false);
    // Something on the body layer can still release the rope above, but it does not spill the
    // acid.
    if (AcidWaterObj.Get() && other.layer() != lc::LayerBody) ShowAcidWater();
}

void MoveableBox::ShowAcidWater() {
    const GameObject* acid = AcidWaterObj.Get();
    // Only requests the spill, which Update carries out; a tank already spilling is left alone.
    if (acid && !acid->activeSelf()) move = true;
}

eng::Routine MoveableBox::DelayHide(bool isAcid) {
    co_await eng::WaitForSeconds(CorrodeStartSeconds);
    PropContact::ShowAciding(gameObject(), {0, isAcid ? 0.0f : 1.0f, 0});
    co_await eng::WaitForSeconds(CorrodeSeconds);
    eng::SpriteRenderer* sprite = gameObject().GetComponentInChildren<eng::SpriteRenderer>(true);
    // With no sprite to fade, the box is hidden at once.
    if (!sprite) {
        gameObject().SetActive(false);
        co_return;
    }
    // The fade ends after this routine has returned, so the callback holds a handle and checks
    // that the box still exists.
    eng::Handle<GameObject> self(&gameObject());
    PropContact::FadeSprite(*sprite, 0, static_cast<float>(FadeSeconds), [self] {
        if (GameObject* box = self.Get()) box->SetActive(false);
    });
}
