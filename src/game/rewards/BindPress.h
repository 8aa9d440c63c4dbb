#pragma once
#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/Live.h"
#include "game/foundation/MissingPart.h"
#include "game/foundation/UIEventListener.h"

// Wires `button` of `panel` to run `handler` on the press, as the reward screens' buttons act; a
// button missing from the template is logged once with its panel, and nothing runs once the
// panel is gone.
template <class P>
void BindPress(P& panel, const eng::Handle<eng::GameObject>& button, void (P::*handler)(), const char* asker,
               const char* name) {
    eng::GameObject* go = Live(button);
    if (!go) {
        LogMissingPart(asker, panel.gameObject(), name, "that button does nothing");
        return;
    }
    const eng::Handle<P> self(&panel);
    UIEventListener::BindPress(*go, [self, handler](eng::GameObject&) {
        if (P* p = Live(self)) (p->*handler)();
    });
}

// Wires each of `buttons` of `panel` to grow on the press and run `handler` with the pressed
// button on the release (result panels, whose close scales the button back itself); a button
// missing from the template is logged once with its panel.
template <class P>
void BindGrowAndRelease(P& panel, std::initializer_list<const eng::Handle<eng::GameObject>*> buttons,
                        void (P::*handler)(eng::GameObject&), const char* asker, const char* names) {
    const eng::Handle<P> self(&panel);
    for (const eng::Handle<eng::GameObject>* button : buttons) {
        eng::GameObject* go = Live(*button);
        if (!go) {
            LogMissingPart(asker, panel.gameObject(), names, "that button does nothing");
            continue;
        }
        UIEventListener::BindGrowAndRelease(*go, [self, handler](eng::GameObject& pressed) {
            if (P* p = Live(self)) (p->*handler)(pressed);
        });
    }
}
