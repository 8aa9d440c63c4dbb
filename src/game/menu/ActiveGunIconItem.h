#pragma once
#include "game/menu/OfferIconItem.h"

// A gun offer of the gun list.
class ActiveGunIconItem final : public OfferIconItem {
public:
    ActiveGunIconItem() : OfferIconItem(CapsuleKind::Gun) {}

    int GunId = 0;

    int ItemId() const override { return GunId; }
    // The picture at 0.8 for guns 1 to 3 and 0.9 for the others; its position stays.
    void SetIconScale(int id);

private:
    void SetItemId(int id) override { GunId = id; }
    void ScalePicture(int id) override { SetIconScale(id); }
};
