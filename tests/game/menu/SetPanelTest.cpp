// The settings panel of the shipped menu: its switches show the stored flags, each press stores its
// flag in the record (and the save file), and the flags reach the music, the effects and the
// level's vibration.
#include "game/menu/SetPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "MenuFixture.h"
#include "game/foundation/ComAudio.h"
#include "game/foundation/SaveStore.h"
#include "game/level/UIManager.h"

namespace {

using Call = eng::SilentAudioBackend::Call;

// Every test here works on the settings panel of the loaded menu. Its switches are numbered by
// suffix: onObj and offObj belong to the music, onObj2 and offObj2 to the effects, onObj3 and
// offObj3 to the vibration.
class SetPanelTest : public MenuFixture {
protected:
    SetPanel& Open() {
        ComposeUIManager& menu = EnterMenu();
        Press(menu.btn_Set, true);
        auto* panel = dynamic_cast<SetPanel*>(Panels().GetPanelPeek());
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    // Counts the plays recorded so far, so a test takes a count first and compares with it later.
    // The backend's last voice slot, VoiceCount - 1, is the music's; a play in another slot counts
    // as an effect.
    int Plays(const std::string& clip, bool music) const {
        const auto& calls = audio->Calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) {
            const bool onMusicVoice = c.slot == eng::AudioBackend::VoiceCount - 1;
            return c.kind == Call::Kind::Play && onMusicVoice == music && c.clip == clip;
        }));
    }
    static bool Shown(const eng::Handle<eng::GameObject>& go) { return Live(go) && Live(go)->activeSelf(); }
    // Looks the source up through ComAudio at each call, so the menu must have been entered first.
    static eng::AudioSource& Music() { return *Live(ComAudio::instance()->bgm); }
};

TEST_F(SetPanelTest, TheSwitchesShowTheStoredFlagsWhenThePanelFirstOpens) {
    // Set before the panel opens, because the switches are checked without a press. The flags are
    // mutes: true shows the off object. MuteEffect keeps its default, so the second pair must show
    // on.
    Record().MuteBgm = true;
    Record().MuteVibrate = true;
    SetPanel& panel = Open();
    EXPECT_FALSE(Shown(panel.onObj));
    EXPECT_TRUE(Shown(panel.offObj));
    EXPECT_TRUE(Shown(panel.onObj2));
    EXPECT_FALSE(Shown(panel.offObj2));
    EXPECT_FALSE(Shown(panel.onObj3));
    EXPECT_TRUE(Shown(panel.offObj3));
    Press(panel.btn_Close);
    EXPECT_EQ(Panels().GetPanelPeek(), nullptr);
}

TEST_F(SetPanelTest, MusicOffKeepsTheTrackRunningSilentlyAndMusicOnStartsTheMenuTrackAfresh) {
    SetPanel& panel = Open();
    ASSERT_TRUE(Music().isPlaying());
    // Entering the menu has already started the track, so only a count above this one proves a
    // restart.
    const int started = Plays("MenuBGM", true);

    Press(panel.btn_Sound);
    EXPECT_TRUE(Record().MuteBgm);
    EXPECT_TRUE(Shown(panel.offObj));
    // Muting takes the volume to 0 but does not stop the source.
    EXPECT_FLOAT_EQ(Music().volume(), 0);
    EXPECT_TRUE(Music().isPlaying());

    Press(panel.btn_Sound);
    EXPECT_FALSE(Record().MuteBgm);
    EXPECT_TRUE(Shown(panel.onObj));
    EXPECT_EQ(Plays("MenuBGM", true), started + 1) << "the track starts again from its beginning";
    EXPECT_FLOAT_EQ(Music().volume(), Record().BgmVolume);
    EXPECT_TRUE(Music().isPlaying());
}

TEST_F(SetPanelTest, EffectsOffSilenceTheirOwnClickAndEffectsOnPlayIt) {
    SetPanel& panel = Open();
    // The press that opened the panel may have clicked already, hence the baseline.
    const int clicks = Plays("MenuBtn", false);
    Press(panel.btn_FX);
    EXPECT_TRUE(Record().MuteEffect);
    // The new flag already governs the click of the press that sets it: muting adds no play,
    // unmuting adds one.
    EXPECT_EQ(Plays("MenuBtn", false), clicks);
    Press(panel.btn_FX);
    EXPECT_FALSE(Record().MuteEffect);
    EXPECT_EQ(Plays("MenuBtn", false), clicks + 1);
}

TEST_F(SetPanelTest, TheFlagsAreStoredAndVibrationReachesTheLevelsShake) {
    SetPanel& panel = Open();
    // The level's display decides each vibration from the record.
    eng::GameObject* hudObject = eng::CreateObject("Hud", nullptr, false);
    const UIManager* hud = hudObject->AddComponent<UIManager>();
    EXPECT_TRUE(hud->GetShake());
    Press(panel.btn_Vibrate);
    Press(panel.btn_Sound);
    Press(panel.btn_FX);
    // GetShake is the inverse of MuteVibrate, and the same hud object follows each change.
    EXPECT_FALSE(hud->GetShake());
    EXPECT_TRUE(Shown(panel.offObj3));

    ASSERT_TRUE(store->Save());
    // Read back from the file, so the flags are proven stored and not merely held in memory.
    const std::optional<SaveDataCom> saved = FileRecord();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->MuteVibrate);
    EXPECT_TRUE(saved->MuteBgm);
    EXPECT_TRUE(saved->MuteEffect);

    Press(panel.btn_Vibrate);
    EXPECT_TRUE(hud->GetShake());
}

} // namespace
