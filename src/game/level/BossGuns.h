#pragma once

class SaveDataCom;

// The guns the boss screens hand out for the next attempt at the fight.

// The gatling, won by a video: the saved gun is remembered in `LastGunId` to be given back after
// the fight (unless the saved gun is already the gatling, which is never remembered), and the
// fight's display equips the gatling when it starts.
void TakeGatlingForFight(SaveDataCom& record);
// The rocket launcher: the saved and the selected gun from now on, until the player picks another.
void TakeRocket(SaveDataCom& record);
