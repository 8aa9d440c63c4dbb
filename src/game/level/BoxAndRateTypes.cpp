/*
 * Registers the box reward screen and the rate prompt, giving each content key the member it
 * fills; the keys must match the content letter for letter.
 */
#include "game/level/BoxAndRateTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/level/OpenBoxRewardPanel.h"
#include "game/level/RatePanel.h"

void RegisterBoxAndRateTypes() {
    auto& r = eng::TypeRegistry::Global();
    // One name answers for both types, so the pair has to be registered together, here.
    if (r.Find("OpenBoxRewardPanel")) return;
    r.Register<OpenBoxRewardPanel>("OpenBoxRewardPanel")
        .Field("btn_Double", &OpenBoxRewardPanel::btn_Double)
        .Field("btn_Get", &OpenBoxRewardPanel::btn_Get)
        .Field("BoxAnimator", &OpenBoxRewardPanel::BoxAnimator)
        .Field("CoinImage", &OpenBoxRewardPanel::CoinImage)
        .Field("Effect1", &OpenBoxRewardPanel::Effect1)
        .Field("Effect2", &OpenBoxRewardPanel::Effect2)
        .Field("CoinCount", &OpenBoxRewardPanel::CoinCount);
    r.Register<RatePanel>("RatePanel")
        .Field("btn_like", &RatePanel::btn_like)
        .Field("btn_No", &RatePanel::btn_No)
        .Field("btn_Close", &RatePanel::btn_Close);
}
