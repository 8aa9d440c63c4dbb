/*
 * Fills the boss intro from the saved chapter and starts the fight. Both buttons end in the same
 * scene load; the video route passes through `CallBack`, which changes the gun first.
 */
#include "game/level/BossStartPanel.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/foundation/ContentIds.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/HudElements.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/PanelSteps.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/TableLookups.h"
#include "game/level/BossGuns.h"
#include "game/level/BossPicture.h"

void BossStartPanel::OnCreate() {
    const ChapterItem* chapter = ChapterRowOrLast(SaveDataCom::Instance().BossId);
    // Without a chapter row the picture and texts stay as the scene has them, but the buttons
    // below are still wired.
    if (chapter) {
        if (eng::SpriteRenderer* bg = Live(BackGround)) bg->SetSprite("Background/" + chapter->theme);
        ShowBossPicture(chapter->boss, BossParent, BossPos);
        // Whole-number division rounds down: a requirement of 25 stars warns of 12.
        SetText(DesText, "you will lose " + std::to_string(chapter->star / 2) + " Honor Stars.");
    }
    WireRelease(*this, btn_Enter, &BossStartPanel::ClickEnter);
    WireRelease(*this, btn_Ad, &BossStartPanel::ClickAd);
}

void BossStartPanel::Update() { video.Update(); }

void BossStartPanel::ClickEnter() { LoadSceneSoon(LevelContract::SceneBoss); }

void BossStartPanel::ClickAd() { video.Press(*this, RewardVideoButton::BossStartGalting, [this] { CallBack(); }); }

void BossStartPanel::CallBack() {
    // The gun goes into the record before the load is requested, so the fight finds it there.
    TakeGatlingForFight(SaveDataCom::Instance());
    LoadSceneSoon(LevelContract::SceneBoss);
}
