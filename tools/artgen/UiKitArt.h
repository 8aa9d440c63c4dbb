#pragma once
#include <array>
#include <string>
#include <vector>

#include "Picture.h"

namespace art {

/// One picture of the interface kit: where it goes, how an Image slices it, and what it is for.
struct KitPicture {
    std::string path;
    Picture picture;
    /// Left, bottom, right, top in picture units, for an Image of type "Sliced"; all zero for a
    /// picture drawn whole.
    std::array<double, 4> border{};
    std::string use;
};

/// The button colours, in the order the sheet shows them ("green" is the primary action,
/// "grey" the disabled look).
const std::vector<std::string>& ButtonColours();
/// The bar fill colours.
const std::vector<std::string>& BarColours();
/// The five fragment rarities, lowest first.
const std::vector<std::string>& FragmentColours();

/// Buttons, panels, cards, tabs, ribbons, badges, bars, pills, switches, the video look, close
/// and back, the dim backdrop, the glows, the chapter box, the title and the HUD's steps, under
/// UI/Kit/.
std::vector<KitPicture> KitPictures();
/// The interface's icons under UI/Icons/ (the older icons are drawn elsewhere and kept).
std::vector<KitPicture> KitIcons();

} // namespace art
