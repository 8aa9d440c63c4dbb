/*
 * Keeps the process-wide clock in one atomic pointer, with null standing for the system clock.
 */
#include "engine/core/Clock.h"

#include "engine/core/SystemClock.h"

#include <atomic>

namespace eng {

namespace {
std::atomic<const Clock*> g_current{nullptr};
} // namespace

const Clock& Clock::Current() {
    const Clock* clock = g_current.load(std::memory_order_acquire);
    return clock ? *clock : SystemClock::Instance();
}

const Clock* Clock::SetCurrent(const Clock* clock) {
    const Clock* previous = g_current.exchange(clock, std::memory_order_acq_rel);
    // The caller gets a real clock even when none was set, so the result can be passed back to
    // restore it.
    return previous ? previous : &SystemClock::Instance();
}

} // namespace eng
