#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/Live.h"
#include "game/foundation/UIEventListener.h"

// Binds a screen's button in the grow-on-press, act-on-release form to one of the screen's own
// operations, which runs only while the screen lives. A button missing from the scene is skipped.
template <class Panel>
void BindRelease(Panel& panel, const eng::Handle<eng::GameObject>& button, void (Panel::*release)()) {
    eng::GameObject* go = Live(button);
    if (!go) return;
    eng::Handle<Panel> self(&panel);
    UIEventListener::BindGrowAndRelease(*go, [self, release](eng::GameObject&) {
        if (Panel* live = Live(self)) (live->*release)();
    });
}
