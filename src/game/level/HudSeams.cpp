#include "game/level/HudSeams.h"

// Keeps one hook set, built on first use, which Reset overwrites in place.
HudSeams& HudSeams::Get() {
    static HudSeams hooks;
    return hooks;
}

void HudSeams::Reset() { Get() = HudSeams{}; }
