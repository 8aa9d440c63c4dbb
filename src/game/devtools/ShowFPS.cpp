/*
 * Counts Update calls over a stretch of real time; the text is rewritten every frame with the last
 * result, 0.00 until the first stretch ends.
 */
#include "game/devtools/ShowFPS.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/foundation/Live.h"

void ShowFPS::Start() {
    eng::Time::SetTargetFrameRate(fpsTarget);
    intervalStart = eng::Time::realtimeSinceStartup();
}

void ShowFPS::Update() {
    ++frames;
    double now = eng::Time::realtimeSinceStartup();
    if (now - intervalStart >= updateInterval) {
        // Divides by the time really elapsed, not `updateInterval`: 31 frames in 0.52 s give
        // 59.62.
        fps = static_cast<float>(frames / (now - intervalStart));
        frames = 0;
        intervalStart = now;
    }
    if (eng::Text* text = Live(tt)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", fps);
        text->text = buf;
    }
}
