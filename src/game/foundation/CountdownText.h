#pragma once
#include <string>

// A countdown as the game's clocks show it: "hh:mm:ss", the hours not limited to 24 (a target more
// than a day ahead after the clock was changed shows "30:01:01").
std::string ConverToTimeStr(int sec);
