#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Image;
class Text;
} // namespace eng

// One cell of the ten-draw summary: a new gun or hero on its rarity's background, or fragments or
// a coin pile with their count.
class TenTimeItem : public eng::Component {
public:
    eng::Handle<eng::Image> Bg;
    // Five rarity backgrounds by colour index, then the one for fragments and coins.
    std::vector<std::string> BgList;
    eng::Handle<eng::Image> HeroIcon;
    eng::Handle<eng::Image> GunIcon;
    eng::Handle<eng::Image> HeroFragmentIcon;
    std::vector<std::string> HeroFragmentList;
    eng::Handle<eng::Image> GunFragmentIcon;
    std::vector<std::string> GunFragmentList;
    eng::Handle<eng::Image> CoinIcon;
    // Coin piles: small, large, largest.
    std::vector<std::string> CoinList;
    eng::Handle<eng::Text> CountText;
    eng::Handle<eng::GameObject> CountBg;

    // Fills the cell from one row of the ten-draw record (`type`: 0 new gun, 1 new hero, 2 hero
    // fragments, 3 gun fragments, -1 coins, whose `id` -1 to -3 picks the pile). Any other type
    // leaves the cell as it is.
    void Init(int raity, int type, int count, int id);
};
