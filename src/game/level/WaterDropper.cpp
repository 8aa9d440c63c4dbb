#include "game/level/WaterDropper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "game/foundation/MissingPart.h"

void WaterDropper::Start() {
    if (!_dropPrefab.Get()) {
        LogMissingPart("WaterDropper", gameObject(), "water drop template", "it never drips");
        return;
    }
    eng::StartRoutine(*this, Drip());
}

eng::Routine WaterDropper::Drip() {
    co_await eng::WaitForSeconds(delay);
    for (;;) {
        // A sibling of the pipe, so it falls free of it; the copy's name, the template's with
        // "(Clone)", is what the props look for.
        if (const eng::GameObject* drop = _dropPrefab.Get())
            eng::Instantiate(*drop, transform().position(), {}, gameObject().parent());
        co_await eng::WaitForSeconds(interval > 0.05f ? interval : 0.05f);
    }
}
