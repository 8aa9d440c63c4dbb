#pragma once
#include "engine/core/DateTime.h"

// The game's one test for "a new day" against a stored date (menu badge, free coins, free
// draw, sign-in, login reward): today's day of the year is greater than the stored one's, or
// today's year is greater. The "never" date 2019-01-01 therefore always gives a new day.
bool IsNewDay(eng::DateTime today, eng::DateTime stored);
