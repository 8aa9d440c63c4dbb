#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/foundation/PanelBase.h"

namespace eng {
class GameObject;
class Text;
}

// The shop: two coin packs bought with diamonds (store table rows 1 and 2), and the shop's own
// coin and diamond counters, which count up as the bought coins land. Its set-up (the store-opened
// event, the pack texts, the buttons, the counters' listeners) runs once per scene, at the first
// opening; afterwards the shop only hides. It has no dim-background close: only its close button
// clears the shared "shop open" flag (the panel stack clears it too when it is emptied).
class StorePanel : public PanelBase {
public:
    eng::Handle<eng::Text> TwoItemCountText;
    eng::Handle<eng::Text> TwoItemPriceText;
    eng::Handle<eng::GameObject> btn_Two;
    eng::Handle<eng::Text> ThreeItemCountText;
    eng::Handle<eng::Text> ThreeItemPriceText;
    eng::Handle<eng::GameObject> btn_Three;
    eng::Handle<eng::GameObject> btn_Close;
    eng::Handle<eng::Text> CoinText;
    eng::Handle<eng::Text> DiamondText;
    eng::Vec3 vec12{1.3f, 1.3f, 1};

    // Buys pack `i` (1 or 2); `obj` is the pressed button, which goes back to scale 1. No
    // double-tap guard: each release buys once more while the diamonds last.
    void ClickOne(int i, eng::GameObject& obj);
    void Close();
    // Listeners of FreshCoins and FreshDiamond: the counter pulses and counts up to the total.
    void FreshCoin();
    void FreshDiamonds();

    void OnEnter() override;

protected:
    void OnCreate() override;

private:
    void OnDestroy() override;

    bool m_listening = false;
};
