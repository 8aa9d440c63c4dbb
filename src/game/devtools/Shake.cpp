/*
 * Space starts a shake that Update carries on frame by frame, then rearms at full strength.
 */
#include "game/devtools/Shake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"

void Shake::Update() {
    // The initial -1 means unset, so `shakeValue` is read at the first update.
    if (amplitude < 0) amplitude = shakeValue;
    if (eng::Input::Get().GetKeyDown(eng::KeyCode::Space)) shaking = true;
    if (!shaking) return;
    eng::Transform& t = transform();
    eng::Vec3 p = t.position();
    p.x = eng::Random::Range(0.0f, amplitude);
    t.SetPosition(p);
    p.y = eng::Random::Range(0.0f, amplitude);
    t.SetPosition(p);
    // From 2 it takes 39 frames to end, so the duration follows the frame rate.
    amplitude /= 1.1f;
    if (amplitude <= 0.05f) {
        shaking = false;
        amplitude = shakeValue;
    }
}
