/*
 * Both functions write the gun into the save record passed in and, if the shared game state
 * exists, tell it about the choice.
 */
#include "game/level/BossGuns.h"

#include "game/foundation/ContentIds.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/SaveDataCom.h"

void TakeGatlingForFight(SaveDataCom& record) {
    // Calling this twice is harmless: the second call finds the gatling current and keeps the
    // remembered gun.
    if (record.CurrentGunId != ContentIds::GatlingGunId) record.LastGunId = record.CurrentGunId;
    record.CurrentGunId = ContentIds::GatlingGunId;
    if (GameManager2* shared = GameManager2::Instance()) shared->ClickUseGalting = true;
}

void TakeRocket(SaveDataCom& record) {
    record.CurrentGunId = ContentIds::RocketGunId;
    // The selection the gun list shows follows the stored gun.
    if (GameManager2* shared = GameManager2::Instance()) shared->SelectGunId = ContentIds::RocketGunId;
}
