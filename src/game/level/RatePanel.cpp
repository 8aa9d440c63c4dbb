#include "game/level/RatePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/services/UrlOpener.h"
#include "game/foundation/Live.h"
#include "game/foundation/UIEventListener.h"
#include "game/level/ContinueRule.h"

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
    eng::Handle<RatePanel> self(this);
    auto wire = [&](const eng::Handle<eng::GameObject>& button, void (RatePanel::*release)()) {
        if (eng::GameObject* go = Live(button))
            UIEventListener::BindGrowAndRelease(*go, [self, release](eng::GameObject&) {
                if (RatePanel* panel = Live(self)) (panel->*release)();
            });
    };
    wire(btn_like, &RatePanel::clickURL);
    wire(btn_No, &RatePanel::Not);
    wire(btn_Close, &RatePanel::Not);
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
