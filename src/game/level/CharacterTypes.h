#pragma once

// Registers the bullets', characters' and rigs' components and their content fields: Bullet,
// BulletHitTrigger, Enemy, CheckPanel, BodySkinCtrl, BodyPhysicsCtrl, LevelWords. Safe to call
// more than once.
void RegisterCharacterTypes();
