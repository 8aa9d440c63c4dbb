/*
 * Fills a strip poster for one chapter, resizes it as the strip's centre mark enters or leaves,
 * and answers taps. The chapter travels through shared game state: a tap stores the index first
 * and pushes the detail panel second, since that panel reads the index when it is entered.
 */
#include "game/menu/WantedMain.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/Live.h"
#include "game/foundation/MissingPart.h"
#include "game/foundation/HudElements.h"

void WantedMain::Awake() {
    eng::Button* button = GetComponent<eng::Button>();
    if (!button) {
        LogMissingPart("WantedMain", gameObject(), "Button", "a tap opens no detail");
        return;
    }
    // The listener holds a handle, not a raw `this`, so a tap after the poster is gone does
    // nothing.
    const eng::Handle<WantedMain> self(this);
    button->onClick.AddListener([self] {
        if (WantedMain* poster = Live(self)) poster->OnClick();
    });
}

void WantedMain::Init(int index) {
    id = index;
    Fill(index, LaterCoins::Decimal);
}

void WantedMain::OnClick() {
    if (GameManager2* shared = GameManager2::Instance()) shared->SelectWantedId = id;
    PushPanel(ComPanelType::WantedPanel);
}

void WantedMain::OnUiTriggerEnter(eng::UiTrigger& other) {
    if (other.gameObject().CompareTag(LevelContract::TagHead)) transform().SetLocalScale(sca);
}

void WantedMain::OnUiTriggerExit(eng::UiTrigger& other) {
    if (other.gameObject().CompareTag(LevelContract::TagHead)) transform().SetLocalScale(sca2);
}
