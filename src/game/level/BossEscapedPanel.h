#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/foundation/PanelBase.h"

namespace eng {
class GameObject;
class Image;
class Text;
}

// The screen after the boss has run off, pushed in "Boss": the escape costs half of the chapter's
// star requirement (taken once, when the screen is made), the boss's poster shows what beating it
// would have paid, and the way on is the main menu, or the shop from the top bar's buttons.
// References are set in the scene.
class BossEscapedPanel : public PanelBase {
public:
    eng::Handle<eng::GameObject> btn_Close;
    eng::Handle<eng::GameObject> btn_Keep;
    eng::Handle<eng::GameObject> btn_AddCoin;
    eng::Handle<eng::GameObject> btn_AddDiamond;
    eng::Handle<eng::Text> TopCoinText;
    eng::Handle<eng::Text> TopDiamondText;
    eng::Handle<eng::Image> Icon;
    eng::Handle<eng::Image> CollectFill;
    eng::Handle<eng::Text> CurrentCollectText;
    eng::Handle<eng::Text> TotalCollectText;
    eng::Handle<eng::Text> Name;
    eng::Handle<eng::Image> BoxImage;
    eng::Handle<eng::Text> BoxCount;
    eng::Handle<eng::Text> RewardCount;
    // Box sprites by the chapter's box kind: gold, silver, iron.
    std::vector<std::string> BoxList;
    eng::Handle<eng::Text> DesText;
    // Close or Keep has acted in this opening.
    bool isClickBtn = false;

    // Every push (the shop's return included): the pop-in, the guard cleared, the top bar told.
    void OnEnter() override;

    // Close and Keep (on the release): the main menu.
    void Close();
    // The top bar's add buttons (on the release): the shop opens over this screen, which comes
    // back when the shop closes.
    void ClickStore();

protected:
    // The escape's cost and the poster, once per screen object.
    void OnCreate() override;
};
