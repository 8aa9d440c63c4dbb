/*
 * Runs a reward screen where each step is earned by a video and a hero model stands on a stage
 * outside the panel. OnCreate builds the rules and places the hero, OnEnter frees one claim, and
 * LingQv asks for the video whose grant reaches CallBack. CallBack claims, then ShowUI redraws the
 * marks and schedules the automatic close. The stage is a separate scene object, so Close and
 * OnExit remove the hero explicitly.
 */
#include "game/rewards/LoginRewardPanel.h"

#include "engine/async/Routine.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/CreatHeroMessageShow.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/Live.h"
#include "game/foundation/MissingPart.h"
#include "game/foundation/PanelManager.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/ScenePart.h"
#include "game/foundation/HudElements.h"
#include "game/rewards/BindPress.h"

namespace {

constexpr const char* StageName = "HeroMessageShow";
// Key shared by Invoke and CancelInvoke: the pending close is cancelled under the same name it was
// scheduled with.
constexpr const char* AutoClose = "AutoClose";

// Looks the stage up by name at each use and keeps no pointer, so a scene without one just gives
// null.
CreatHeroMessageShow* Stage() {
    eng::GameObject* go = eng::Find(StageName);
    return go ? go->GetComponent<CreatHeroMessageShow>() : nullptr;
}

} // namespace

void LoginRewardPanel::OnCreate() {
    BindPress(*this, btn_Close, &LoginRewardPanel::Close, "LoginRewardPanel", "btn_Close");
    BindPress(*this, btn_Ad, &LoginRewardPanel::LingQv, "LoginRewardPanel", "btn_Ad");
    // Without the shared state m_rules stays empty, and ShowUI and LingQv then return at once.
    if (GameManager2* shared = GameManager2::Instance())
        m_rules.emplace(SaveDataCom::Instance(), *shared, eng::Clock::Current());
    else
        LogMissingInScene("LoginRewardPanel", RunningSceneName(), "shared game state (GameManager2)",
                          "the login reward cannot be claimed");
    if (CreatHeroMessageShow* stage = Stage())
        stage->CreatHero(LoginRewardRules::HeroId);
    else
        LogMissingInScene("LoginRewardPanel", RunningSceneName(), "preview stage \"HeroMessageShow\"",
                          "the hero shows as its picture only");
    ShowUI(false);
}

void LoginRewardPanel::OnEnter() {
    PanelBase::OnEnter();
    if (m_rules) m_rules->Entered();
}

void LoginRewardPanel::OnExit() {
    PanelBase::OnExit();
    // Every way out (the close button, the automatic close, the stack) takes the preview hero with
    // it, so a later detail panel never shows two models.
    eng::CancelInvoke(*this, AutoClose);
    RemovePreview();
}

void LoginRewardPanel::RemovePreview() {
    if (CreatHeroMessageShow* stage = Stage()) stage->DesObj();
}

void LoginRewardPanel::Update() { m_video.Update(); }

void LoginRewardPanel::ShowUI(bool clickad) {
    if (!m_rules) return;
    const std::array<DayMark, LoginRewardRules::Claims> marks = m_rules->Marks();
    // Both arrays follow day order, so index d picks the same day here and in marks.
    const eng::Handle<eng::GameObject>* toClaim[] = {&Day1LingQv, &Day2LingQv, &Day3LingQv};
    const eng::Handle<eng::GameObject>* claimed[] = {&Day1LingQvGuo, &Day2LingQvGuo, &Day3LingQvGuo};
    for (std::size_t d = 0; d < marks.size(); ++d) {
        // Unchanged keeps whatever the day's two objects already show.
        if (marks[d] == DayMark::Unchanged) continue;
        SetShown(*toClaim[d], marks[d] == DayMark::ToClaim);
        SetShown(*claimed[d], marks[d] == DayMark::Claimed);
    }
    if (!clickad) return;
    SetShown(GreyBtn, true);
    const eng::Handle<LoginRewardPanel> self(this);
    eng::Invoke(*this, AutoClose, AutoCloseSeconds, [self] {
        LoginRewardPanel* panel = Live(self);
        PanelManager* panels = PanelManager::Instance();
        // Only this panel: after the hero's grant another panel may be on top by now.
        if (panel && panels && panels->GetPanelPeek() == panel) panel->Close();
    });
}

void LoginRewardPanel::LingQv() {
    // Tested before the guard, so a press after this opening's claim does not take the guard.
    if (!m_rules || !m_rules->CanClaim()) return;
    if (!m_video.TakeGuard()) return;
    const eng::Handle<LoginRewardPanel> self(this);
    m_video.Request(
        *this, RewardVideoButton::LoginReward,
        [self] {
            if (LoginRewardPanel* panel = Live(self)) panel->CallBack();
        },
        [self] {
            const LoginRewardPanel* panel = Live(self);
            return panel && panel->m_rules && panel->m_rules->CanClaim();
        });
}

void LoginRewardPanel::CallBack() {
    // m_rules is set here: only LingQv leads to this call, it returns early without rules, and
    // nothing empties them later.
    const LoginClaim claim = m_rules->Claim();
    if (!claim) return;
    if (claim.heroGranted) {
        // Closing first takes the preview hero away before the detail panel is pushed 0.03 s
        // later.
        Close();
        // The hero's detail panel comes even though this panel has closed.
        if (PanelManager* panels = PanelManager::Instance())
            eng::Invoke(*panels, "PushHeroMessagePanel", HeroPanelDelaySeconds, [] {
                if (PanelManager* p = PanelManager::Instance()) p->PushPanel(ComPanelType::HeroMessagePanel);
            });
    }
    // After the third claim no mark changes, as the stored day is then 4.
    ShowUI(true);
}

void LoginRewardPanel::Close() {
    eng::CancelInvoke(*this, AutoClose);
    RemovePreview();
    if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(AudioType::MenuBtn);
    // The pop is not told which panel is meant, so the automatic close has to check the top one
    // before it calls Close.
    if (PanelManager* panels = PanelManager::Instance()) panels->PopPanel(ComPanelType::None);
}
