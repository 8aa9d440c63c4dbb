/*
 * Runs the screen shown after a loss: it wires the buttons, shows the balances and carries out one
 * action per opening. The isClickBtn flag links the handlers: each tests it first, and the one
 * that acts sets it before leaving the screen.
 */
#include "game/level/LossPanel.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/services/FBLogManager.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/PanelSteps.h"

void LossPanel::OnCreate() {
    OnLossCreate();
    WireRelease(*this, btn_Back, &LossPanel::ClickBack);
    WireRelease(*this, btn_Retry, &LossPanel::ClickRetry);
    WireRelease(*this, btn_Ad, &LossPanel::ClickAdBtn);
    const SaveDataCom& record = SaveDataCom::Instance();
    SetText(Coin, std::to_string(record.TotalGoldCount));
    SetText(Diamond, std::to_string(record.TotalDiamondCount));
    GameManager2::ResetData();
}

void LossPanel::OnEnter() {
    PanelBase::OnEnter();
    isClickBtn = false;
    OnLossEnter();
}

void LossPanel::Update() { video.Update(); }

void LossPanel::ClickBack() {
    if (isClickBtn) return;
    isClickBtn = true;
    LoadSceneSoon(LevelContract::SceneMain);
}

void LossPanel::ClickRetry() {
    if (isClickBtn) return;
    FBLogManager::LogClickRefreshButtonEvent(SaveDataCom::Instance().CurrentLevel);
    RefreshCallBack();
}

// The flag is set here rather than in ClickRetry, so a direct call also blocks the other buttons.
void LossPanel::RefreshCallBack() {
    isClickBtn = true;
    LoadStoredLevel();
}

void LossPanel::ClickAdBtn() {
    // The flag is tested first, so a press after another action does not take the video's guard.
    if (isClickBtn || !video.TakeGuard()) return;
    // Back, retry or the rocket may act between the video's close and its grant.
    video.Request(*this, m_pass, [this] { ClickAdBtnCallBack(); }, [this] { return !isClickBtn; });
}

void LossPanel::ClickAdBtnCallBack() {
    isClickBtn = true;
    if (GameManager2* shared = GameManager2::Instance()) shared->GetStarCount = 3;
    // Pop before the push: the other way round, the victory screen would be on top and be the one
    // closed.
    PopTopPanel();
    if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(AudioType::StageSuccess);
    PushPanel(ComPanelType::VictoryPanel);
}
