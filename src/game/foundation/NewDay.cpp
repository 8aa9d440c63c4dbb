/*
 * Either test is enough: 2024-01-05 against a stored 2023-12-30 passes on the year alone.
 */
#include "game/foundation/NewDay.h"

bool IsNewDay(eng::DateTime today, eng::DateTime stored) {
    return today.DayOfYear() > stored.DayOfYear() || today.Year() > stored.Year();
}
