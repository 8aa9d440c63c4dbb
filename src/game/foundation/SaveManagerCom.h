#pragma once
#include "engine/core/Component.h"

#include <string>

// The save policy, placed in "Load" on an object that survives scene changes: it writes the
// default record when there is no save file, then saves the record every 60 s of game time, on
// focus changes (stopping the game's time while the application is away) and on quit. When the
// save file could not be read, it tells the player so once, in a toast.
class SaveManagerCom : public eng::Component {
public:
    // Seconds of game time since the last timed save.
    float timer = 0;
    // Interval of the timed save, seconds.
    float timer1 = 60;
    bool isAutoSave = true;
    // A focus loss was recorded and no focus gain has answered it yet.
    bool b = false;

    // Writes the record as it is in memory, at once; nothing while no record has been read.
    static void Save();

private:
    void Awake() override;
    void TellOfUnreadableSave();
    void Update() override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool state) override;

    // The last scene in which the unreadable-save notice was tried, so a scene without toasts
    // is asked once, not every frame.
    std::string m_noticeTriedIn;
};
