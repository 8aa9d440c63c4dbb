/*
 * Flips the mute flags in the save record and brings the switches and the audio into line with
 * them. OnCreate binds the four buttons and then draws the switches from the stored flags. Each
 * switch handler flips its flag first, and the display and audio calls after it read the new
 * value.
 */
#include "game/menu/SetPanel.h"

#include "engine/core/GameObject.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/CompoundInterface/ObjectPool.h"
#include "game/foundation/LevelContract.h"
#include "game/foundation/Live.h"
#include "game/foundation/SaveDataCom.h"
#include "game/foundation/ScenePart.h"
#include "game/foundation/UIEventListener.h"
#include "game/foundation/HudElements.h"

namespace {

void Click() {
    if (ComAudio* audio = ComAudio::instance()) audio->PlaySound(AudioType::MenuBtn);
}

} // namespace

void SetPanel::ChangeSound(const eng::Handle<eng::GameObject>& on, const eng::Handle<eng::GameObject>& off,
                           bool open) {
    SetShown(on, open);
    SetShown(off, !open);
}

// A missing button is logged and skipped, so the others still work. Handlers reach the panel
// through a handle, which is tested on each press.
void SetPanel::OnCreate() {
    const eng::Handle<SetPanel> self(this);
    auto bind = [&](const eng::Handle<eng::GameObject>& button, void (SetPanel::*handler)()) {
        eng::GameObject* go = Live(button);
        if (!go) {
            LogMissingPart("SetPanel", gameObject(), "one of its buttons", "that switch does nothing");
            return;
        }
        UIEventListener::BindPress(*go, [self, handler](eng::GameObject&) {
            if (SetPanel* panel = Live(self)) (panel->*handler)();
        });
    };
    bind(btn_Close, &SetPanel::Close);
    bind(btn_Sound, &SetPanel::ClickMusic);
    bind(btn_FX, &SetPanel::ClickFX);
    bind(btn_Vibrate, &SetPanel::ClickVibrate);
    SetInitPos();
}

// The flags mean muted and ChangeSound wants open, hence the negation: MuteBgm true shows offObj.
void SetPanel::SetInitPos() {
    const SaveDataCom& record = SaveDataCom::Instance();
    ChangeSound(onObj, offObj, !record.MuteBgm);
    ChangeSound(onObj2, offObj2, !record.MuteEffect);
    ChangeSound(onObj3, offObj3, !record.MuteVibrate);
}

void SetPanel::Close() {
    Click();
    PopTopPanel();
}

void SetPanel::ClickMusic() {
    SaveDataCom& record = SaveDataCom::Instance();
    record.MuteBgm = !record.MuteBgm;
    ComAudio* audio = ComAudio::instance();
    if (audio) audio->MuteBgm(record.MuteBgm);
    ChangeSound(onObj, offObj, !record.MuteBgm);
    Click();
    // Muting ends here, as does a missing audio object; only unmuting goes on to restart the
    // track.
    if (record.MuteBgm || !audio) return;
    // The cached players go, the click's own among them; the track starts again from its beginning.
    CompoundInterface::ObjectPool::Instance()->ClearAll();
    audio->bgm.Reset();
    // The panel serves the menu and other scenes, so the running scene picks the track.
    const bool inMenu = RunningSceneName() == LevelContract::SceneMain;
    audio->ChangeBgm(inMenu ? AudioType::MenuBGM : AudioType::StageBGM, true);
}

void SetPanel::ClickFX() {
    SaveDataCom& record = SaveDataCom::Instance();
    record.MuteEffect = !record.MuteEffect;
    if (ComAudio* audio = ComAudio::instance()) audio->MuteEffect(record.MuteEffect);
    ChangeSound(onObj2, offObj2, !record.MuteEffect);
    // Comes after the new setting has reached the audio, so the click is played under it.
    Click();
}

void SetPanel::ClickVibrate() {
    SaveDataCom& record = SaveDataCom::Instance();
    record.MuteVibrate = !record.MuteVibrate;
    ChangeSound(onObj3, offObj3, !record.MuteVibrate);
    Click();
}
