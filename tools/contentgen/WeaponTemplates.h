#pragma once
#include "ContentCatalog.h"

namespace content {

/// Bullet templates the level manager spawns, by the gun classes' table.
inline constexpr const char* HandGunBulletPrefab = "Prefabs/Bullet/Bullet";
inline constexpr const char* RifleBulletPrefab = "Prefabs/Bullet/RifleBullet";
inline constexpr const char* ShotgunBulletPrefab1 = "Prefabs/Bullet/ShotgunBullet1";
inline constexpr const char* ShotgunBulletPrefab2 = "Prefabs/Bullet/ShotgunBullet2";
inline constexpr const char* GatlinBulletPrefab = "Prefabs/Bullet/GatlinBullet";
inline constexpr const char* RocketBulletPrefab = "Prefabs/Bullet/RocketBullet";
inline constexpr const char* BulletHitTriggerPrefab = "Prefabs/Bullet/BulletHitTrigger";

/// Adds the gun templates ("Prefabs/Gun/" + GunItem.Prefab, with "Prefabs/Gun/Gun_15" and
/// "Prefabs/Gun/Item_Gatling" for the grenade and the gatling), their sprite libraries, the bullets
/// of every class, the bullet hit trigger and the effects ("Prefabs/Effects/...").
void AddWeapons(ContentCatalog& out, const ContentInputs& inputs);

} // namespace content
