/*
 * Each enabling starts a routine that waits, then deactivates the object.
 */
#include "game/foundation/HideEffect.h"

#include "engine/core/GameObject.h"

void HideEffect::OnEnable() { eng::StartRoutine(*this, HideLater()); }

eng::Routine HideEffect::HideLater() {
    co_await eng::WaitForSeconds(time);
    gameObject().SetActive(false);
}
