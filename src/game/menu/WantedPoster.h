#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Image;
class Text;
}

// What a wanted poster shows, shared by the posters of the menu's strip and the larger copy of the
// detail panel: a chapter's boss, whether the chapter is passed, the stars gathered towards its
// boss and what beating the boss pays. References are set in the poster's template.
class WantedPoster {
public:
    // "SUCCESS" for a passed chapter, else "WANTED".
    eng::Handle<eng::Text> Title;
    // "COMPLETED", shown for a passed chapter only.
    eng::Handle<eng::Text> State;
    eng::Handle<eng::Image> Icon;
    eng::Handle<eng::Text> Name;
    // The stars gathered and "/" + the stars needed.
    eng::Handle<eng::Text> CurrentCollectText;
    eng::Handle<eng::Text> TotalCollectText;
    eng::Handle<eng::Image> CollectFill;
    // The reached mark of a passed chapter.
    eng::Handle<eng::Text> ReachText;
    // The reward block (box and coins), hidden for a passed chapter.
    eng::Handle<eng::GameObject> Reward;
    // The box picture, one sprite per value of the chapter's `box`: 0 gold, 1 silver, 2 iron.
    eng::Handle<eng::Image> BoxImage;
    std::vector<std::string> BoxList;
    eng::Handle<eng::Text> BoxCount;
    eng::Handle<eng::Text> RewardCount;

    // How a later chapter's coins are written: as a whole number on the strip, as money text
    // ("4.75K") on the detail panel.
    enum class LaterCoins { Decimal, Money };

    // Fills the poster from chapter row `index` against the stored chapter.
    void Fill(int index, LaterCoins laterCoins);

protected:
    ~WantedPoster() = default;
};
