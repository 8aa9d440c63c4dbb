/*
 * Wires the three buttons at creation and makes Yes available again on each entry.
 */
#include "game/level/ConfirmPanel.h"

#include "game/foundation/PanelManager.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/PanelSteps.h"

void ConfirmPanel::OnCreate() {
    WireRelease(*this, btn_Close, &ConfirmPanel::Close);
    WireRelease(*this, btn_No, &ConfirmPanel::Close);
    WireRelease(*this, btn_Yes, &ConfirmPanel::ClickYes);
}

void ConfirmPanel::OnEnter() {
    PanelBase::OnEnter();
    isClickBtn = false;
}

void ConfirmPanel::Close() {
    PopTopPanel();
}

void ConfirmPanel::ClickYes() {
    if (isClickBtn) return;
    // Set before the screen's step runs, so a release during that step is already ignored.
    isClickBtn = true;
    Confirmed();
}
