#pragma once
#include "engine/core/Component.h"

// The save policy, placed in "Load" on an object that survives scene changes: it writes the
// default record when there is no save file, then saves the record every 60 s of game time, on
// focus changes (stopping the game's time while the application is away) and on quit.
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
    void Update() override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool state) override;
};
