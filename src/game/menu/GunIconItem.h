#pragma once
#include "game/menu/CollectionIconItem.h"

// A cell of the gun list. Its picture is placed and scaled by the gun (SetIconPosAndScale); the
// rocket, which every player owns, shows no level badge and no decoration.
class GunIconItem final : public CollectionIconItem {
public:
    GunIconItem() : CollectionIconItem(CapsuleKind::Gun) {}

    int GunId = 0;

    int ItemId() const override { return GunId; }
    // The picture at (140, -142) in the cell, at 0.8 for guns 1 to 3 and 0.9 for the others.
    void SetIconPosAndScale(int id);

private:
    void SetItemId(int id) override { GunId = id; }
    void PlacePicture(int id) override { SetIconPosAndScale(id); }
};
