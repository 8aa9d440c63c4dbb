#pragma once
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Clock;

/// Where a date came from: a bare calendar date (written without a zone) or the local clock
/// (written with the local offset from UTC).
enum class DateKind : std::uint8_t { Bare, Local };

/// A calendar date and time of day on the local wall clock, in ticks of 100 ns since
/// 0001-01-01T00:00:00, from 0001-01-01 to 9999-12-31T23:59:59.9999999.
/// Comparisons look at the ticks only, never at the kind.
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
    /// Ticks of 9999-12-31T23:59:59.9999999, the last representable moment.
    static constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;

    /// 0001-01-01T00:00:00, bare: the value of a date nothing has set.
    constexpr DateTime() = default;
    /// `ticks` is clamped into 0..MaxTicks.
    constexpr explicit DateTime(std::int64_t ticks, DateKind kind = DateKind::Bare)
        : m_ticks(ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks), m_kind(kind) {}

    /// The date from its calendar fields; nullopt when a field is out of range (month 1..12, day
    /// within the month, hour 0..23, minute and second 0..59, fraction 0..9999999 ticks).
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, std::int64_t fractionTicks = 0,
                                             DateKind kind = DateKind::Bare);

    /// 2019-01-01T00:00:00, bare: what every stored timer holds for "never". It lies before any
    /// present time, so a test whether it has passed always finds it passed.
    static const DateTime Never;

    constexpr std::int64_t Ticks() const { return m_ticks; }
    constexpr DateKind Kind() const { return m_kind; }

    int Year() const;
    /// 1..12.
    int Month() const;
    /// Day of the month, 1..31.
    int Day() const;
    /// Day of the year, 1..366.
    int DayOfYear() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// The part of the second below whole seconds, in ticks (0..9999999).
    constexpr std::int64_t FractionTicks() const { return m_ticks % TicksPerSecond; }

    /// Moves by ticks, seconds, hours or days (negative moves back), keeping the kind; the
    /// result is clamped to the representable range.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    /// `to` - `from` in seconds, with the fraction.
    static double SecondsBetween(DateTime from, DateTime to);
    /// `to` - `from` in whole seconds, truncated toward zero and saturated to the int range.
    static int WholeSecondsBetween(DateTime from, DateTime to);
    /// Seconds as an int: truncated toward zero, saturated at the int limits, 0 for NaN.
    static int SaturatingSecondsToInt(double seconds);

    /// The save-file form: "yyyy-MM-ddTHH:mm:ss", then ".fffffff" without trailing zeros when
    /// the fraction is not zero, then "+hh:mm"/"-hh:mm" (the clock's offset at this moment) for a
    /// local date and nothing for a bare one.
    std::string ToIso8601(const Clock& clock) const;
    /// Reads the save-file form and also a "Z" (UTC) suffix. A string with an offset or "Z" is
    /// converted to the clock's local time and yields a local date; one without a zone a bare
    /// date. nullopt for anything else.
    static std::optional<DateTime> ParseIso8601(std::string_view text, const Clock& clock);

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.m_ticks == b.m_ticks; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) {
        return a.m_ticks <=> b.m_ticks;
    }

private:
    std::chrono::year_month_day Civil() const;

    std::int64_t m_ticks = 0;
    DateKind m_kind = DateKind::Bare;
};

inline constexpr DateTime DateTime::Never{636'818'976'000'000'000};

} // namespace eng
