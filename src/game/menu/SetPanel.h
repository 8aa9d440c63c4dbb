#pragma once
#include "engine/core/Object.h"
#include "game/foundation/PanelBase.h"

namespace eng {
class GameObject;
}

// The settings panel: switches for music, sound effects and vibration, each stored at once in the
// record as a mute flag, and a close button. Each switch shows its state with a pair of objects,
// the "on" one while the flag is false. The buttons act on the press, with no press effect.
class SetPanel : public PanelBase {
public:
    eng::Handle<eng::GameObject> btn_Close;
    eng::Handle<eng::GameObject> btn_Sound;
    eng::Handle<eng::GameObject> btn_FX;
    eng::Handle<eng::GameObject> btn_Vibrate;
    eng::Handle<eng::GameObject> onObj;
    eng::Handle<eng::GameObject> offObj;
    eng::Handle<eng::GameObject> onObj2;
    eng::Handle<eng::GameObject> offObj2;
    eng::Handle<eng::GameObject> onObj3;
    eng::Handle<eng::GameObject> offObj3;

    // Shows `on` exactly when `open`, `off` exactly when not.
    static void ChangeSound(const eng::Handle<eng::GameObject>& on, const eng::Handle<eng::GameObject>& off, bool open);
    // The three switches from the stored flags.
    void SetInitPos();

    void Close();
    // Music off keeps the track running silently; music on starts the scene's track afresh.
    void ClickMusic();
    void ClickFX();
    // Only stored: the level reads the flag before each vibration.
    void ClickVibrate();

protected:
    void OnCreate() override;
};
