/*
 * Holds the process's one hook table, built on first use.
 */
#include "game/foundation/FoundationHooks.h"

FoundationHooks& FoundationHooks::Get() {
    static FoundationHooks hooks;
    return hooks;
}

void FoundationHooks::Reset() { Get() = FoundationHooks{}; }
