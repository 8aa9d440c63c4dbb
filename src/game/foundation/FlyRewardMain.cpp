/*
 * Turns currency events into flights of copied icons. Coin and Gem each pack pointers to one
 * currency's fields, so the same routines serve both and the two flights share no state. Request
 * cancels a flight that still holds its burst handle, then starts Burst, which fills the pool and
 * hands over to Fly. The landing callback announces the currency and clears the burst handle,
 * which is how the next Request knows that nothing needs cancelling.
 */
#include "game/foundation/FlyRewardMain.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/CurrencyIcons.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/Live.h"
#include "game/foundation/ScenePart.h"

#include <algorithm>

namespace {

constexpr int MaxIcons = 10;
// Gap between two icons appearing; Burst waits it after the last icon too, so ten icons take 0.4 s
// before Fly starts.
constexpr double BurstStep = 0.04;
constexpr float BurstSeconds = 0.2f;
constexpr double HangSeconds = 0.1;
constexpr double FlyStep = 0.06;
constexpr float FlySeconds = 0.5f;
// Counted from the end of Fly's loop, which itself ends one FlyStep after the last take-off. The
// last icon is therefore hidden 0.06 + 0.5 = 0.56 s after it leaves, just past its 0.5 s flight.
constexpr double HideAfter = 0.5;
// Burst offsets, canvas units, each side of the start.
constexpr int SpreadMin = -150, SpreadMax = 149;

// The icons of the screen of the running scene that shows the counters (the main menu); without
// one the fly reports that it has no counter to fly to.
eng::GameObject* MainMenuCoinIcon() {
    const CurrencyIcons* icons = FindInRunningScene<CurrencyIcons>();
    return icons ? icons->CoinIcon() : nullptr;
}
eng::GameObject* MainMenuDiamondIcon() {
    const CurrencyIcons* icons = FindInRunningScene<CurrencyIcons>();
    return icons ? icons->DiamondIcon() : nullptr;
}

} // namespace

// Fields are listed by hand, so a new scene-set field must be added here or copies lose it.
// m_listening stays false in the copy, which subscribes in its own Start.
FlyRewardMain::FlyRewardMain(const FlyRewardMain& o)
    : eng::Component(o), Coins(o.Coins), Diamond(o.Diamond), CoinsParent(o.CoinsParent), DiamondParent(o.DiamondParent),
      CenterParent(o.CenterParent), TargetCoinPos(o.TargetCoinPos), TargetDiamondPos(o.TargetDiamondPos),
      startScale(o.startScale), endScale(o.endScale) {}

// The initialisers follow the declaration order of Currency. Its pointers lead into this
// component, so copies of the struct still work on the same flight. The icon lookup is passed as a
// function and called only when Fly begins, so it searches the scene running at that time.
FlyRewardMain::Currency FlyRewardMain::Coin() {
    return {&Coins,          &CoinsParent,    &TargetCoinPos,    &MainMenuCoinIcon,
            &isSingleCoin,   &FlyCoinPool,    &flycoin,          &WaitToFlyCoinCor,
            &CoinScaleTween, &CoinMoveTween,  AudioType::GainCoin, ComEventTypeEnum::FreshCoins};
}

FlyRewardMain::Currency FlyRewardMain::Gem() {
    return {&Diamond,           &DiamondParent,    &TargetDiamondPos,      &MainMenuDiamondIcon,
            &isSingleDiamond,   &FlyDiamondPool,   &flydiamond,            &WaitToFlyDiamondCor,
            &DiamondScaleTween, &DiamondMoveTween, AudioType::GainDiamond, ComEventTypeEnum::FreshDiamond};
}

void FlyRewardMain::Start() {
    ComEventCenter::AddListener(ComEventTypeEnum::FlyCoinTween, this, &FlyRewardMain::FlyCoinTween);
    ComEventCenter::AddListener(ComEventTypeEnum::FlyDiamondTween, this, &FlyRewardMain::FlyDiamondTween);
    m_listening = true;
}

void FlyRewardMain::OnDestroy() {
    // Without a completed Start there is no subscription to take back.
    if (!m_listening) return;
    if (ComEventCenter::HasEntry(ComEventTypeEnum::FlyCoinTween))
        ComEventCenter::RemoveListener(ComEventTypeEnum::FlyCoinTween, this, &FlyRewardMain::FlyCoinTween);
    if (ComEventCenter::HasEntry(ComEventTypeEnum::FlyDiamondTween))
        ComEventCenter::RemoveListener(ComEventTypeEnum::FlyDiamondTween, this, &FlyRewardMain::FlyDiamondTween);
}

void FlyRewardMain::FlyCoinTween(int count, bool isSingle) { Request(Coin(), count, isSingle); }

void FlyRewardMain::FlyDiamondTween(int count, bool isSingle) { Request(Gem(), count, isSingle); }

// Emptying the pool also makes the next request begin with its own icons only; entries without a
// live object are skipped.
void FlyRewardMain::HideAll(Currency c) {
    for (auto& icon : *c.pool)
        if (eng::GameObject* go = Live(icon)) go->SetActive(false);
    c.pool->clear();
}

// The struct goes by value into the routines because they outlive the temporary that Coin or Gem
// returns.
void FlyRewardMain::Request(Currency c, int count, bool isSingle) {
    *c.isSingle = isSingle;
    if (*c.burst) {
        // Tweens of icons that already fly are left to land on hidden icons.
        eng::StopRoutine(*c.burst);
        eng::StopRoutine(*c.fly);
        c.scaleTween->Kill();
        c.moveTween->Kill();
        HideAll(c);
    }
    *c.burst = eng::StartRoutine(*this, Burst(c, count));
}

eng::Routine FlyRewardMain::Burst(Currency c, int count) {
    eng::GameObject* templ = c.templ->Get();
    count = std::min(count, MaxIcons);
    // A count of zero or less copies nothing, and Fly then runs over an empty pool without sound
    // or landing event.
    for (int k = 0; k < count && templ; ++k) {
        const bool single = *c.isSingle;
        eng::GameObject* parent = single ? CenterParent.Get() : c.parent->Get();
        eng::GameObject* icon = eng::Instantiate(*templ, parent);
        const eng::Vec3 templWorld = templ->transform().position();
        icon->transform().SetPosition(single ? eng::Vec3{} : templWorld);
        // The burst is an offset in the parent's space: around the centre parent itself for a
        // single request, around the template's place otherwise.
        const eng::Vec3 start =
            single ? eng::Vec3{} : (parent ? parent->transform().InverseTransformPoint(templWorld) : templWorld);
        const eng::Vec3 offset{static_cast<float>(eng::Random::RangeInclusive(SpreadMin, SpreadMax)),
                               static_cast<float>(eng::Random::RangeInclusive(SpreadMin, SpreadMax)), 0};
        eng::Tweens::LocalMove(*icon, start + offset, BurstSeconds);
        icon->transform().SetLocalScale(startScale);
        icon->SetActive(true);
        c.pool->emplace_back(icon);
        co_await eng::WaitForSeconds(BurstStep);
        // The template can disappear during the wait, so its handle is read again. A null ends the
        // loop, and the icons made so far still fly.
        templ = c.templ->Get();
    }
    *c.fly = eng::StartRoutine(*this, Fly(c));
}

eng::Routine FlyRewardMain::Fly(Currency c) {
    co_await eng::WaitForSeconds(HangSeconds);
    const bool inMain = RunningSceneName() == LevelContract::SceneMain;
    // Held as a handle because the counter can be destroyed while the loop waits between icons;
    // each icon resolves it anew.
    const eng::Handle<eng::GameObject> target = inMain ? eng::Handle<eng::GameObject>(c.mainMenuIcon()) : *c.target;
    const eng::Handle<FlyRewardMain> self(this);
    for (size_t i = 0; i < c.pool->size(); ++i) {
        eng::GameObject* icon = Live((*c.pool)[i]);
        if (icon) {
            // The sound plays once per flight, as the last icon takes off: with ten icons, 9 ×
            // 0.06 = 0.54 s after the first one.
            if (i + 1 == c.pool->size())
                if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(c.sound);
            *c.scaleTween = eng::Tweens::Scale(*icon, endScale, FlySeconds).SetEase(eng::Ease::InQuart);
            const eng::GameObject* to = target.Get();
            if (!to) eng::Log::ErrorOnce("fly-target", "FlyRewardMain: no counter to fly to in \"",
                                         eng::Engine::Current().Scenes().ActiveSceneName(), "\"");
            // Without a counter the icon moves to where it already is, so the tween still
            // completes and the landing event still goes out.
            const eng::Vec3 end = to ? to->transform().position() : icon->transform().position();
            *c.moveTween = eng::Tweens::Move(*icon, end, FlySeconds)
                               .SetEase(eng::Ease::InQuart)
                               .OnComplete([self, burst = c.burst, landed = c.landed] {
                                   // The event goes out even if this component is gone by then.
                                   // The burst pointer leads into the component, so it is written
                                   // only while the handle still finds it.
                                   ComEventCenter::Broadcast(landed);
                                   if (self.Get()) *burst = {};
                               });
        }
        // Waited for a missing icon as well, so the others keep their places in the timing.
        co_await eng::WaitForSeconds(FlyStep);
    }
    co_await eng::WaitForSeconds(HideAfter);
    HideAll(c);
}
