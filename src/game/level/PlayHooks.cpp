/*
 * Holds the process's single hook set, built on first use.
 */
#include "game/level/PlayHooks.h"

PlayHooks& PlayHooks::Get() {
    static PlayHooks hooks;
    return hooks;
}

void PlayHooks::Reset() { Get() = PlayHooks{}; }
