/*
 * Ties the shared list cell to heroes: the base reads and sets the number through two overrides.
 */
#pragma once
#include "game/menu/CollectionIconItem.h"

// A cell of the hero list.
class HeroIconItem final : public CollectionIconItem {
public:
    HeroIconItem() : CollectionIconItem(CapsuleKind::Hero) {}

    int HeroId = 0;

    int ItemId() const override { return HeroId; }

private:
    void SetItemId(int id) override { HeroId = id; }
};
