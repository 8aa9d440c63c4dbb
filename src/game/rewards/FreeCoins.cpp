/*
 * Connects the free-coin button, its texts and its grey cover to FreeCoinRules. Start shows the
 * stored state; a press leads through the video to GetFreeCoinCallBack, which claims and shows the
 * new wait. Show either opens the button or starts m_clock, and from then on Update advances the
 * clock, draws it and tells the rules when it ends.
 */
#include "game/rewards/FreeCoins.h"

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/CountdownText.h"
#include "game/foundation/FlyRewardMain.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/Live.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/ScenePart.h"
#include "game/foundation/HudElements.h"
#include "game/rewards/BindPress.h"
#include "game/foundation/CountUpText.h"

void FreeCoins::Start() {
    BindPress(*this, btn_GetFreeCoin, &FreeCoins::GetFreeCoin, "FreeCoins", "btn_GetFreeCoin");
    m_rules.emplace(SaveDataCom::Instance(), eng::Clock::Current());
    Show(m_rules->Start());
    SetText(FreeCoinCountText, std::to_string(m_rules->Batch()));
    ComEventCenter::AddListener(ComEventTypeEnum::FreshCoins, this, &FreeCoins::FreshCoin);
    m_listening = true;
}

void FreeCoins::OnDestroy() {
    // The object can be destroyed before Start has run, and then there is no listener to remove.
    if (m_listening && ComEventCenter::HasEntry(ComEventTypeEnum::FreshCoins))
        ComEventCenter::RemoveListener(ComEventTypeEnum::FreshCoins, this, &FreeCoins::FreshCoin);
}

void FreeCoins::CheckFreeCoin() {
    if (m_rules) Show(m_rules->Check());
}

void FreeCoins::Show(const FreeCoinState& state) {
    if (state.available) {
        m_clock.Stop();
        SetShown(GreyBg, false);
        SetText(FreeCoinTimeText, "00:00:00");
        return;
    }
    // The cover and the time text are left to Update, which sets them when the clock ticks.
    m_clock.Start(state.secondsLeft);
}

void FreeCoins::Update() {
    m_video.Update();
    const SecondsCountdown::Step step = m_clock.Advance(eng::Time::deltaTime());
    if (step.ticked) {
        SetShown(GreyBg, true);
        SetText(FreeCoinTimeText, ConverToTimeStr(m_clock.Seconds()));
    }
    // Handled after the tick, so a step that both ticks and ends leaves the cover hidden.
    if (step.ended) {
        SetShown(GreyBg, false);
        if (m_rules) m_rules->CountdownEnded();
    }
}

void FreeCoins::GetFreeCoin() {
    if (!m_video.TakeGuard()) return;
    if (!m_rules || !m_rules->CanAsk()) {
        if (GameManager2* shared = GameManager2::Instance()) shared->ShowTips("ADs cooooling...");
        return;
    }
    // The callback captures a handle, not the bare pointer, because the widget may be destroyed
    // before the video ends.
    const eng::Handle<FreeCoins> self(this);
    m_video.Request(*this, RewardVideoButton::FreeCoins, [self] {
        if (FreeCoins* widget = Live(self)) widget->GetFreeCoinCallBack();
    });
}

void FreeCoins::GetFreeCoinCallBack() {
    if (!m_rules) return;
    const FreeCoinClaim claim = m_rules->Claim();
    // The plain flight of the scene's one currency fly effect, bursting from its coin's place.
    if (FlyRewardMain* fly = FindPartOrLog<FlyRewardMain>("FreeCoins", "currency fly effect (FlyRewardMain)",
                                                            "the free coins arrive without their flight"))
        fly->FlyCoinTween(claim.coins, false);
    // claim.coins is the batch just paid and claim.batch the one to come: after a 200 batch, 200
    // coins fly and the text changes to 400.
    SetText(FreeCoinCountText, std::to_string(claim.batch));
    Show(claim.state);
}

void FreeCoins::FreshCoin() {
    CountUpCounter(CoinText, vec12, &GameManager2::LastCoinCount, &SaveDataCom::TotalGoldCount);
}
