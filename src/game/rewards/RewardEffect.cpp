/*
 * Restarts a glow object's rotation from zero, one linear turn in 8 seconds.
 */
#include "game/rewards/RewardEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/foundation/Live.h"

namespace {

constexpr float EffectTurnSeconds = 8;

} // namespace

void PlayRewardEffect(const eng::Handle<eng::GameObject>& effect) {
    eng::GameObject* go = Live(effect);
    if (!go) return;
    go->SetActive(true);
    // A turn still running from an earlier call would fight the new one.
    eng::Tweens::KillAll(*go);
    go->transform().SetLocalEulerAngles({0, 0, 0});
    eng::Tweens::LocalRotateZ(*go, -360, EffectTurnSeconds).SetEase(eng::Ease::Linear);
}
