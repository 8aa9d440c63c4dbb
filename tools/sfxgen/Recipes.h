#pragma once
#include "Synth.h"

// The raw mix of each clip, before levelling; ClipCatalog.cpp lists them with their names.

namespace sfx::recipes {

// Buttons, pickups, boxes and the capsule machine (Effects.cpp).
Buffer MenuBtn();
Buffer MenuBtnPlay();
Buffer ScoreAppears();
Buffer GainCoin();
Buffer GainDiamond();
Buffer GainPart();
Buffer GainBox01();
Buffer GainBox02();
Buffer GainBox03();
Buffer StageGainBox();
Buffer CapsuleSlot();
Buffer PlayCapsule();

// Guns and blasts (Weapons.cpp).
Buffer ZuoLun();
Buffer Explose();
Buffer ExplosionRocket();
Buffer HandGunFire();
Buffer RifleFire();
Buffer ShotgunFire();
Buffer GatlinFire();
Buffer RocketFire();
Buffer GrenadeBlast();
Buffer HandGunReload();
Buffer RifleReload();
Buffer ShotgunReload();
Buffer RocketReload();

// Voices (Voices.cpp).
Buffer BossAttack01();
Buffer BossAttack02();
Buffer BossAttack03();
Buffer BossAttack04();
Buffer BossFail01();
Buffer BossSuccess01();
Buffer BossSuccess02();
Buffer EnemyPassive01();

// Music and jingles (Music.cpp).
Buffer MenuBGM();
Buffer StageBGM();
Buffer BossBGM();
Buffer BattleBGM();
Buffer BossBGMBegin();
Buffer StageSuccess();
Buffer StageFail();

}  // namespace sfx::recipes
