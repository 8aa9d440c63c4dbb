#pragma once
#include <string>
#include <vector>

#include "ContentCatalog.h"
#include "RigPlan.h"

namespace content {

/// The clip lists a hero template names (`Shooter`'s lists), by clip resource path.
struct HeroClipLists {
    std::vector<std::string> idle, begin, success, fail, gatlin, rocket, normal;
};
/// The clip lists an enemy or hostage template names (`Enemy`'s lists).
struct EnemyClipLists {
    std::vector<std::string> passive, normal, idle, victory, dead, falldown;
};

/// The clip lists a boss template names (`Boss`'s lists).
struct BossClipLists {
    std::vector<std::string> attack, walk;
};

/// Controller paths.
inline constexpr const char* HeroController = "Anim/Hero/Shooter";
inline constexpr const char* EnemyController = "Anim/Enemy/Enemy";
inline constexpr const char* GunController = "Anim/Gun/Gun";
inline constexpr const char* BossController = "Anim/Enemy/Boss";

/// The object below a character's rig that shows the dead face (its resolver's category).
inline constexpr const char* DeadFacePart = "headDead";

/// Sprite library of a character folder ("Characters/Kip" → "Anim/Library/Kip") and of a gun.
std::string CharacterLibraryPath(const std::string& characterName);
std::string GunLibraryPath(const std::string& gunPrefab);

/// Adds the animator controllers and clips of heroes, characters and guns: every clip is bone
/// rotation curves (with a few positions, colours and switches) over the shared body plan.
/// Returns nothing; the lists below name what it wrote.
void AddAnimations(ContentCatalog& out, const RigPlan& plan);
HeroClipLists HeroClips();
EnemyClipLists EnemyClips();
BossClipLists BossClips();

/// Adds the sprite library of one character folder (every part and the dead face, both skins).
void AddCharacterLibrary(ContentCatalog& out, const RigPlan& plan, const std::string& characterName);
/// Adds the sprite library of one gun (its one picture in both skins).
void AddGunLibrary(ContentCatalog& out, const std::string& gunPrefab);

} // namespace content
