/*
 * Runs the sign-in calendar screen on top of SignInRules, which decides what is paid and when.
 * OnCreate builds the rules, collects the day cells and draws the stored progress. After that both
 * sign-in buttons end in Claim, directly or through a video, and Claim pays and redraws. CanSignIn
 * caches the rules' answer for the buttons, so ComputeTime has to run after a claim has changed
 * the rules.
 */
#include "game/rewards/DailyPanel.h"

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/Live.h"
#include "game/foundation/MissingPart.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/UIEventListener.h"
#include "game/foundation/CheckedIndex.h"
#include "game/foundation/HudElements.h"
#include "game/rewards/BindPress.h"

namespace {

constexpr float DimAlpha = 0.6f;

} // namespace

void DailyPanel::OnCreate() {
    BindPress(*this, btn_Close, &DailyPanel::Close, "DailyPanel", "btn_Close");
    BindPress(*this, btn_SignIn, &DailyPanel::SignIn, "DailyPanel", "btn_SignIn");
    BindPress(*this, btn_Double, &DailyPanel::Double, "DailyPanel", "btn_Double");

    m_rules.emplace(SaveDataCom::Instance(), eng::Clock::Current());
    // Both the number of cells already claimed and the zero-based index of today's cell: with 2,
    // cells 0 and 1 are dimmed, cell 2 gets the marker and the text reads "Day-3".
    const int today = m_rules->Start();
    ComputeTime();
    SignInItem.clear();
    if (eng::GameObject* pool = Live(SignInPool))
        for (eng::GameObject* cell : pool->Children()) SignInItem.emplace_back(cell);
    else
        LogMissingPart("DailyPanel", gameObject(), "SignInPool", "no day cells are shown");
    for (int i = 0; i < today && i < static_cast<int>(SignInItem.size()); ++i) Dim(i);
    ShowToday(today, true);
    SetText(DayText, "Day-" + std::to_string(today + 1));
}

void DailyPanel::Update() { m_video.Update(); }

void DailyPanel::ComputeTime() {
    // Without rules the day counts as claimed, so both buttons hide and the welcome text shows.
    CanSignIn = m_rules && m_rules->CanSignIn();
    SetShown(btn_SignIn, CanSignIn);
    SetShown(btn_Double, CanSignIn);
    SetShown(text_Welcome, !CanSignIn);
}

void DailyPanel::Dim(int index) {
    eng::Handle<eng::GameObject>* cell = CheckedAt(SignInItem, index, "DailyPanel.SignInItem");
    eng::GameObject* at = cell ? Live(*cell) : nullptr;
    if (!at) return;
    // Each path is looked up from the cell itself, and one without an object or an image is
    // skipped.
    for (const char* path : {"bg", "bg/daybg", "bg/daybg/icon"})
        if (eng::GameObject* part = at->Find(path))
            if (auto* image = part->GetComponent<eng::Image>()) image->color = {1, 1, 1, DimAlpha};
}

void DailyPanel::ShowToday(int index, bool shown) {
    eng::Handle<eng::GameObject>* cell = CheckedAt(SignInItem, index, "DailyPanel.SignInItem");
    eng::GameObject* at = cell ? Live(*cell) : nullptr;
    if (!at) return;
    if (eng::GameObject* marker = at->Find("bg/daybg/today")) marker->SetActive(shown);
}

void DailyPanel::SignIn() {
    if (CanSignIn) Claim(false);
}

void DailyPanel::Double() {
    // The guard comes first, so a press it turns down goes no further even on an open day.
    if (!m_video.TakeGuard()) return;
    if (!CanSignIn) return;
    const eng::Handle<DailyPanel> self(this);
    // The grant comes frames after the press: a plain sign-in may have claimed the day meanwhile.
    m_video.Request(
        *this, RewardVideoButton::DailyDouble,
        [self] {
            if (DailyPanel* panel = Live(self)) panel->Claim(true);
        },
        [self] {
            // Asks the rules again instead of the cached CanSignIn, and answers false once the
            // panel is gone.
            const DailyPanel* panel = Live(self);
            return panel && panel->m_rules && panel->m_rules->CanSignIn();
        });
}

void DailyPanel::Claim(bool doubled) {
    if (!m_rules) return;
    const SignInClaim claim = m_rules->SignIn(doubled);
    // A refused claim broadcasts nothing and leaves the cells as they are.
    if (!claim) return;
    const bool coins = claim.reward.currency == Currency::Coins;
    ComEventCenter::Broadcast(coins ? ComEventTypeEnum::FlyCoinTween : ComEventTypeEnum::FlyDiamondTween,
                              claim.reward.amount, true);
    Dim(claim.claimedCell);
    ShowToday(claim.claimedCell, false);
    ComEventCenter::Broadcast(ComEventTypeEnum::SetRedPoint, false);
    // The old marker is already off here, so two cells never show it together; an empty todayCell
    // leaves no new one.
    if (claim.todayCell) ShowToday(*claim.todayCell, true);
    ComputeTime();
}

void DailyPanel::Close() { PopTopPanel(); }
