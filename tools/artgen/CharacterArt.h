#pragma once
#include <string>

#include "CharacterLook.h"
#include "Picture.h"

namespace art {

/// The outline colour of all character art, and its widths: bodies, then details.
Colour Ink();
inline constexpr double InkWidth = 3;
inline constexpr double DetailWidth = 2;

/// One part of a character (a name of BodyParts()) in skin 0 or 1, on the part's artboard
/// with its joint as the pivot. `dead` draws the head's dead face; other parts ignore it.
Picture PartPicture(const CharacterLook& look, int skin, const std::string& part, bool dead = false);
/// Draws a part in `picture`'s current transform, the part's joint at the origin.
void DrawPart(Picture& picture, const CharacterLook& look, int skin, const std::string& part, bool dead = false);
/// Head, hat, torso and upper arms in `picture`'s current transform, the torso's pivot (the
/// waist) at the origin: about 108 units wide and 130 tall, the hat's top near y 120.
void DrawBust(Picture& picture, const CharacterLook& look, int skin);
/// The portrait for menus: the bust, large.
Picture PortraitPicture(const CharacterLook& look, int skin);

} // namespace art
