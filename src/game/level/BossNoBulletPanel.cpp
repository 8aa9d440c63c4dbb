/*
 * Runs the choice offered when the bullets are gone. Both retries first write a gun and the boss's
 * starting hit points into the save record, then ask for the boss scene again. The rocket acts at
 * once, while the gatling goes through `video` and arrives in `CallBack`. The two share
 * `isClickBtn`, which `OnEnter` clears; giving up does not look at it and ends the fight through
 * the boss and the hero.
 */
#include "game/level/BossNoBulletPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/Text.h"
#include "game/foundation/ComEventCenter.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/MissingPart.h"
#include "game/foundation/PanelSteps.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/ScenePart.h"
#include "game/level/BossGuns.h"
#include "game/level/BossTarget.h"
#include "game/level/LevelFurniture.h"
#include "game/level/LevelHero.h"

namespace {

std::string Money(int amount) { return GameManager2::GetString(static_cast<float>(amount)); }

// The attempt's damage is dropped: the next one starts from the hit points this one began with.
void DropAttemptDamage(SaveDataCom& record) {
    // If the attempt began at 60 and the boss was shot down to 25, 60 is written back. Without the
    // shared state the record stays as it is.
    if (const GameManager2* shared = GameManager2::Instance()) record.LastBossHp = shared->BossHp;
}

} // namespace

void BossNoBulletPanel::OnCreate() {
    const SaveDataCom& record = SaveDataCom::Instance();
    SetText(TopCoinText, Money(record.TotalGoldCount));
    SetText(TopDiamondText, Money(record.TotalDiamondCount));
    WireRelease(*this, btn_Close, &BossNoBulletPanel::Close);
    WireRelease(*this, btn_Use, &BossNoBulletPanel::ClickUseRocket);
    WireRelease(*this, btn_Gatling, &BossNoBulletPanel::ClickUseGalting);
}

void BossNoBulletPanel::OnEnter() {
    PanelBase::OnEnter();
    // Left set from an earlier opening, this flag would make the rocket button ignore its release.
    isClickBtn = false;
    ComEventCenter::Broadcast(ComEventTypeEnum::ShowTopMessage);
    SetShown(btn_Use, true);
}

// `video` is a plain member, so its per-frame step has to be passed on from here.
void BossNoBulletPanel::Update() { video.Update(); }

void BossNoBulletPanel::Close() {
    PopTopPanel();
    if (eng::GameObject* tagged = eng::FindWithTag(LevelContract::TagBoss)) {
        if (BossTarget* boss = tagged->GetComponent<BossTarget>()) boss->BossEscape();
        else LogMissingPart("BossNoBulletPanel", *tagged, "Boss", "nobody escapes");
    } else {
        LogMissingInScene("BossNoBulletPanel", RunningSceneName(), "object tagged \"Boss\"", "nobody escapes");
    }
    // Outside the boss lookup on purpose: the hero plays the losing end even if no boss was found
    // to send away.
    if (LevelHero* hero = LevelFurniture::Hero(*this)) hero->PlayEndAni(false);
}

void BossNoBulletPanel::ClickUseRocket() {
    if (isClickBtn) return;
    isClickBtn = true;
    SaveDataCom& record = SaveDataCom::Instance();
    TakeRocket(record);
    DropAttemptDamage(record);
    LoadSceneSoon(LevelContract::SceneBoss);
}

void BossNoBulletPanel::ClickUseGalting() {
    // A rocket retry already on its way must not be followed by a second load with the gatling.
    video.Press(*this, RewardVideoButton::BossNoBulletGalting, [this] { CallBack(); }, [this] { return !isClickBtn; });
}

void BossNoBulletPanel::CallBack() {
    // Set here as well, so a rocket release between the grant and the scene change cannot replace
    // the gatling.
    isClickBtn = true;
    SaveDataCom& record = SaveDataCom::Instance();
    TakeGatlingForFight(record);
    DropAttemptDamage(record);
    LoadSceneSoon(LevelContract::SceneBoss);
}
