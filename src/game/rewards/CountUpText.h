#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

// The reward screens' money counters: a pulse to `scale` in 0.2 s (OutQuad) and back in 0.2 s
// (linear), and a count from `from` to `to` in 0.2 s showing each value rounded down as the
// game shortens money, then `done`. Nothing happens for a missing text.
void PulseText(const eng::Handle<eng::Text>& text, eng::Vec3 scale);
void CountUpText(const eng::Handle<eng::Text>& text, int from, int to, std::function<void()> done);
