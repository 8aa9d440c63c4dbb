#pragma once
#include "engine/core/Object.h"
#include "game/foundation/PanelBase.h"
#include "game/foundation/services/RewardVideoButton.h"
#include "game/rewards/RewardTypes.h"

namespace eng {
class GameObject;
class Text;
}

// The treasure boxes: how many gold, silver and iron boxes and keys the player has, and the
// openings (a key of the kind, 20 diamonds for gold, 2000 coins for silver, 200 coins for iron, a
// video for iron). An opening takes the box at once and pushes the roll, which grants the
// contents. Opening the screen clears the six new-item badges. The buttons grow on the press and
// act on the release.
class BoxPanel : public PanelBase {
public:
    eng::Handle<eng::GameObject> btn_Close;
    eng::Handle<eng::GameObject> btn_GoldKeyOpen;
    eng::Handle<eng::GameObject> btn_SilverKeyOpen;
    eng::Handle<eng::GameObject> btn_IronKeyOpen;
    eng::Handle<eng::GameObject> btn_DiamondOpen;
    eng::Handle<eng::GameObject> btn_CoinOpenSilver;
    eng::Handle<eng::GameObject> btn_CoinOpenIron;
    eng::Handle<eng::GameObject> btn_Free;
    eng::Handle<eng::Text> GoldCount;
    eng::Handle<eng::Text> GoldKeyCount;
    eng::Handle<eng::Text> SilverCount;
    eng::Handle<eng::Text> SilverKeyCount;
    eng::Handle<eng::Text> IronCount;
    eng::Handle<eng::Text> IronKeyCount;
    eng::Handle<eng::GameObject> GoldBoxRedPoint;
    eng::Handle<eng::GameObject> GoldKeyRedPoint;
    eng::Handle<eng::GameObject> SilverBoxRedPoint;
    eng::Handle<eng::GameObject> SilverKeyRedPoint;
    eng::Handle<eng::GameObject> IronBoxRedPoint;
    eng::Handle<eng::GameObject> IronKeyRedPoint;

    void OnEnter() override;
    // Box counts as "[X" + count + "]", key counts as "X" + count.
    void ShowText();
    void ClickGoldKeyOpen();
    void ClickSilverKeyOpen();
    void ClickIronKeyOpen();
    void ClickDiamondOpen();
    void ClickCoinOpenSilver();
    void ClickCoinOpenIron();
    void ClickFree();
    void Close();

protected:
    void OnCreate() override;

private:
    void Update() override;
    void KeyOpen(BoxKind kind);
    void CurrencyOpen(BoxKind kind);
    void FreeCallBack();
    // The roll, then the counts.
    void Opened(BoxKind kind);
    static bool InLevel();

    RewardVideoButton m_video;
};
