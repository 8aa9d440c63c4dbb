/*
 * Turns contacts, corrosion and neighbouring blasts into one explosion per box. Contacts, triggers
 * and the corrosion routine go through PlayExplose, which tests and sets `isExplose`; a blast
 * marks the box itself and then calls Explose. Both paths end in BlowUp, either directly or after
 * the wait in DelayExplose. BlowUp fires the ExplodeRange zone, which can start the delays of
 * further boxes.
 */
#include "game/level/ExplodeBox.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/MissingPart.h"
#include "game/level/ExplodeRange.h"
#include "game/level/GameManager.h"
#include "game/level/LevelFurniture.h"
#include "game/level/PropContact.h"
#include "game/level/Vibrate.h"

using eng::GameObject;
namespace lc = LevelContract;

namespace {

constexpr const char* TimerState = "C4_Timer_Round_Timer";
constexpr float TimerSeconds = 2;
// In a row of three boxes where each reaches only the next, the second blows 0.25 s after the
// first and the third at 0.5 s.
constexpr float ChainSeconds = 0.25f;
// A fall of more than this from the start height arms the box for any contact.
constexpr float DropToArm = 1;
// A box pushed further than this from its start goes off when a body touches it.
constexpr float MovedToArm = 0.1f;
constexpr double CorrodeStartSeconds = 0.4;
constexpr double CorrodeSeconds = 2;

} // namespace

void ExplodeBox::Awake() {
    StartPos = transform().position();
    height = StartPos.y;
    if (!_explodeRange) _explodeRange = gameObject().GetComponentInChildren<ExplodeRange>(true);
    if (!_sprite) _sprite = gameObject().GetComponentInChildren<eng::SpriteRenderer>(true);
    if (!_rig) _rig = gameObject().GetComponentInChildren<eng::Rigidbody2D>(true);
    if (!_explodeRange) LogMissingPart("ExplodeBox", gameObject(), "ExplodeRange", "its blast reaches nothing");
    if (GameObject* venom = VenomObj.Get()) {
        venom->SetParent(&gameObject(), false);
        venom->transform().SetLocalPosition({0, 0, 0});
    }
}

void ExplodeBox::Update() {
    // The difference is absolute and the flag is not cleared here: a box that started at height 3
    // and is now at 1.5 gives 1.5 > 1 and stays armed even if it returns to 3.
    if (std::fabs(height - transform().position().y) > DropToArm) isDown = true;
}

void ExplodeBox::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (isExplose || !collision.gameObject) return;
    GameObject& other = *collision.gameObject;
    // Tested before the filters below, so a water drop touching an armed box sets it off instead
    // of corroding it.
    if (isDown) {
        PlayExplose();
        return;
    }
    if (other.name() == lc::NameWaterDrop && !fushi) {
        fushi = true;
        eng::StartRoutine(*this, DelayHide(false));
    }
    GameObject* bullet = PropContact::BulletOf(collision);
    const bool iron = other.tag() == lc::TagIron;
    if (!bullet && other.layer() != lc::LayerBody && !iron) return;
    if (bullet) {
        PropContact::SwallowBullet(*this, *bullet);
        // The bullet case runs on into the distance test; a second PlayExplose there returns at
        // once because `isExplose` is set.
        PlayExplose();
    }
    const float moved = eng::Vec3::Distance(transform().position(), StartPos);
    if (moved > MovedToArm || PropContact::IsHardFallingIron(other)) PlayExplose();
}

void ExplodeBox::OnTriggerEnter2D(eng::Collider2D& other) {
    if (isExplose) return;
    GameObject& go = other.gameObject();
    if (go.tag() == lc::TagAcidWater && !fushi) {
        fushi = true;
        eng::StartRoutine(*this, DelayHide(true));
    }
    // Only the box's own trigger fixtures (when the content gives it any) answer a body: a body's
    // trigger reaching the box does not set it off.
    if (go.layer() == lc::LayerBody && !other.isTrigger()) PlayExplose();
}

eng::Routine ExplodeBox::DelayHide(bool isAcid) {
    // Counted from the first touch, PlayExplose comes after 0.4 + 2 = 2.4 s, and a timed box then
    // adds its own 2 s. If something else sets the box off meanwhile, that call does nothing.
    co_await eng::WaitForSeconds(CorrodeStartSeconds);
    PropContact::ShowAciding(gameObject(), {0, isAcid ? 0.0f : 1.0f, 0});
    co_await eng::WaitForSeconds(CorrodeSeconds);
    PlayExplose();
}

void ExplodeBox::PlayExplose() {
    if (isExplose) return;
    VibrateIfOn(*this, ls);
    // Set before the blast: the zone's query can find this box's own collider, and ExplodeRange
    // skips a box already marked. It also makes a timed box ignore contacts while it counts down.
    isExplose = true;
    if (gameObject().tag() == lc::TagTimer)
        StartCountdown(TimerSeconds);
    else
        BlowUp();
}

// There is no `isExplose` test here because ExplodeRange sets the flag before calling; a test
// would swallow the chained blast.
void ExplodeBox::Explose(bool delay) {
    if (gameObject().tag() == lc::TagTimer) {
        StartCountdown(TimerSeconds);
    } else if (delay) {
        eng::StartRoutine(*this, DelayExplose(ChainSeconds));
    } else {
        VibrateIfOn(*this, ls);
        isExplose = true;
        BlowUp();
    }
}

void ExplodeBox::StartCountdown(float seconds) {
    if (eng::Animator* animator = gameObject().GetComponentInChildren<eng::Animator>(true))
        animator->Play(TimerState);
    else
        LogMissingPart("ExplodeBox", gameObject(), "Animator", "the countdown does not show");
    eng::StartRoutine(*this, DelayExplose(seconds));
}

eng::Routine ExplodeBox::DelayExplose(float delayTime) {
    co_await eng::WaitForSeconds(delayTime);
    VibrateIfOn(*this, ls);
    // The child "Range" stays active for the blast that follows. The venom, also a child, is
    // switched off here, so BlowUp must come after the loop to show it.
    for (GameObject* child : gameObject().Children())
        if (child->name() != "Range") child->SetActive(false);
    BlowUp();
    isExplose = true;
}

void ExplodeBox::BlowUp() {
    if (ExplodeRange* zone = _explodeRange.Get()) zone->OnExplode();
    if (eng::SpriteRenderer* sprite = _sprite.Get()) sprite->SetEnabled(false);
    if (eng::Rigidbody2D* rig = _rig.Get()) rig->SetSimulated(false);
    const GameObject* effect = _effectPrefab.Get();
    gameplay::GameManager* manager = LevelFurniture::Manager(*this);
    if (effect && manager)
        manager->ParticlePoolSpawn(*effect, transform().position(), transform().eulerAngles(), &gameObject());
    else if (!effect)
        LogMissingPart("ExplodeBox", gameObject(), "blast effect", "it blows up unseen");
    if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(AudioType::Explose);
    if (gameObject().tag() == lc::TagAcid) {
        if (GameObject* venom = VenomObj.Get()) venom->SetActive(true);
    }
}
