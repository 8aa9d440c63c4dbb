#pragma once
#include "engine/core/Object.h"
#include "game/foundation/PanelBase.h"

namespace eng {
class GameObject;
}

// What the HUD's two confirmations share: No and the close X pop the screen; Yes acts once per
// opening, through the screen's own step. References are set in the scene.
class ConfirmPanel : public PanelBase {
public:
    eng::Handle<eng::GameObject> btn_Close;
    eng::Handle<eng::GameObject> btn_No;
    eng::Handle<eng::GameObject> btn_Yes;
    // Yes has acted.
    bool isClickBtn = false;

    // Every push: the pop-in, Yes available again.
    void OnEnter() final;

    // No and the close X (on the buttons' release).
    void Close();
    // Yes (on the button's release).
    void ClickYes();

private:
    // The buttons, once per screen object.
    void OnCreate() final;
    // What Yes does, the first time in an opening.
    virtual void Confirmed() = 0;
};
