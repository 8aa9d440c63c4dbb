#pragma once
#include <optional>
#include <string>

#include "Picture.h"

namespace art {

/// The gun classes, by the names the game gives them.
enum class GunClass { handGun, rifle, shotgun, gatlin, rocket, grenade };
/// The class of a gun id: 1, 2, 3, 9, 10 handgun; 4, 5 shotgun; 13 rocket; 14 gatling;
/// 15 grenade; every other id a rifle (12, the exploding shell, included).
GunClass GunClassOf(int gunId);
const char* GunClassName(GunClass c);

/// Where a held gun meets the hands and where its shots leave, in picture units from its
/// grip (the pivot, where the holding hand's centre goes), the gun pointing right (+x).
struct GunFrame {
    P muzzle;
    /// The other hand's place on two-handed guns.
    std::optional<P> foregrip;
};

/// The side view of a gun by its `GunItem.Prefab`, in skin 0 or 1; `rarity` colours its
/// trim. A prefab with no design of its own is drawn as a plain gun of its id's class.
/// The frame is returned in `frame` when given.
Picture GunPicture(const std::string& prefab, int gunId, int rarity, int skin, GunFrame* frame = nullptr);
/// The same gun large and centred on a 320 x 200 board, for the menus' gun pictures.
Picture GunIcon(const std::string& prefab, int gunId, int rarity, int skin);
/// Draws a gun in `picture`'s current transform, grip at the origin; returns its frame.
GunFrame DrawGun(Picture& picture, const std::string& prefab, int gunId, int rarity, int skin);

} // namespace art
