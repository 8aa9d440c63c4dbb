#pragma once

// Registers the hero, gun, level manager and level set-up components and their content fields:
// gameplay.GameManager, Gun, Shooter, CreatShooter, PlayReloadAni, TerrainManager, CameraFOVFix.
// Safe to call more than once.
void RegisterHeroTypes();
