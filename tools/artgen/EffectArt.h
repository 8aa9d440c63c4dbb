#pragma once
#include <string>
#include <string_view>

#include "GunArt.h"
#include "Picture.h"

namespace art {

/// A fired bullet of a gun class, flying right (+x), pivot at its centre.
Picture BulletPicture(GunClass c);
/// The exploding shell of the shell gun in flight, and the small grenade it carries.
Picture ShellPicture();
Picture GrenadePicture();

/// The flash at a muzzle, pivot at the muzzle, pointing right.
Picture MuzzleFlashPicture();
/// Blood splat `variant` 0, 1 or 2; pivot at its centre.
Picture BloodPicture(int variant);
/// The puff of a blast, pivot at its centre.
Picture ExplosionPicture();

/// The HUD's and menus' icons.
Picture StarPicture(bool full);
Picture BulletIconPicture();
Picture CoinPicture();
Picture DiamondPicture();
Picture ToastBackgroundPicture();

/// A kill word: the die type's name as capitals (words split at capitals onto lines, as
/// "HEAD" over "SHOT"), bold and outlined. Pivot at its centre.
Picture KillWordPicture(std::string_view dieType);
/// The text a die type shows, one line per word: "AchillesHeel" gives "ACHILLES\nHEEL".
std::string KillWordText(std::string_view dieType);

} // namespace art
