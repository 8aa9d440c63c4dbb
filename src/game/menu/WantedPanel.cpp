/*
 * Connects the poster elements to the panel's life: each entry reads the chosen chapter from the
 * shared game state and fills them, using chapter 0 when that state is absent. The mask's press
 * handler checks the panel is still alive before closing it.
 */
#include "game/menu/WantedPanel.h"

#include "engine/core/GameObject.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/Live.h"
#include "game/foundation/UIEventListener.h"
#include "game/foundation/HudElements.h"

void WantedPanel::OnCreate() {
    eng::GameObject* mask = Live(btn_Mask);
    if (!mask) return;
    const eng::Handle<WantedPanel> self(this);
    UIEventListener::BindPress(*mask, [self](eng::GameObject&) {
        if (WantedPanel* panel = Live(self)) panel->Close();
    });
}

void WantedPanel::OnEnter() {
    PanelBase::OnEnter();
    const GameManager2* shared = GameManager2::Instance();
    Init(shared ? shared->SelectWantedId : 0);
}

void WantedPanel::Init(int index) { Fill(index, LaterCoins::Money); }

void WantedPanel::Close() { PopTopPanel(); }
