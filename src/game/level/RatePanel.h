#pragma once
#include "engine/core/Object.h"
#include "game/foundation/PanelBase.h"

namespace eng {
class GameObject;
}

// Asks the player to rate the game, on top of the victory screen after the claims that reach
// levels 11, 31 and 51. Whichever button is pressed, the prompt then picks the next scene with its
// own continue rule in place of the victory screen's. References are set in the scene.
class RatePanel : public PanelBase {
public:
    eng::Handle<eng::GameObject> btn_like;
    eng::Handle<eng::GameObject> btn_No;
    eng::Handle<eng::GameObject> btn_Close;
    // One action per opening; cleared on enter.
    bool isClickBtn = false;

    // The pop-in and the action cleared. Pause, resume and exit are the base's.
    void OnEnter() override;

    // The like button: the game's store page (the build's "StoreUrl" setting), then the continue rule.
    void clickURL();
    // Not now and close: the continue rule. (The game's name for it, `not`, is a C++ keyword.)
    void Not();
    // The continue rule: the victory screen's, except that a drawn level 21 plays 23.
    void ShowInsertVideo();

protected:
    // Once per screen object: the buttons wired.
    void OnCreate() override;

private:
    // True the first time in an opening; every later press does nothing.
    bool TakeAction();
};
