#pragma once
#include "engine/core/Clock.h"

namespace eng {

/// A clock for tests: stands still at a set time in a zone with one fixed offset from UTC.
class FakeClock final : public Clock {
public:
    /// `now` is taken as local wall time; `utcOffsetSeconds` east of UTC positive.
    explicit FakeClock(DateTime now = DateTime::Never, int utcOffsetSeconds = 0);

    DateTime Now() const override { return m_now; }
    int UtcOffsetSeconds(DateTime) const override { return m_offsetSeconds; }
    DateTime LocalFromUtc(std::int64_t utcTicks) const override;

    /// Sets the present local time.
    void SetNow(DateTime now);
    /// Moves the present time by `seconds` (negative moves back).
    void Advance(double seconds);

private:
    DateTime m_now;
    int m_offsetSeconds;
};

} // namespace eng
