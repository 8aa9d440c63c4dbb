#pragma once
#include "ContentCatalog.h"

namespace content {

/// The explosive props a level places: the explosive box, the timed box and the acid box.
inline constexpr const char* ExplodeBoxPrefab = "Prefabs/Prop/ExplodeBox";
inline constexpr const char* TimerBoxPrefab = "Prefabs/Prop/TimerBox";
inline constexpr const char* AcidBoxPrefab = "Prefabs/Prop/AcidBox";
/// The blasts: a box's (pooled) and a grenade's (copied under the grenade).
inline constexpr const char* BoxBlastPrefab = "Prefabs/Effects/BoxBlast";
inline constexpr const char* GrenadeBlastPrefab = "Prefabs/Effects/GrenadeBlast";
/// Blast radii in world units: a box's, the thrown grenade's and the exploding shell's.
inline constexpr double BoxBlastRadius = 3;
inline constexpr double GrenadeBlastRadius = 2.8;
inline constexpr double ShellBlastRadius = 1.6;

/// A blast zone child "Range": the zone and the circle that gives its radius, never a live trigger.
Json BlastZone(double radius);
/// The grenade's component with its blast (on the grenade gun and the shell's grenade child).
Json GrenadeComponent(const std::string& spinningPicture = {});

/// Adds the three boxes, the timed box's controller and clips ("Anim/Prop/...") and both blasts.
void AddProps(ContentCatalog& out);

} // namespace content
