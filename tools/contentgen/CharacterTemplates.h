#pragma once
#include <string>

#include "ContentCatalog.h"
#include "RigPlan.h"

namespace content {

/// Prefab paths of the level's shared pieces that the characters name.
inline constexpr const char* BloodHitPrefab = "Prefabs/Effects/Blood_Hit";
inline constexpr const char* BloodShotgunPrefab = "Prefabs/Effects/Blood_Shotgun";
inline constexpr const char* BloodFlowingPrefab = "Prefabs/Effects/Blood_Flowing";

/// Adds the hero templates ("Prefabs/Hero/Shooter" + HeroItem.name), the enemy templates
/// ("Prefabs/Hero/Enemy" + HeroItem.name, the villain double of each hero), the chapter bosses
/// ("Prefabs/Hero/Boss" + HeroItem.name, the hero's rig in skin "01") and the hostage
/// templates ("Prefabs/Hero/Hostage1" ...), with every character's sprite library.
void AddCharacters(ContentCatalog& out, const RigPlan& plan, const ContentInputs& inputs);

/// The standing shape of every character: the capsule bullets pass through and the box it stands
/// on, both about its feet (the object's origin).
struct CharacterShape {
    static constexpr double CapsuleWidth = 0.56, CapsuleHeight = 1.9, CapsuleCentreY = 0.97;
    static constexpr double BoxWidth = 0.44, BoxHeight = 1.7;
};

} // namespace content
