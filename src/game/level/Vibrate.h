#pragma once
#include <array>
#include <cstdint>

namespace eng {
class Component;
}

// One buzz of the phone for `asker`'s object through the vibration plugin, only while the player
// has vibration on (the level HUD's setting): `pattern` is {pause, buzz} in milliseconds.
void VibrateIfOn(const eng::Component& asker, const std::array<std::int64_t, 2>& pattern);
