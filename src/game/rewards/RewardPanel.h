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

// The box-opening roll: as it opens it rolls the opened box's table, grants the reward at once
// and shows it (diamonds, coins, or fragments with their picture), with the gold and silver
// boxes' orange glow or the iron box's blue one. Closing only brings the counters up to date.
// Both buttons close it; they grow on the press and act on the release.
class RewardPanel : public PanelBase {
public:
    eng::Handle<eng::GameObject> btn_Close;
    eng::Handle<eng::GameObject> btn_Get;
    // Each inside its own parent, which is the reward's view.
    eng::Handle<eng::Text> GoldDiamondText;
    eng::Handle<eng::Text> SilverCoinText;
    eng::Handle<eng::Text> IronCoinText;
    eng::Handle<eng::Text> FragmentText;
    eng::Handle<eng::Image> FragmentImage;
    // Fragment pictures by colour, green (0) to red (4).
    std::vector<std::string> HeroFragmentList;
    std::vector<std::string> GunFragmentList;
    eng::Handle<eng::GameObject> OrangeEffect;
    eng::Handle<eng::GameObject> BlueEffect;
    bool isClickBtn = false;

    void OnEnter() override;
    void Close();

protected:
    void OnCreate() override;
};
