#pragma once
#include <string>

#include "ContentCatalog.h"

namespace content {

/// Weights hung on a rope or chain from a hook at the template's origin (a level places the
/// hook): the iron box, the turning saw, the spiked weight on its chain and the acid tank. A bullet
/// cuts the rope at the link it hits; one that hits the weight tears the rope from its hook.
inline constexpr const char* IronBoxRopePrefab = "Prefabs/Prop/IronBoxRope";
inline constexpr const char* SawRopePrefab = "Prefabs/Prop/SawRope";
inline constexpr const char* SpikedWeightChainPrefab = "Prefabs/Prop/SpikedWeightChain";
inline constexpr const char* AcidTankRopePrefab = "Prefabs/Prop/AcidTankRope";
/// How far below the hook a hung weight's centre hangs.
inline constexpr double RopeLength = 2.0;
/// A loose iron box standing on its own (centre at the origin).
inline constexpr const char* IronBoxPrefab = "Prefabs/Prop/IronBox";
/// A spring, 1.4 units wide and 0.4 high, placed as a box is: its floor half a unit below the origin.
inline constexpr const char* SpringPrefab = "Prefabs/Prop/Spring";
/// A switch on a wall facing left (its face at the origin) and the ledge it slides down by 3 units,
/// 2 to 5 units left of the switch; and a switch on the floor that sets off the explosive box
/// standing 3.5 units to its right (placed as a box is: the floor's top half a unit below).
inline constexpr const char* SwitchLedgePrefab = "Prefabs/Prop/SwitchLedge";
inline constexpr const char* SwitchBombPrefab = "Prefabs/Prop/SwitchBomb";
/// A drop of venom held up by a rope over a dissolvable plank.
inline constexpr const char* VenomPrefab = "Prefabs/Prop/Venom";

/// The hung props, whose hook is placed under a terrain piece.
inline bool IsHungProp(const std::string& prefab) {
    return prefab == IronBoxRopePrefab || prefab == SawRopePrefab || prefab == SpikedWeightChainPrefab ||
           prefab == AcidTankRopePrefab || prefab == VenomPrefab;
}

/// Adds the hung weights, the iron box, the spring, the switches and the venom with their
/// controllers and clips ("Anim/Prop/Spring", "Anim/Prop/Switch").
void AddMovableProps(ContentCatalog& out);

} // namespace content
