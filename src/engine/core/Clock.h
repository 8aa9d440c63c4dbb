#pragma once
#include "engine/core/DateTime.h"

#include <cstdint>

namespace eng {

/// The device's calendar clock: the present local time and the local zone's offset from UTC.
/// Game code asks `Clock::Current()`; tests put a FakeClock there.
class Clock {
public:
    virtual ~Clock() = default;

    /// The present local wall time, as a local date.
    virtual DateTime Now() const = 0;
    /// Offset of local time from UTC in seconds (east positive) at the local wall time `local`.
    virtual int UtcOffsetSeconds(DateTime local) const = 0;
    /// The local wall time, as a local date, of the UTC moment `utcTicks` (ticks since
    /// 0001-01-01T00:00:00 UTC).
    virtual DateTime LocalFromUtc(std::int64_t utcTicks) const = 0;

    /// The process-wide clock: the system clock unless a test replaced it. Safe from any thread.
    static const Clock& Current();
    /// Makes `clock` the process-wide clock (nullptr restores the system clock) and returns the
    /// one it replaces. `clock` is not owned and must outlive its use as the current clock.
    static const Clock* SetCurrent(const Clock* clock);
};

} // namespace eng
