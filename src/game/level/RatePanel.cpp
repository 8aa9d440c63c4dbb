#include "game/level/RatePanel.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/services/UrlOpener.h"
#include "game/foundation/ContinueRule.h"
#include "game/foundation/PanelSteps.h"

namespace {

// The store page is the build's own setting, one per platform, never written into the game.
void OpenStorePage() {
    try {
        eng::UrlOpener::Current().OpenURL(eng::Settings::Load().StoreUrl());
    } catch (const eng::SettingsError& e) {
        // The message names the file and the setting, never a value.
        eng::Log::Error("RatePanel: no store page: ", e.what());
    }
}

} // namespace

void RatePanel::OnCreate() {
    WireRelease(*this, btn_like, &RatePanel::clickURL);
    WireRelease(*this, btn_No, &RatePanel::Not);
    WireRelease(*this, btn_Close, &RatePanel::Not);
}

void RatePanel::OnEnter() {
    PanelBase::OnEnter();
    isClickBtn = false;
}

bool RatePanel::TakeAction() {
    if (isClickBtn) return false;
    isClickBtn = true;
    return true;
}

void RatePanel::clickURL() {
    if (!TakeAction()) return;
    OpenStorePage();
    ShowInsertVideo();
}

void RatePanel::Not() {
    if (!TakeAction()) return;
    ShowInsertVideo();
}

void RatePanel::ShowInsertVideo() { ContinueRule::Run(ContinueRule::RatePrompt); }
