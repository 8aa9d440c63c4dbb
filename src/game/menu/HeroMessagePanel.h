#pragma once
#include "game/menu/ItemMessagePanel.h"

// The hero detail panel: the hero's live model, name, description, level and fragments, its
// skins, the upgrade, the choice of the hero, and in offer mode its purchase. An offered or
// login-reward hero the player already had is paid out in coins, said in the description.
class HeroMessagePanel : public ItemMessagePanel {
public:
    HeroMessagePanel() : ItemMessagePanel(CapsuleKind::Hero) {}

    eng::Handle<CreatHeroMessageShow> HeroMessageShowObj;

protected:
    eng::Handle<CreatHeroMessageShow>& StageField() override { return HeroMessageShowObj; }
    int& ShownIdHandOver(GameManager2& shared) override;
    bool& OfferHandOver(GameManager2& shared) override;
    bool& PurchaseHandOver(GameManager2& shared) override;
    void ShowModel() override;
    void ShowSkin(int skin) override;
    void BeforeName() override;
    void BackToListAfterPurchase(GameManager2& shared) override;
    bool CloseSounds() const override { return false; }
};
