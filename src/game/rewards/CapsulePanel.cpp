/*
 * Drives the capsule screen: draws, merges, the free-draw countdown and fragments flying to their
 * counters. The rules object makes each draw or merge, and this panel then plays it out: the knob
 * turns, the machine starts, and later events call back in to play the next result, refresh the
 * texts or start the flights. A ten-draw is a loop through such events, and most input is refused
 * while it runs. Counters climb from a snapshot of the pools to their present values, and the
 * snapshot moves on when the climb ends.
 */
#include "game/rewards/CapsulePanel.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/CheckedIndex.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/CountUpText.h"
#include "game/foundation/CountdownText.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/Live.h"
#include "game/foundation/MissingPart.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/ScenePart.h"
#include "game/foundation/UIEventListener.h"
#include "game/foundation/services/FBLogManager.h"
#include "game/rewards/BindPress.h"
#include "game/rewards/CapsuleScript.h"

namespace {

// For 5 icons, spawning takes 5 x 0.04 = 0.2 s, the wait 0.1 s and the staggered starts 5 x 0.06 =
// 0.3 s. The linger then adds 0.5 s, about 1.1 s in all before the icons are destroyed.
constexpr float FlySpawnPause = 0.04f;
constexpr float FlySpreadSeconds = 0.2f;
constexpr float FlyWait = 0.1f;
constexpr float FlyPause = 0.06f;
constexpr float FlySeconds = 0.5f;
// The last icon sets off 0.06 s before this wait and flies for 0.5 s, so it lands just before the
// icons are destroyed. A linger below about 0.44 s would remove it in flight.
constexpr float FlyLinger = 0.5f;
constexpr int FlySpread = 150;

const char* KindLabel(CapsuleKind kind) {
    return kind == CapsuleKind::Hero ? "Hero" : "Gun";
}

// Takes a colour index from 0 to 4 and reads pool 1 to 5.
int Pool(CapsuleKind kind, int colour) {
    SaveDataCom& r = SaveDataCom::Instance();
    return kind == CapsuleKind::Hero ? r.HeroFragment(colour + 1) : r.GunFragment(colour + 1);
}

void Toast(Refusal refusal) {
    const std::string_view text = RefusalToast(refusal);
    // A refusal without a text is passed over, so no empty tip appears.
    if (!text.empty()) ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, std::string(text));
}

// The menu's hero or gun button shows its "new" dot.
void NewItemBadge(CapsuleKind kind) {
    ComEventCenter::Broadcast(kind == CapsuleKind::Hero ? ComEventTypeEnum::SetTovikRedPoint
                                                        : ComEventTypeEnum::SetGunRedPoint,
                              true);
}

// Turns the knob to `angles` in `seconds`, then runs `done`.
void TurnKnob(eng::GameObject& knob, eng::Vec3 angles, float seconds, std::function<void()> done = {}) {
    // The tween calls these functions on later frames, so the knob is looked up through a handle
    // each time and may disappear midway.
    const eng::Handle<eng::GameObject> held(&knob);
    eng::Tweens::To(
        &knob, [held] { return Live(held) ? Live(held)->transform().localEulerAngles() : eng::Vec3{}; },
        [held](eng::Vec3 e) {
            if (eng::GameObject* g = Live(held)) g->transform().SetLocalEulerAngles(e);
        },
        angles, seconds)
        .OnComplete(std::move(done));
}

void PauseMusic() {
    if (ComAudio* audio = ComAudio::instance()) audio->PauseBGM();
}

} // namespace

// The rules exist only if the shared game state does. Without them `Busy` reports true from then
// on, which is what keeps the click handlers from using the empty `m_rules`.
void CapsulePanel::OnCreate() {
    if (GameManager2* shared = GameManager2::Instance())
        m_rules.emplace(SaveDataCom::Instance(), *shared, eng::Clock::Current());
    else
        LogMissingInScene("CapsulePanel", RunningSceneName(), "shared game state (GameManager2)",
                          "no capsule draws");
    BindPress(*this, OneTimeBtn, &CapsulePanel::ClickOneTime, "CapsulePanel", "OneTimeBtn");
    BindPress(*this, TenTimeBtn, &CapsulePanel::ClickTenTimes, "CapsulePanel", "TenTimeBtn");
    BindPress(*this, FreeBtn, &CapsulePanel::ClickFree, "CapsulePanel", "FreeBtn");
    BindPress(*this, TovikBtn, &CapsulePanel::ClickTovik, "CapsulePanel", "TovikBtn");
    BindPress(*this, GunBtn, &CapsulePanel::ClickGun, "CapsulePanel", "GunBtn");
    BindPress(*this, CloseBtn, &CapsulePanel::Close, "CapsulePanel", "CloseBtn");
    const eng::Handle<CapsulePanel> self(this);
    for (CapsuleKind kind : {CapsuleKind::Hero, CapsuleKind::Gun}) {
        const auto buttons = MergeButtons(kind);
        for (int raity = 1; raity <= 5; ++raity) {
            // Rarities run from 1 to 5 and the button array from 0 to 4. A missing button is
            // logged and skipped, and the others are still wired.
            eng::GameObject* go = Live(*buttons[static_cast<std::size_t>(raity - 1)]);
            if (!go) {
                LogMissingPart("CapsulePanel", gameObject(), "a merge button",
                               "that colour cannot be merged");
                continue;
            }
            // `kind` and `raity` are captured by value because the handler runs long after the
            // loop variables are gone.
            UIEventListener::BindPress(*go, [self, kind, raity](eng::GameObject&) {
                CapsulePanel* panel = Live(self);
                if (!panel) return;
                if (kind == CapsuleKind::Hero)
                    panel->ClickMergeHero(raity);
                else
                    panel->ClickMergeGun(raity);
            });
        }
    }
    // This event is what moves a ten-draw on: each one asks for the next result or, when none is
    // left, for the ending.
    ComEventCenter::AddListener(ComEventTypeEnum::RefreshCapsule, this, &CapsulePanel::PlayTenTimesAni);
    ComEventCenter::AddListener(ComEventTypeEnum::RefreshFrament, this, &CapsulePanel::RefreshFramentText);
    ComEventCenter::AddListener(ComEventTypeEnum::FlyHeroFragment, this, &CapsulePanel::FlyHeroFragment);
    ComEventCenter::AddListener(ComEventTypeEnum::FlyGunFragment, this, &CapsulePanel::FlyGunFragment);
    // Tells `OnDestroy` that there are listeners to remove; a panel destroyed before `OnCreate`
    // ran has none.
    m_listening = true;
    FindMachine();
}

void CapsulePanel::OnDestroy() {
    if (!m_listening) return;
    ComEventCenter::RemoveListener(ComEventTypeEnum::RefreshCapsule, this, &CapsulePanel::PlayTenTimesAni);
    ComEventCenter::RemoveListener(ComEventTypeEnum::RefreshFrament, this, &CapsulePanel::RefreshFramentText);
    ComEventCenter::RemoveListener(ComEventTypeEnum::FlyHeroFragment, this, &CapsulePanel::FlyHeroFragment);
    ComEventCenter::RemoveListener(ComEventTypeEnum::FlyGunFragment, this, &CapsulePanel::FlyGunFragment);
}

// Keeps the machine it finds in `Capsule` and searches again only when that handle is no longer
// live. The result can still be null, so callers must check it.
CapsuleScript* CapsulePanel::FindMachine() {
    if (CapsuleScript* machine = Live(Capsule)) return machine;
    // The machine stands in the screen itself, or elsewhere in the scene.
    CapsuleScript* machine = gameObject().GetComponentInChildren<CapsuleScript>(true);
    if (!machine)
        machine = FindPartOrLog<CapsuleScript>("CapsulePanel", "capsule machine (CapsuleScript)",
                                               "draws end without the machine's roll");
    Capsule = machine;
    return machine;
}

// True during a ten-draw and also when there are no rules. Handlers that pass this check may
// therefore use `m_rules` without testing it.
bool CapsulePanel::Busy() const {
    const GameManager2* shared = GameManager2::Instance();
    return !m_rules || (shared && shared->isTenTimes);
}

// The order is the colour index, 0 green to 4 red, and must match the fragment pools and the
// flight lists. The pointers refer to this panel's own fields.
std::array<eng::Handle<eng::Text>*, 5> CapsulePanel::Texts(CapsuleKind kind) {
    if (kind == CapsuleKind::Hero)
        return {&GreenHeroText1, &BlueHeroText1, &PurpleHeroText1, &GoldHeroText1, &RedHeroText1};
    return {&GreenGunText1, &BlueGunText1, &PurpleGunText1, &GoldGunText1, &RedGunText1};
}

// Same colour order as `Texts`, so rarity 3 (purple) is at index 2.
std::array<eng::Handle<eng::GameObject>*, 5> CapsulePanel::MergeButtons(CapsuleKind kind) {
    if (kind == CapsuleKind::Hero)
        return {&MergeGreenHero, &MergeBlueHero, &MergePurpleHero, &MergeGoldHero, &MergeRedHero};
    return {&MergeGreenGun, &MergeBlueGun, &MergePurpleGun, &MergeGoldGun, &MergeRedGun};
}

std::string CapsulePanel::CostText(CapsuleKind kind, int colour) const {
    // The rules number the colours from 1. A colour with no cost, or a panel with no rules, is
    // written with a cost of 0.
    const std::optional<int> cost = m_rules ? m_rules->MergeCost(kind, colour + 1) : std::nullopt;
    return "/" + GameManager2::GetString(static_cast<float>(cost.value_or(0)));
}

// Only the count comes from the save; the 20 is fixed text here and does not follow a change in
// the rules.
void CapsulePanel::ShowPity(CapsuleKind kind, int count) {
    SetText(kind == CapsuleKind::Hero ? CapsuleCountText : CapsuleGunCountText,
            "[<color=#FFB900>" + GameManager2::GetString(static_cast<float>(count)) + "</color>/20]");
}

void CapsulePanel::OnEnter() {
    PanelBase::OnEnter();
    RefreshFramentText();
    const SaveDataCom& r = SaveDataCom::Instance();
    ShowPity(Kind(), Kind() == CapsuleKind::Hero ? r.CapsuleHeroTime : r.CapsuleGunTime);
    // The fragment texts and the pity count need only the save, so they are filled even when there
    // are no rules to ask about the free draw.
    if (!m_rules) return;
    // The countdown is set from the rules on each entry: either it is stopped at zero, or it
    // restarts with the seconds still left.
    const FreeDrawTimer timer = m_rules->OpenFreeDraw();
    if (timer.available) {
        m_countdown.Stop();
        SetText(FreeTimeText, "00:00:00");
    } else {
        StartCountdown(timer.secondsLeft);
    }
}

void CapsulePanel::StartCountdown(int seconds) {
    // One countdown at a time: a new start replaces the running one.
    m_countdown.Stop();
    m_countdown.Start(seconds);
}

void CapsulePanel::Update() {
    m_video.Update();
    const SecondsCountdown::Step step = m_countdown.Advance(eng::Time::deltaTime());
    // One step can both tick and end, so the end is handled second and its zero text is the one
    // that stays.
    if (step.ticked) SetText(FreeTimeText, ConverToTimeStr(m_countdown.Seconds()));
    if (step.ended) {
        SetText(FreeTimeText, "00:00:00");
        // The rules are told of the end as well, since the free button asks them and not the text.
        if (m_rules) m_rules->FreeDrawCountdownEnded();
    }
}

// --- Tabs ---

void CapsulePanel::ClickTovik() {
    SelectTab(CapsuleKind::Hero);
}
void CapsulePanel::ClickGun() {
    SelectTab(CapsuleKind::Gun);
}

void CapsulePanel::SelectTab(CapsuleKind kind) {
    // A ten-draw keeps its tab until it is over, so its remaining results play on the machine they
    // were drawn from.
    if (Busy()) return;
    const bool hero = kind == CapsuleKind::Hero;
    isSelectTovik = hero;
    // Index 0 is the hero tab and 1 the gun tab, both in the skin list and in the colour event
    // sent at the end.
    const int index = hero ? 0 : 1;
    // A missing picture leaves the old skin in place, but the rest of the tab still switches.
    if (const std::string* picture = CheckedAt(CapsuleSkinList, index, "CapsulePanel.CapsuleSkinList"))
        if (eng::Image* image = Live(CapsuleSkin)) image->sprite = *picture;
    if (eng::Image* bg = Live(TovikTopBg)) bg->SetEnabled(hero);
    if (eng::Image* bg = Live(GunTopBg)) bg->SetEnabled(!hero);
    SetShown(HeroFrament, hero);
    SetShown(GunFrament, !hero);
    const SaveDataCom& r = SaveDataCom::Instance();
    ShowPity(kind, hero ? r.CapsuleHeroTime : r.CapsuleGunTime);
    for (const auto* decoration : {&tovikLeft, &tovikRight})
        SetShown(*decoration, hero);
    for (const auto* decoration : {&gunLeft, &gunRight})
        SetShown(*decoration, !hero);
    ComEventCenter::Broadcast(ComEventTypeEnum::ChangeCapsuleColor, index);
}

// --- Draws ---

void CapsulePanel::DrawStarted() {
    PlayRotateBtn();
    PauseMusic();
}

void CapsulePanel::ClickOneTime() {
    if (Busy()) return;
    // The rules answer before any effect starts. A refusal shows its toast and leaves the mask,
    // the events and the knob alone.
    const CapsuleDraw draw = m_rules->DrawOne(Kind());
    if (!draw) {
        Toast(draw.refusal);
        return;
    }
    // The mask stays up while the machine plays; `RefreshFramentText` takes it down again once no
    // ten-draw is running.
    SetShown(MaskObj, true);
    ComEventCenter::Broadcast(ComEventTypeEnum::ReduceCurrency);
    ComEventCenter::Broadcast(ComEventTypeEnum::HideTopMessage);
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshDiamond);
    ShowPity(Kind(), draw.pityCount);
    FBLogManager::LogClickCapsuleOneTimeEvent(KindLabel(Kind()));
    if (draw.newItem) NewItemBadge(Kind());
    DrawStarted();
}

void CapsulePanel::ClickTenTimes() {
    if (Busy()) return;
    const CapsuleDraw draw = m_rules->DrawTen(Kind());
    if (!draw) {
        Toast(draw.refusal);
        return;
    }
    ComEventCenter::Broadcast(ComEventTypeEnum::HideTopMessage);
    SetShown(MaskObj, true);
    FBLogManager::LogClickCapsuleTenTimesEvent(KindLabel(Kind()));
    ComEventCenter::Broadcast(ComEventTypeEnum::ReduceCurrency);
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshDiamond);
    if (draw.newItem) NewItemBadge(Kind());
    // The music is paused here, once, because `PlayTenTimesAni` runs again for each result and
    // does not pause it.
    PauseMusic();
    // Plays the first result; the later ones follow as `RefreshCapsule` events arrive.
    PlayTenTimesAni();
}

void CapsulePanel::ClickFree() {
    // `Busy` must be asked first: it is true when there are no rules, and the second test would
    // then read an empty `m_rules`.
    if (Busy() || !m_rules->CanDrawFree()) return;
    if (!m_video.TakeGuard()) return;
    const eng::Handle<CapsulePanel> self(this);
    m_video.Request(
        *this, isSelectTovik ? RewardVideoButton::FreeCapsuleHero : RewardVideoButton::FreeCapsuleGun,
        [self] {
            if (CapsulePanel* panel = Live(self)) panel->ClickFreeCallBack();
        },
        // A ten-draw started while the video played keeps the free draw for later.
        [self] {
            CapsulePanel* panel = Live(self);
            return panel && !panel->Busy() && panel->m_rules->CanDrawFree();
        });
}

void CapsulePanel::ClickFreeCallBack() {
    // The panel may have become busy since the button was pressed, so the state is tested again
    // before the free draw is used up.
    if (Busy()) return;
    const CapsuleDraw draw = m_rules->DrawFree(Kind());
    if (!draw) return;
    // The draw returns the wait until the next free one, and the countdown starts from it at once.
    // No `ReduceCurrency` is sent because nothing was paid.
    StartCountdown(draw.freeDrawSeconds);
    SetShown(MaskObj, true);
    ComEventCenter::Broadcast(ComEventTypeEnum::HideTopMessage);
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshDiamond);
    // The video helper has sent the reward's analytics and counted the daily video task.
    ShowPity(Kind(), draw.pityCount);
    if (draw.newItem) NewItemBadge(Kind());
    DrawStarted();
}

void CapsulePanel::PlayRotateBtn() {
    if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(AudioType::CapsuleSlot);
    const eng::Handle<CapsulePanel> self(this);
    // Looks up the panel and the machine only when the knob has finished, as either may have gone
    // by then.
    auto startMachine = [self] {
        if (CapsulePanel* panel = Live(self))
            if (CapsuleScript* machine = panel->FindMachine()) machine->StartCapsule();
    };
    eng::GameObject* knob = Live(RotateBtn);
    if (!knob) {
        LogMissingPart("CapsulePanel", gameObject(), "RotateBtn", "the machine starts without its knob");
        // Without a knob the machine still starts after the same delay, so the draw keeps its
        // timing and does not stall.
        eng::Invoke(*this, "StartCapsule", KnobSeconds, startMachine);
        return;
    }
    // The knob may still be turning back from the previous draw; without this, two tweens would
    // set its angles at the same time.
    eng::Tweens::KillAll(*knob);
    // The machine starts when the knob reaches its end angle, and the return turn runs alongside
    // it.
    TurnKnob(*knob, EndValue, KnobSeconds, [self, startMachine] {
        CapsulePanel* panel = Live(self);
        if (eng::GameObject* k = panel ? Live(panel->RotateBtn) : nullptr)
            TurnKnob(*k, panel->StartValue, KnobSeconds);
        startMachine();
    });
}

// One step of a ten-draw, run by the click and then by each event. With ten results waiting, ten
// calls turn the knob, and the eleventh lifts the mask and opens the summary after a delay.
void CapsulePanel::PlayTenTimesAni() {
    if (!m_rules) return;
    if (m_rules->NextTenDrawResult()) {
        PlayRotateBtn();
        return;
    }
    // The merge buttons are refreshed here because `RefreshFramentText` returns early, without
    // touching them, while a ten-draw runs.
    SetMergeFragmentState();
    SetShown(MaskObj, false);
    eng::Invoke(*this, "TenTimesRewardPanel", SummaryDelay,
                [] { PushPanel(ComPanelType::TenTimesRewardPanel); });
}

// --- Merges ---

void CapsulePanel::ClickMergeHero(int raity) {
    Merge(CapsuleKind::Hero, raity);
}
void CapsulePanel::ClickMergeGun(int raity) {
    Merge(CapsuleKind::Gun, raity);
}

void CapsulePanel::Merge(CapsuleKind kind, int raity) {
    if (Busy()) return;
    // The rules carry out the merge before the reward panel is pushed, so that panel opens on a
    // finished result.
    const CapsuleMerge merged = m_rules->Merge(kind, raity);
    if (!merged) {
        // Fragments spent elsewhere since the buttons were last refreshed: show them as they are.
        SetMergeFragmentState();
        return;
    }
    NewItemBadge(kind);
    PushPanel(ComPanelType::CapsuleRewardPanel);
}

void CapsulePanel::Close() {
    PopTopPanel();
}

// --- Fragment texts and merge buttons ---

void CapsulePanel::RefreshFramentText() {
    const GameManager2* shared = GameManager2::Instance();
    const bool tenDraw = shared && shared->isTenTimes;
    // During a ten-draw the mask must stay up between results, so it is lowered only outside one.
    if (!tenDraw && IsShown(MaskObj)) SetShown(MaskObj, false);
    // The counters keep their old numbers through a ten-draw, which leaves the gain to be counted
    // up when the fragments fly in.
    if (tenDraw) return;
    for (CapsuleKind kind : {CapsuleKind::Hero, CapsuleKind::Gun}) {
        const auto texts = Texts(kind);
        // Each counter shows the pool and then the merge cost: 12 fragments against a cost of 50
        // read like "12/50".
        for (int c = 0; c < 5; ++c)
            SetText(*texts[static_cast<std::size_t>(c)],
                    GameManager2::GetString(static_cast<float>(Pool(kind, c))) + CostText(kind, c));
    }
    SetMergeFragmentState();
}

// A merge button is visible only while its merge is possible; without rules all ten are hidden.
void CapsulePanel::SetMergeFragmentState() {
    for (CapsuleKind kind : {CapsuleKind::Hero, CapsuleKind::Gun}) {
        const auto buttons = MergeButtons(kind);
        for (int raity = 1; raity <= 5; ++raity)
            SetShown(*buttons[static_cast<std::size_t>(raity - 1)],
                     m_rules && m_rules->CanMerge(kind, raity));
    }
}

// --- Fragments flying in ---

void CapsulePanel::FlyHeroFragment(int count) {
    Fly(CapsuleKind::Hero, count);
}
void CapsulePanel::FlyGunFragment(int count) {
    Fly(CapsuleKind::Gun, count);
}

void CapsulePanel::Fly(CapsuleKind kind, int count) {
    if (!m_rules) return;
    // A count other than 0 is one flight, in the colour given by the shared `CapsuleRewardId`. A
    // count of 0 means that gains of all colours are worked out from the snapshot.
    if (count != 0) {
        const GameManager2* shared = GameManager2::Instance();
        if (shared) eng::StartRoutine(*this, FlyColour(kind, shared->CapsuleRewardId, count));
        return;
    }
    // Every colour's gain since the snapshot, one flight per colour, all starting together.
    const std::array<int, 5>& last = m_rules->Snapshot(kind);
    // With 10 in the snapshot and 25 in the pool, 15 fragments fly. A colour without a gain passes
    // 0 and spawns no icon.
    for (int c = 0; c < 5; ++c)
        eng::StartRoutine(*this, FlyColour(kind, c, Pool(kind, c) - last[static_cast<std::size_t>(c)]));
}

eng::Routine CapsulePanel::FlyColour(CapsuleKind kind, int colour, int count) {
    const bool hero = kind == CapsuleKind::Hero;
    std::vector<eng::Handle<eng::GameObject>>& templates = hero ? FlyHeroFragmentList : FlyGunFragmentList;
    std::vector<eng::Handle<eng::GameObject>>& targets = hero ? FlyHeroTargetList : FlyGunTargetList;
    const eng::Handle<eng::GameObject>* templ = CheckedAt(
        templates, colour, hero ? "CapsulePanel.FlyHeroFragmentList" : "CapsulePanel.FlyGunFragmentList");
    const eng::Handle<eng::GameObject>* target =
        CheckedAt(targets, colour, hero ? "CapsulePanel.FlyHeroTargetList" : "CapsulePanel.FlyGunTargetList");
    eng::GameObject* parent = Live(hero ? TovikFlyReward : GunFlyReward);
    std::vector<eng::Handle<eng::GameObject>> flying;
    // The cap limits the icons only; the counter still climbs by the full gain. A zero or negative
    // count skips the loop.
    const int n = std::min(count, MaxFlyingIcons);
    for (int i = 0; i < n; ++i) {
        // Looked up on every pass because the routine waits between icons and the template may be
        // gone by the next one.
        eng::GameObject* original = templ ? Live(*templ) : nullptr;
        if (!original || !parent) break;
        eng::GameObject* icon = eng::Instantiate(*original, parent);
        const eng::Vec3 from = original->transform().position();
        icon->transform().SetPosition(from);
        // The icon is placed by world position to match its template, then its local position is
        // read back because the spread moves it in its parent's space.
        const eng::Vec3 at = icon->transform().localPosition();
        eng::Tweens::LocalMove(
            *icon,
            {at.x + static_cast<float>(eng::Random::RangeInclusive(-FlySpread, FlySpread - 1)),
             at.y + static_cast<float>(eng::Random::RangeInclusive(-FlySpread, FlySpread - 1)), at.z},
            FlySpreadSeconds);
        icon->transform().SetLocalScale(startScale);
        // Activated only after it has been placed and scaled, so it is not seen at another spot or
        // size first.
        icon->SetActive(true);
        flying.emplace_back(icon);
        co_await eng::WaitForSeconds(FlySpawnPause);
    }
    co_await eng::WaitForSeconds(FlyWait);
    const eng::Handle<CapsulePanel> self(this);
    for (const eng::Handle<eng::GameObject>& icon : flying) {
        eng::GameObject* go = Live(icon);
        eng::GameObject* land = target ? Live(*target) : nullptr;
        // Without a landing target the icons hang where they are until destroyed, and the counter
        // does not climb, since only a landing calls `PulseAndCount`.
        if (go && land) {
            eng::Tweens::Scale(*go, endScale, FlySeconds).SetEase(eng::Ease::InQuart);
            eng::Tweens::MoveToObject(*go, *land, FlySeconds)
                .SetEase(eng::Ease::InQuart)
                .OnComplete([self, kind, colour] {
                    if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(AudioType::GainPart);
                    if (CapsulePanel* panel = Live(self)) panel->PulseAndCount(kind, colour);
                });
        }
        co_await eng::WaitForSeconds(FlyPause);
    }
    co_await eng::WaitForSeconds(FlyLinger);
    for (const eng::Handle<eng::GameObject>& icon : flying)
        if (eng::GameObject* go = Live(icon)) eng::Destroy(go);
}

// Runs for every icon that lands. Each landing pulses the text, but once the snapshot has caught
// up with the pool the later ones have nothing left to count.
void CapsulePanel::PulseAndCount(CapsuleKind kind, int colour) {
    const eng::Handle<eng::Text>& text = *Texts(kind)[static_cast<std::size_t>(colour)];
    PulseText(text, vec12);
    if (!m_rules) return;
    const int from = m_rules->Snapshot(kind)[static_cast<std::size_t>(colour)];
    const int to = Pool(kind, colour);
    if (from == to) return;
    const eng::Handle<CapsulePanel> self(this);
    CountUpText(
        text, from, to,
        [self, kind] {
            CapsulePanel* panel = Live(self);
            if (!panel || !panel->m_rules) return;
            // The snapshot moves on only at the end of the climb; moved earlier, it would hide the
            // gain from the icons still to land. The merge buttons follow at the same moment, so
            // they appear together with the final number.
            panel->m_rules->SnapshotPools(kind);
            panel->SetMergeFragmentState();
        },
        CostText(kind, colour));
}
