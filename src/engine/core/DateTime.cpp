/*
 * Converts between tick counts, calendar fields and ISO 8601 text. Calendar work goes through the
 * chrono day types, while the time of day is plain arithmetic on the ticks. Results that leave the
 * representable range are clamped, but calendar fields or text that are malformed give nullopt.
 * Only writing a local date or reading text with a zone consults the clock.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Clock.h"

#include <climits>
#include <cmath>
#include <cstdio>

namespace eng {

namespace {

using namespace std::chrono;

// The chrono day count starts in 1970, so this is subtracted to count days from year 1 and added
// back to recover a date.
constexpr sys_days Epoch = sys_days{year{1} / January / 1};

constexpr std::int64_t TicksOfCivilDay(year_month_day ymd) {
    return static_cast<std::int64_t>((sys_days{ymd} - Epoch).count()) * DateTime::TicksPerDay;
}

// Ties the literal in the header to the calendar, so a wrong edit of either fails to compile.
static_assert(TicksOfCivilDay(year{2019} / January / 1) == DateTime::Never.Ticks());
// The first moment of year 10000 must lie exactly one tick past the maximum.
static_assert(TicksOfCivilDay(year{10000} / January / 1) == DateTime::MaxTicks + 1);

// Checks the range before rounding, because llround has no defined result for a value that does
// not fit.
DateTime Clamped(long double ticks, DateKind kind) {
    if (!(ticks > 0)) return DateTime(0, kind);  // NaN lands here too
    if (ticks >= static_cast<long double>(DateTime::MaxTicks)) return DateTime(DateTime::MaxTicks, kind);
    return DateTime(static_cast<std::int64_t>(std::llround(ticks)), kind);
}

// Reads exactly `digits` decimal digits at `pos`, advancing it.
bool ReadFixed(std::string_view text, std::size_t& pos, int digits, int& value) {
    if (pos + digits > text.size()) return false;
    value = 0;
    for (int i = 0; i < digits; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // The position moves only after all digits have been read, so a failed read leaves it where it
    // was.
    pos += digits;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

} // namespace

std::optional<DateTime> DateTime::FromCivil(int y, int mo, int d, int h, int mi, int s,
                                            std::int64_t fractionTicks, DateKind kind) {
    if (y < 1 || y > 9999) return std::nullopt;
    year_month_day ymd{year{y} / month{static_cast<unsigned>(mo)} / day{static_cast<unsigned>(d)}};
    // ok() knows month lengths and leap years: 29 February passes for 2024 and fails for 2023.
    if (mo < 1 || d < 1 || !ymd.ok()) return std::nullopt;
    if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    if (fractionTicks < 0 || fractionTicks >= TicksPerSecond) return std::nullopt;
    // The 64-bit factors keep the product from overflowing an int: 01:00:01 is 3601 s, or
    // 36,010,000,000 ticks.
    std::int64_t ticks = TicksOfCivilDay(ymd) + (h * 3600LL + mi * 60LL + s) * TicksPerSecond + fractionTicks;
    return DateTime(ticks, kind);
}

year_month_day DateTime::Civil() const {
    // Integer division drops the time of day, leaving whole days since the epoch.
    return year_month_day{Epoch + days{m_ticks / TicksPerDay}};
}

int DateTime::Year() const { return static_cast<int>(Civil().year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil().month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil().day())); }

int DateTime::DayOfYear() const {
    year_month_day ymd = Civil();
    sys_days firstOfYear{ymd.year() / January / 1};
    // 1 January is day 1, so one is added: 1 February is 31 days later and gives 32.
    return static_cast<int>((sys_days{ymd} - firstOfYear).count()) + 1;
}

int DateTime::Hour() const { return static_cast<int>(m_ticks % TicksPerDay / (3600 * TicksPerSecond)); }
// The day can be skipped here because the epoch is at midnight and a day is a whole number of
// hours.
int DateTime::Minute() const { return static_cast<int>(m_ticks % (3600 * TicksPerSecond) / (60 * TicksPerSecond)); }
int DateTime::Second() const { return static_cast<int>(m_ticks % (60 * TicksPerSecond) / TicksPerSecond); }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Both operands lie within ±MaxTicks here, so the sum cannot overflow before clamping.
    if (ticks > MaxTicks) return DateTime(MaxTicks, m_kind);
    if (ticks < -MaxTicks) return DateTime(0, m_kind);
    // The constructor brings a sum below zero or above the maximum back into range.
    return DateTime(m_ticks + ticks, m_kind);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Adding in floating point lets huge or NaN seconds reach the clamp instead of overflowing the
    // integer.
    return Clamped(static_cast<long double>(m_ticks) + static_cast<long double>(seconds) * TicksPerSecond, m_kind);
}

DateTime DateTime::AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
DateTime DateTime::AddDays(double days) const { return AddSeconds(days * 86400.0); }

double DateTime::SecondsBetween(DateTime from, DateTime to) {
    // The ticks are subtracted as integers first, so a short gap between two late dates keeps its
    // precision.
    return static_cast<double>(to.m_ticks - from.m_ticks) / static_cast<double>(TicksPerSecond);
}

int DateTime::WholeSecondsBetween(DateTime from, DateTime to) {
    return SaturatingSecondsToInt(SecondsBetween(from, to));
}

int DateTime::SaturatingSecondsToInt(double seconds) {
    if (std::isnan(seconds)) return 0;
    // The limits are tested before the cast, since converting a double that does not fit into an
    // int is undefined. In between, 1.9 gives 1 and -1.9 gives -1.
    if (seconds >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (seconds <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(seconds);
}

std::string DateTime::ToIso8601(const Clock& clock) const {
    char buf[48];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                          Minute(), Second());
    std::string out(buf, static_cast<std::size_t>(n));
    if (std::int64_t fraction = FractionTicks(); fraction != 0) {
        std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(fraction));
        std::string digits = buf;
        // 5,000,000 ticks print as ".5000000" and shrink to ".5". The fraction is not zero, so at
        // least one digit stays after the dot.
        digits.erase(digits.find_last_not_of('0') + 1);
        out += digits;
    }
    if (m_kind == DateKind::Local) {
        int offsetMinutes = clock.UtcOffsetSeconds(*this) / 60;
        // The sign is taken before the absolute value, so an offset under an hour keeps it: -1800
        // s is -30 minutes and prints as "-00:30".
        char sign = offsetMinutes < 0 ? '-' : '+';
        offsetMinutes = std::abs(offsetMinutes);
        std::snprintf(buf, sizeof buf, "%c%02d:%02d", sign, offsetMinutes / 60, offsetMinutes % 60);
        out += buf;
    }
    return out;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text, const Clock& clock) {
    std::size_t pos = 0;
    int y, mo, d, h, mi, s;
    if (!ReadFixed(text, pos, 4, y) || !Expect(text, pos, '-') || !ReadFixed(text, pos, 2, mo) ||
        !Expect(text, pos, '-') || !ReadFixed(text, pos, 2, d) || !Expect(text, pos, 'T') ||
        !ReadFixed(text, pos, 2, h) || !Expect(text, pos, ':') || !ReadFixed(text, pos, 2, mi) ||
        !Expect(text, pos, ':') || !ReadFixed(text, pos, 2, s))
        return std::nullopt;

    std::int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++digits) {
            // An eighth digit would be finer than a tick, so the text is refused rather than
            // rounded.
            if (digits == 7) return std::nullopt;
            fraction = fraction * 10 + (text[pos] - '0');
        }
        if (digits == 0) return std::nullopt;
        // Scales short fractions to ticks: ".25" reads as 25 after two digits, and five more
        // factors of ten make 2,500,000.
        for (int i = digits; i < 7; ++i) fraction *= 10;
    }

    // Stays empty when the text names no zone, which differs from the zero offset of "Z".
    std::optional<int> offsetSeconds;
    if (pos < text.size()) {
        char zone = text[pos++];
        if (zone == 'Z') {
            offsetSeconds = 0;
        } else if (zone == '+' || zone == '-') {
            int oh, om;
            if (!ReadFixed(text, pos, 2, oh) || !Expect(text, pos, ':') || !ReadFixed(text, pos, 2, om) || oh > 23 ||
                om > 59)
                return std::nullopt;
            offsetSeconds = (zone == '-' ? -1 : 1) * (oh * 3600 + om * 60);
        } else {
            return std::nullopt;
        }
    }
    if (pos != text.size()) return std::nullopt;

    std::optional<DateTime> wall = FromCivil(y, mo, d, h, mi, s, fraction, DateKind::Bare);
    // An impossible date leaves here as nullopt, and a date without a zone as a bare one.
    if (!wall || !offsetSeconds) return wall;
    // Offsets count east as positive, so subtracting gives UTC: 12:00+02:00 is 10:00. Near either
    // end of the calendar this can leave the range, so it is clamped before the clock sees it.
    long double utc = static_cast<long double>(wall->Ticks()) - static_cast<long double>(*offsetSeconds) * TicksPerSecond;
    return clock.LocalFromUtc(Clamped(utc, DateKind::Bare).Ticks());
}

} // namespace eng
