#pragma once
#include "engine/core/Object.h"
#include "game/foundation/PanelBase.h"
#include "game/menu/WantedPoster.h"

namespace eng {
class GameObject;
}

// The detail of a tapped wanted poster: a larger copy of it for the chapter in
// `GameManager2.SelectWantedId`, refilled on every opening. A press on its mask closes it.
class WantedPanel : public PanelBase, public WantedPoster {
public:
    eng::Handle<eng::GameObject> btn_Mask;

    void OnEnter() override;
    // Fills the panel for chapter `index`.
    void Init(int index);
    // Closes the top panel.
    void Close();

protected:
    void OnCreate() override;
};
