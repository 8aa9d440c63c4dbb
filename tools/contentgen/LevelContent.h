#pragma once
#include <string>
#include <vector>

#include "ContentCatalog.h"

namespace content {

inline constexpr const char* LevelBasePrefab = "Prefabs/Level/LevelBase";
inline constexpr const char* LevelWordsPrefab = "Prefabs/Level/LevelWords";
inline constexpr const char* HudPrefab = "Prefabs/UI/UIManager";

/// Characters stand in the levels at this size, so they read well on a phone's screen (the hero
/// through its spot's scale, the others through their markers').
inline constexpr double CharacterScale = 1.3;

/// A solid piece of a level: a closed outline (PathTerrain and a looped ChainCollider2D) in world
/// units, counter-clockwise or clockwise.
struct TerrainPiece {
    std::string name;
    std::vector<std::pair<double, double>> outline;
};

/// The scene object of a terrain piece in the materials of chapter tile `tile`: tag "Terrain", its
/// PathTerrain and the looped ChainCollider2D over the same outline.
Json TerrainObject(const TerrainPiece& p, const std::string& tile);

/// A character placed on the ground: its feet at (x, y); it faces the hero.
struct Spot {
    double x = 0, y = 0;
};
struct HostageSpot {
    int look = 1; // "Prefabs/Hero/Hostage<look>"
    Spot at;
};

/// A prop placed in a level: its template and where its centre stands.
struct PropSpot {
    std::string prefab;
    Spot at;
};

/// What a level's trick rules out, for the level checker to prove that the level cannot be won
/// without it.
enum class Trick {
    Named,   // the idea names a bank, a cover or a prop: no set of straight shots wins
    OneLine, // the idea is one straight line through several enemies: one enemy a shot earns no three stars
    Plain,   // a straight shot is the point (the tutorial)
};

/// One level as its designer lays it out.
struct LevelDesign {
    int number = 0;
    std::string idea; // one line: what the level teaches and its trick
    Spot hero;
    std::vector<TerrainPiece> terrain;
    std::vector<Spot> enemies;
    std::vector<HostageSpot> hostages;
    std::vector<PropSpot> props;
    Trick trick = Trick::Named;
};

/// The shipped levels: the ten of the first chapter, and on from there.
const std::vector<LevelDesign>& LevelDesigns();

/// Adds the terrain materials of every chapter tile with their tile pictures, the level base, the
/// kill words object and the level scenes ("Scenes/<n>.json").
void AddLevels(ContentCatalog& out, const ContentInputs& inputs);

} // namespace content
