#pragma once
#include <vector>

#include "game/menu/CollectionListPanel.h"

// The gun list (ComPanelType::GunPanel): guns 1 to 13, the rocket owned by every player.
class GunPanel final : public CollectionListPanel {
public:
    GunPanel() : CollectionListPanel(CapsuleKind::Gun) {}

    std::vector<int> canMergeGunList;

protected:
    std::vector<int>& CanMergeList() override { return canMergeGunList; }
};
