#pragma once
#include "game/menu/OfferIconItem.h"

// A hero offer of the hero list.
class ActiveHeroIconItem final : public OfferIconItem {
public:
    ActiveHeroIconItem() : OfferIconItem(CapsuleKind::Hero) {}

    int HeroId = 0;

    int ItemId() const override { return HeroId; }

private:
    void SetItemId(int id) override { HeroId = id; }
};
