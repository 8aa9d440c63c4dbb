#pragma once
#include <climits>

// `value` + `amount`, held to the range of an int: every add to a stored counter goes through
// here, so a record at the top of the range (edited by hand, or grown over years) stays there
// instead of wrapping to a negative amount, which is also undefined behaviour. `amount` is wide
// so that a product of two ints (a reward times two) can be passed as it is.
constexpr int SaturatingAdd(int value, long long amount) {
    const long long up = static_cast<long long>(INT_MAX) - value;    // no overflow: both fit in 33 bits
    const long long down = static_cast<long long>(INT_MIN) - value;
    if (amount >= up) return INT_MAX;
    if (amount <= down) return INT_MIN;
    return static_cast<int>(value + amount);
}
