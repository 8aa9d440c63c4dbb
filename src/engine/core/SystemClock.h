#pragma once
#include "engine/core/Clock.h"

namespace eng {

/// The operating system's clock and local zone rules (TZ, as localtime_r sees them).
class SystemClock final : public Clock {
public:
    DateTime Now() const override;
    /// In a hole of a daylight-saving change the offset after the change; in the repeated hour
    /// the offset the C library picks.
    int UtcOffsetSeconds(DateTime local) const override;
    DateTime LocalFromUtc(std::int64_t utcTicks) const override;

    /// The one instance `Clock::Current()` falls back to.
    static const SystemClock& Instance();
};

} // namespace eng
