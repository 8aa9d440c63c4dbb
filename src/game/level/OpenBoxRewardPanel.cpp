#include "game/level/OpenBoxRewardPanel.h"

#include <cmath>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/Live.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/PanelSteps.h"
#include "game/foundation/SaturatingAdd.h"

namespace {

// Where in the opening (normalized time) the lid bursts and the box's sound goes with it.
constexpr float SoundFrom = 0.51f;
constexpr float SoundTo = 0.6f;
// The coins and buttons come this long after the opening has ended.
constexpr double RevealDelaySeconds = 1.0;
// The victory screen comes this long after the claim.
constexpr double VictoryDelaySeconds = 0.1;

// The pressed button bulges as the screen goes.
void Bulge(const eng::Handle<eng::GameObject>& button) {
    eng::GameObject* go = Live(button);
    if (!go) return;
    // The release's own return to scale 1 would fight this one.
    eng::Tweens::KillAll(*go);
    eng::Tweens::Scale(*go, 1.4f, 0.1f);
}

} // namespace

void OpenBoxRewardPanel::OnCreate() {
    ComEventCenter::Broadcast(ComEventTypeEnum::ShowTopMessage);
    WireRelease(*this, btn_Get, &OpenBoxRewardPanel::ClickGet);
    WireRelease(*this, btn_Double, &OpenBoxRewardPanel::ClickDouble);
}

void OpenBoxRewardPanel::OnEnter() {
    PanelBase::OnEnter();
    isClickBtn = false;
}

void OpenBoxRewardPanel::Update() {
    video.Update();
    const eng::Animator* animator = Live(BoxAnimator);
    if (!animator || (playsound && openFinish)) return;
    const eng::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    if (!state.IsName(OpeningState)) return;
    const float t = state.normalizedTime;
    if (!playsound && t >= SoundFrom && t <= SoundTo) {
        if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(AudioType::GainBox03);
        playsound = true;
    }
    if (!openFinish && t >= 1.0f) {
        openFinish = true;
        eng::Handle<OpenBoxRewardPanel> self(this);
        eng::Invoke(*this, "Reveal", RevealDelaySeconds, [self] {
            if (OpenBoxRewardPanel* panel = Live(self)) panel->Reveal();
        });
    }
}

void OpenBoxRewardPanel::Reveal() {
    if (eng::Animator* animator = Live(BoxAnimator)) animator->gameObject().SetActive(false);
    for (const auto* shown : {&btn_Double, &btn_Get, &CoinImage, &Effect1, &Effect2}) SetShown(*shown, true);
    eng::Text* count = Live(CoinCount);
    if (!count) return;
    count->text = "0";
    // The tween owns the running amount; the text shows it rounded.
    auto amount = std::make_shared<float>(0.0f);
    eng::Handle<eng::Text> shown(count);
    eng::Tweens::To(
        this, [amount] { return *amount; },
        [amount, shown](float v) {
            *amount = v;
            if (eng::Text* text = Live(shown)) text->text = std::to_string(std::lround(v));
        },
        static_cast<float>(CoinReward), CountUpSeconds)
        .SetEase(eng::Ease::OutQuad);
}

void OpenBoxRewardPanel::ClickGet() {
    Bulge(btn_Get);
    if (isClickBtn) return;
    isClickBtn = true;
    Claim(CoinReward);
}

void OpenBoxRewardPanel::ClickDouble() {
    Bulge(btn_Double);
    if (isClickBtn || !video.TakeGuard()) return;
    // A collect released between the video's close and its grant has claimed already.
    video.Request(*this, RewardVideoButton::BoxRewardDouble, [this] { ClickDoubleCallBack(); },
                  [this] { return !isClickBtn; });
}

void OpenBoxRewardPanel::ClickDoubleCallBack() {
    if (isClickBtn) return;
    isClickBtn = true;
    Claim(DoubleCoinReward);
}

void OpenBoxRewardPanel::Claim(int coins) {
    SaveDataCom::Instance().TotalGoldCount = SaturatingAdd(SaveDataCom::Instance().TotalGoldCount, coins);
    if (GameManager2* shared = GameManager2::Instance()) shared->GetCoinCount = coins;
    ComEventCenter::Broadcast(ComEventTypeEnum::FlyCoinTween, coins, true);
    // The wait runs here: a closed panel stays active at scale 0.
    eng::Invoke(*this, "ShowVictory", VictoryDelaySeconds, [] { PushPanel(ComPanelType::VictoryPanel); });
    PopTopPanel();
}
