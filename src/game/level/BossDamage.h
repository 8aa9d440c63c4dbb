#pragma once

// The boss fight's damage rule: the boss's hit points after one hit with gun `gunId` in hand. A
// gun takes its table attack; the rocket launcher takes everything from the first four chapters'
// bosses, half (rounded down) from chapters 5 to 9 and a third from later ones.
int BossHpAfterHit(int hp, int gunId, int bossId);
