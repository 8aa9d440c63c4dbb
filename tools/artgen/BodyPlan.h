#pragma once
#include <string>
#include <vector>

#include "Picture.h"

namespace art {

/// One rigid part of the characters' shared body plan. Every character (hero, enemy, hostage)
/// uses the same joints, so one rig template fits them all and only the skins differ.
///
/// Frames: each part is drawn around its own joint (its pivot), in picture units at 100 a
/// world unit, y up, the character facing +x (right) in its rest pose: standing, arms hanging.
/// "L" parts are the far side (drawn behind), "R" the near side.
struct PartSpec {
    std::string name;
    /// The part it hangs from; empty for the root (the pelvis).
    std::string parent;
    /// Where this part's pivot sits in its parent's frame, picture units.
    P joint;
    /// The artboard around the pivot, in the part's frame: every skin fits inside it.
    P lo, hi;
    /// The solid body of the part (for a collider), in the part's frame.
    P bodyLo, bodyHi;
    /// Sorting order: higher draws on top.
    int order = 0;
};

/// The parts, parents before children.
const std::vector<PartSpec>& BodyParts();
/// The part of that name; throws std::out_of_range for an unknown one.
const PartSpec& BodyPart(const std::string& name);
/// Where a part's pivot stands in the character's frame (origin on the ground under the hips).
P RestPosition(const std::string& name);

/// Where the held gun's grip goes: a point in the near hand's frame, and the sorting order that
/// puts the gun over the near lower arm and under the near hand.
inline constexpr const char* GunMountPart = "handR";
inline constexpr P GunMountPosition{0, -7};
inline constexpr int GunMountOrder = 16;

/// The head's centre in the head's frame, where the hat part hangs (its pivot) and its radius.
inline constexpr P HeadCentre{1, 26};
inline constexpr double HeadRadius = 24;

} // namespace art
