#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

// Sets the frame rate the app aims at, and shows the frames a second it reaches, measured over
// every `updateInterval` seconds of real time.
class ShowFPS : public eng::Component {
public:
    int fpsTarget = 60;
    float updateInterval = 0.5f;
    eng::Handle<eng::Text> tt;

    float Fps() const { return fps; }

private:
    void Start() override;
    void Update() override;

    int frames = 0;
    double intervalStart = 0;
    float fps = 0;
};
