#pragma once
#include <string_view>

// What the level scenes, their templates and the level code agree on: scene names, tags, object
// names and layers. Every level type takes these names from here, so a renamed marker is renamed
// once.
namespace LevelContract {

// --- Scenes. The level scenes are named by their level number as text ("1" to "100"). ---
inline constexpr const char* SceneLoad = "Load";
inline constexpr const char* SceneMain = "Main";
inline constexpr const char* SceneNewChapteb = "NewChapteb";
inline constexpr const char* SceneBossStart = "BossStart";
inline constexpr const char* SceneBoss = "Boss";

// --- Tags ---
// The hero's object, which carries the `Shooter`.
inline constexpr const char* TagPlayer = "Player";
// Enemy markers of a level scene; a character collider's tag contains it, and the collider the aim
// ray scares carries exactly this.
inline constexpr const char* TagEnemy = "Enemy";
// Hostage markers; a marker's object name is the name of its hostage template.
inline constexpr const char* TagHostage = "hostage";
// Spots of the box and key pickups (also their object name).
inline constexpr const char* TagRewardPosition = "RewardPosition";
// The head-and-heel zone of a character.
inline constexpr const char* TagHead = "Head";
// The grenade's landing marker.
inline constexpr const char* TagLuodian = "Luodian";
// Parent of the rocket's free-flight blasts.
inline constexpr const char* TagRocketBoom = "RocketBoom";
// Parent of a grenade's blast.
inline constexpr const char* TagGrenadeParent = "GrenadeParent";
// The boss's colliders.
inline constexpr const char* TagBoss = "Boss";
// Level props.
inline constexpr const char* TagShootableObj = "ShootableObj";
inline constexpr const char* TagIron = "Iron";
inline constexpr const char* TagWood = "Wood";
inline constexpr const char* TagExplodeBox = "ExplodeBox";
inline constexpr const char* TagTimer = "Timer";
inline constexpr const char* TagAcid = "Acid";
inline constexpr const char* TagAcidWater = "AcidWater";
inline constexpr const char* TagTreasure = "Treasure";
// The level's terrain pieces.
inline constexpr const char* TagTerrain = "Terrain";
// The camera that draws the level.
inline constexpr const char* TagMainCamera = "MainCamera";

// --- Object names ---
inline constexpr const char* NameRewardPosition = "RewardPosition";
inline constexpr const char* NameHeadTrigger = "HeadTrigger";
inline constexpr const char* NameHeadTop = "HeadTop";
inline constexpr const char* NameBossLeft = "BossLeft";
inline constexpr const char* NameBossRight = "BossRight";
inline constexpr const char* NameLeftPoint = "LeftPoint";
inline constexpr const char* NameRightPoint = "RightPoint";
inline constexpr const char* NameBossLeftTargetPos = "BossLeftTargetPos";
inline constexpr const char* NameBossRightTargetPos = "BossRightTargetPos";
inline constexpr const char* NameLeftEscapePoint = "LeftEscapePoint";
inline constexpr const char* NameRightEscapePoint = "RightEscapePoint";
inline constexpr const char* NameBackground = "Background";
inline constexpr const char* NameWaterDrop = "WaterDrop(Clone)";

// --- Layers, with the names the physics layer matrix gives them ---
inline constexpr int LayerDefault = 0;       // default scenery
inline constexpr int LayerBody = 8;          // the body parts of the characters
inline constexpr int LayerBodyHitEnemy = 9;  // the body parts of a dead character (ragdoll)
inline constexpr int LayerBullet = 12;       // bullets
inline constexpr int LayerHeavy = 14;        // heavy falling objects
inline constexpr int LayerDissolvable = 15;  // objects that venom dissolves
inline constexpr const char* LayerNameDefault = "Default";
inline constexpr const char* LayerNameBody = "Body";
inline constexpr const char* LayerNameBodyHitEnemy = "BodyHitEnemy";
inline constexpr const char* LayerNameBullet = "Bullet";
inline constexpr const char* LayerNameHeavy = "Heavy";
inline constexpr const char* LayerNameDissolvable = "Dissolvable";

// --- The named spawn pool of bullets, bullet hit triggers, blood and blasts ---
inline constexpr const char* PoolBullet = "Bullet";

// A scene that is none of the named ones is a level scene.
inline bool IsLevelScene(std::string_view scene) {
    return scene != SceneLoad && scene != SceneMain && scene != SceneNewChapteb && scene != SceneBossStart &&
           scene != SceneBoss;
}

} // namespace LevelContract
