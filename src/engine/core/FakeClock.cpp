/*
 * Holds a local time that moves only through SetNow and Advance, with a zone offset fixed at
 * construction.
 */
#include "engine/core/FakeClock.h"

namespace eng {

FakeClock::FakeClock(DateTime now, int utcOffsetSeconds) : m_offsetSeconds(utcOffsetSeconds) { SetNow(now); }

DateTime FakeClock::LocalFromUtc(std::int64_t utcTicks) const {
    return DateTime(utcTicks, DateKind::Local).AddTicks(static_cast<std::int64_t>(m_offsetSeconds) * DateTime::TicksPerSecond);
}

// Only the ticks are taken, so a time of another kind is relabelled as local, not converted.
void FakeClock::SetNow(DateTime now) { m_now = DateTime(now.Ticks(), DateKind::Local); }

void FakeClock::Advance(double seconds) { m_now = m_now.AddSeconds(seconds); }

} // namespace eng

