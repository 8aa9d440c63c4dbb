#pragma once
#include <vector>

#include "game/menu/ItemMessagePanel.h"

namespace eng {
class GameObject;
}

// The gun detail panel: the gun's live model with its picture placed per gun, its name, level and
// fragments, three stat bars (firing range, muzzle speed, calibre), its skins, the upgrade, the
// choice of the gun, and in offer mode its purchase.
class GunMessagePanel : public ItemMessagePanel {
public:
    GunMessagePanel() : ItemMessagePanel(CapsuleKind::Gun) {}

    // The marks of the three stat bars.
    std::vector<eng::Handle<eng::GameObject>> Firing;
    std::vector<eng::Handle<eng::GameObject>> Muzzle;
    std::vector<eng::Handle<eng::GameObject>> Caliber;
    // The picture that shows the preview stage.
    eng::Handle<eng::GameObject> GunRawImage;
    eng::Handle<CreatHeroMessageShow> GunMessageShowObj;

    // The three bars of the shown gun.
    void SetMessage();

protected:
    eng::Handle<CreatHeroMessageShow>& StageField() override { return GunMessageShowObj; }
    int& ShownIdHandOver(GameManager2& shared) override;
    bool& OfferHandOver(GameManager2& shared) override;
    bool& PurchaseHandOver(GameManager2& shared) override;
    void ShowModel() override;
    void ShowSkin(int skin) override;
    void AfterButtons() override;
    void BackToListAfterPurchase(GameManager2& shared) override;
    bool CloseSounds() const override { return true; }
};
