/*
 * Fills the chapter intro once from the save record and the chapter table, then keeps the Open
 * button pulsing through two methods that start each other. ScaleOpen1 grows the button and its
 * completion calls ScaleOpen2, which shrinks it and books the next ScaleOpen1. The delayed
 * callbacks hold a handle and look the panel up again, so the loop ends by itself once the panel
 * or the button is gone.
 */
#include "game/level/NewChaptebPanel.h"

#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/foundation/Live.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/TableLookups.h"
#include "game/foundation/UIEventListener.h"
#include "game/foundation/services/FBLogManager.h"
#include "game/foundation/ContinueRule.h"
#include "game/level/BossPicture.h"

namespace {
constexpr float PulseSeconds = 0.3f;
constexpr double PulsePauseSeconds = 1.0;
} // namespace

void NewChaptebPanel::OnCreate() {
    const SaveDataCom& record = SaveDataCom::Instance();
    // Past the last chapter the screen shows the table's last row; the stored chapter stays.
    const ChapterItem* chapter = ChapterRowOrLast(record.BossId);
    // With no chapter row the boss is null too: the event then carries an empty name, and the
    // background and the boss picture are left alone.
    const HeroItem* boss = chapter ? HeroRowOrFallback(chapter->boss) : nullptr;

    if (!record.FirstGame) FBLogManager::LogEnterNewChaptebEvent(boss ? boss->name : std::string());
    if (eng::SpriteRenderer* bg = Live(BackGround); bg && chapter) bg->SetSprite("Background/" + chapter->theme);

    if (eng::GameObject* open = Live(btn_Open)) {
        const eng::Handle<NewChaptebPanel> self(this);
        UIEventListener::BindPress(*open, [self](eng::GameObject&) {
            if (NewChaptebPanel* panel = Live(self)) panel->ClickOpen();
        });
    }

    if (chapter) ShowBossPicture(chapter->boss, BossParent, BossPos);
    if (eng::GameObject* title = Live(WenZi)) eng::Tweens::Scale(*title, 1.0f, 0.3f).SetEase(eng::Ease::InOutQuad);
    ScaleOpen1();
}

void NewChaptebPanel::ClickOpen() {
    if (!SaveDataCom::Instance().FirstGame) FBLogManager::LogClickOpenEvent();
    ContinueRule::Run(ContinueRule::ChapterOpen);
}

void NewChaptebPanel::ScaleOpen1() {
    eng::GameObject* open = Live(btn_Open);
    if (!open) return;
    const eng::Handle<NewChaptebPanel> self(this);
    eng::Tweens::Scale(*open, endscale, PulseSeconds).OnComplete([self] {
        if (NewChaptebPanel* panel = Live(self)) panel->ScaleOpen2();
    });
}

void NewChaptebPanel::ScaleOpen2() {
    eng::GameObject* open = Live(btn_Open);
    if (!open) return;
    // The next pulse is counted from the start of the shrink, not its end: one pulse every 1.3 s.
    eng::Tweens::Scale(*open, startscale, PulseSeconds);
    const eng::Handle<NewChaptebPanel> self(this);
    // The wait must stay longer than the shrink, or two scale tweens would pull on the button at
    // once. With 1.0 s against 0.3 s the button rests at `startscale` for about 0.7 s.
    eng::Invoke(*this, "ScaleOpen1", PulsePauseSeconds, [self] {
        if (NewChaptebPanel* p = Live(self)) p->ScaleOpen1();
    });
}
