#include "engine/core/SystemClock.h"

#include <chrono>
#include <ctime>

namespace eng {

namespace {

// 1970-01-01T00:00:00 in ticks since 0001-01-01.
constexpr std::int64_t UnixEpochTicks = 719'162 * DateTime::TicksPerDay;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

DateTime LocalFromUnixTicks(std::int64_t unixTicks) {
    std::int64_t seconds = FloorDiv(unixTicks, DateTime::TicksPerSecond);
    std::int64_t fraction = unixTicks - seconds * DateTime::TicksPerSecond;
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return DateTime(unixTicks + UnixEpochTicks, DateKind::Local);
    // A leap second shows as :60 on some systems; the calendar has no room for it.
    int second = tm.tm_sec > 59 ? 59 : tm.tm_sec;
    auto local = DateTime::FromCivil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, second,
                                     fraction, DateKind::Local);
    // Outside years 1..9999 the moment is pinned to the nearer end of the range.
    if (!local) return DateTime(tm.tm_year + 1900 < 1 ? 0 : DateTime::MaxTicks, DateKind::Local);
    return *local;
}

} // namespace

DateTime SystemClock::Now() const {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    auto ticks = std::chrono::floor<std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>>(since);
    return LocalFromUnixTicks(ticks.count());
}

int SystemClock::UtcOffsetSeconds(DateTime local) const {
    std::tm tm{};
    tm.tm_year = local.Year() - 1900;
    tm.tm_mon = local.Month() - 1;
    tm.tm_mday = local.Day();
    tm.tm_hour = local.Hour();
    tm.tm_min = local.Minute();
    tm.tm_sec = local.Second();
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);  // also reads the zone rules (tzset)
    std::tm back{};
    if (!localtime_r(&t, &back)) return 0;
    return static_cast<int>(back.tm_gmtoff);
}

DateTime SystemClock::LocalFromUtc(std::int64_t utcTicks) const {
    return LocalFromUnixTicks(utcTicks - UnixEpochTicks);
}

const SystemClock& SystemClock::Instance() {
    static const SystemClock clock;
    return clock;
}

} // namespace eng
