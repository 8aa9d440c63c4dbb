#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}
class GameManager2;
class SaveDataCom;

// The game's money counters, one way for every screen: a pulse to `scale` in 0.2 s (OutQuad) and
// back in 0.2 s (linear), and a count from `from` to `to` in 0.2 s showing each value rounded down
// as the game shortens money (followed by `suffix`, such as a merge cost "/30"), then `done`.
// Nothing happens for a missing text.
void PulseText(const eng::Handle<eng::Text>& text, eng::Vec3 scale);
void CountUpText(const eng::Handle<eng::Text>& text, int from, int to, std::function<void()> done,
                 std::string suffix = {});

// A top counter hears that its total changed: it pulses, and when the amount it last showed
// (`shown` of the shared state, such as LastCoinCount) differs from the stored `total`, it counts up
// to it; at the end `shown` takes the total and `done` runs (the screen's own refresh of the other
// counter). Without the shared state the counter only pulses.
void CountUpCounter(const eng::Handle<eng::Text>& text, eng::Vec3 scale, int GameManager2::*shown,
                    int SaveDataCom::*total, std::function<void()> done = {});
