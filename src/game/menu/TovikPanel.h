#pragma once
#include <vector>

#include "game/menu/CollectionListPanel.h"

// The hero list (ComPanelType::TovikPanel): every hero of the table.
class TovikPanel final : public CollectionListPanel {
public:
    TovikPanel() : CollectionListPanel(CapsuleKind::Hero) {}

    std::vector<int> canMergeHeroList;

protected:
    std::vector<int>& CanMergeList() override { return canMergeHeroList; }
};
