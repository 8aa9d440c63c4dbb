#pragma once
#include "ContentCatalog.h"

namespace content {

/// The breakable props a level places.
inline constexpr const char* GlassCratePrefab = "Prefabs/Prop/GlassCrate";
inline constexpr const char* WoodBoxPrefab = "Prefabs/Prop/WoodBox";
inline constexpr const char* AcidPoolPrefab = "Prefabs/Prop/AcidPool";
inline constexpr const char* WaterDropPrefab = "Prefabs/Prop/WaterDrop";
inline constexpr const char* DripPipePrefab = "Prefabs/Prop/DripPipe";
/// A spot where a box level shows a treasure or key pickup.
inline constexpr const char* RewardSpotPrefab = "Prefabs/Prop/RewardPosition";

/// Adds the glass crate, the wooden box and its animation ("Anim/Prop/WoodBox"), the six
/// pickups ("Prefabs/Treasure_01".."_03", "Prefabs/Key_01".."_03"), the acid pool, the water drop
/// and the pipe that drips it, and the reward spot.
void AddBreakableProps(ContentCatalog& out);

} // namespace content
