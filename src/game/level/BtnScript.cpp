/*
 * Turns the first accepted contact into up to two effects: the slide starts at once, while the
 * explosion waits in a routine. Each target is optional, and a target lacking its component is
 * logged without stopping the other.
 */
#include "game/level/BtnScript.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/MissingPart.h"
#include "game/level/Btn_controler.h"
#include "game/level/ExplodeBox.h"
#include "game/level/PropContact.h"

namespace lc = LevelContract;

namespace {
constexpr double ExploseDelaySeconds = 0.2;
}

void BtnScript::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (click || !collision.gameObject) return;
    const eng::GameObject& other = *collision.gameObject;
    // Other contacts return before `click` is set, so something else bumping the switch does not
    // use it up.
    if (!PropContact::BulletOf(collision) && other.tag() != lc::TagIron) return;
    click = true;
    if (eng::Animator* animator = gameObject().GetComponent<eng::Animator>())
        animator->Play("Btn_on");
    else
        LogMissingPart("BtnScript", gameObject(), "Animator", "the switch does not show it is pressed");
    // Starting the routine does not hold up this method; the slide below begins without waiting
    // for the explosion.
    if (ExploseObj.Get()) eng::StartRoutine(*this, DelayExplose());
    if (eng::GameObject* moved = MoveObj.Get()) {
        if (Btn_controler* slide = moved->GetComponent<Btn_controler>())
            slide->Move();
        else
            LogMissingPart("BtnScript", *moved, "Btn_controler", "nothing slides");
    }
}

eng::Routine BtnScript::DelayExplose() {
    co_await eng::WaitForSeconds(ExploseDelaySeconds);
    eng::GameObject* target = ExploseObj.Get();
    // The box can be destroyed during the 0.2 s wait, for instance by another blast, so the handle
    // is read again here.
    if (!target) co_return;
    if (ExplodeBox* box = target->GetComponent<ExplodeBox>())
        box->Explose(false);
    else
        LogMissingPart("BtnScript", *target, "ExplodeBox", "nothing blows up");
}
