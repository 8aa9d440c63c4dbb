#pragma once
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "game/foundation/PanelBase.h"

namespace eng {
class GameObject;
}

// The ten-draw summary: ten cells appear one after another (one every 0.15 s from 0.25 s), then
// the glows play and the buttons show. Closing flies every colour's fragments won into the
// capsule screen's counts and coins to the coin counter, and ends the ten-draw. Both buttons grow
// on the press and close on the release, once the ten cells are shown and once per opening.
class TenTimesRewardPanel : public PanelBase {
public:
    eng::Handle<eng::GameObject> btn_Close;
    eng::Handle<eng::GameObject> btn_Get;
    // The cell template, copied under `itemParent` at each of the ten `posList` places.
    eng::Handle<eng::GameObject> Item;
    eng::Handle<eng::GameObject> itemParent;
    std::vector<eng::Handle<eng::GameObject>> posList;
    eng::Handle<eng::GameObject> BlueEffect;
    eng::Handle<eng::GameObject> BlueEffect2;
    eng::Handle<eng::GameObject> OrangeEffect;

    bool canClose = false;
    bool isClickBtn = false;

    static constexpr float FirstWait = 0.1f;
    static constexpr float CellEvery = 0.15f;
    static constexpr float CellGrowSeconds = 0.1f;
    static constexpr int Cells = 10;

    void OnEnter() override;
    void Close(eng::GameObject& obj);

protected:
    void OnCreate() override;

private:
    eng::Routine ShowCells();
};
