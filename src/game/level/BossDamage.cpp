/*
 * Works out the hit points left after one hit and stores nothing; the result of a gun hit may fall
 * below zero.
 */
#include "game/level/BossDamage.h"
#include "game/foundation/ContentIds.h"

#include "game/foundation/TableLookups.h"
#include "game/level/GameManager.h"

int BossHpAfterHit(int hp, int gunId, int bossId) {
    if (gunId != ContentIds::RocketGunId) {
        if (const GunItem* gun = GunRowOrFallback(gunId)) hp -= gun->attack;
        return hp;
    }
    if (bossId <= 4) return 0;
    // The division rounds down what is taken: 7 points lose 3 and keep 4, and a last single point
    // stays.
    if (bossId <= 9) return hp - hp / 2;
    return hp - hp / 3;
}
