#pragma once

// Registers the boss and the boss fight's screens with their content fields: Boss,
// BossStartPanel, BossNoBulletPanel, BossEscapedPanel. Safe to call more than once.
void RegisterBossTypes();
