#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/Live.h"
#include "game/foundation/UIEventListener.h"

// Steps the level's dialogs share: a button that grows on the press and acts on the release, and
// the scene loads through the panel stack.

// Wires `button` (when the scene has it) to grow on the press and run `release` of `panel` on the
// release; nothing runs once the panel is gone.
template <class P, class H>
void WireRelease(P& panel, const eng::Handle<eng::GameObject>& button, void (H::*release)()) {
    eng::GameObject* go = Live(button);
    if (!go) return;
    const eng::Handle<P> self(&panel);
    UIEventListener::BindGrowAndRelease(*go, [self, release](eng::GameObject&) {
        if (P* p = Live(self)) (p->*release)();
    });
}

// Loads `scene` through the panel stack, 0.3 s of game time from now (an unknown name loads "Main").
void LoadSceneSoon(const std::string& scene);
// Loads the level of the stored CurrentLevel the same way.
void LoadStoredLevel();
