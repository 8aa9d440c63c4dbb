#pragma once

// The content ids the game's rules name: guns of the gun table and levels of the stage table that a
// rule treats apart from the others. Every library of the game reads them from here.
namespace ContentIds {

// The exploding shell: its bullet stops at the first contact and lets its grenade blow up.
inline constexpr int ExplodingShellGunId = 12;
// The rocket launcher every player owns, and the two temporary guns of the level's videos.
inline constexpr int RocketGunId = 13;
inline constexpr int GatlingGunId = 14;
inline constexpr int GrenadeGunId = 15;
// The rifles whose straight aim line has a longer shortest length (4 and 4.5 units).
inline constexpr int HeronGunId = 7;
inline constexpr int OspreyGunId = 8;
inline constexpr int HarrierGunId = 11;

// The first level with a chapter box or key to pick up, and from which on the box levels are
// counted.
inline constexpr int FirstBoxLevel = 20;

} // namespace ContentIds
