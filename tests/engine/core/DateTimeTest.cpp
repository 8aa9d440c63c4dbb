/*
 * Tests the tick-based DateTime: building it from calendar fields, arithmetic, differences, and
 * its ISO 8601 text form. Ticks count from the start of year 1 and stay between 0 and MaxTicks. A
 * date also carries a kind, Bare or Local, which equality ignores, so the tests check it
 * separately. Writing and parsing take a clock for the zone offset, and a FakeClock supplies a
 * fixed one.
 */
#include "engine/core/DateTime.h"
#include "engine/core/FakeClock.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using eng::DateKind;
using eng::DateTime;
using eng::FakeClock;

namespace {

constexpr std::int64_t Tps = DateTime::TicksPerSecond;

// An impossible date fails the test but still returns a usable value, so the test carries on
// instead of dereferencing an empty optional.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, std::int64_t frac = 0,
            DateKind kind = DateKind::Bare) {
    auto date = DateTime::FromCivil(y, mo, d, h, mi, s, frac, kind);
    EXPECT_TRUE(date.has_value());
    return date.value_or(DateTime{});
}

} // namespace

TEST(DateTime, NeverIsTheFirstOf2019AndBare) {
    EXPECT_EQ(DateTime::Never, At(2019, 1, 1));
    EXPECT_EQ(DateTime::Never.Kind(), DateKind::Bare);
    EXPECT_EQ(DateTime{}.Ticks(), 0);
    // The last tick of year 9999 is the top of the range.
    EXPECT_EQ(At(9999, 12, 31, 23, 59, 59, Tps - 1).Ticks(), DateTime::MaxTicks);
}

TEST(DateTime, CalendarFields) {
    struct Case { int y, mo, d, h, mi, s; int dayOfYear; };
    // The dates sit around leap days: 29 February 2020 is day 31 + 29 = 60, and 1 March 2100 is
    // also day 31 + 28 + 1 = 60, since 2100 is not a leap year.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 1},         {2019, 1, 1, 0, 0, 0, 1},    {2019, 12, 31, 23, 59, 59, 365},
        {2020, 2, 29, 12, 30, 15, 60}, {2020, 12, 31, 6, 7, 8, 366}, {2100, 3, 1, 1, 2, 3, 60},
        {9999, 12, 31, 23, 59, 59, 365},
    };
    for (const Case& c : cases) {
        DateTime t = At(c.y, c.mo, c.d, c.h, c.mi, c.s, 4321);
        SCOPED_TRACE(t.Ticks());
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.FractionTicks(), 4321);
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear);
    }
}

// Each call has one field out of range and the rest valid. Years run from 1 to 9999, a second of
// 60 is refused, and the fraction must lie from 0 up to but not including one second's worth of
// ticks.
TEST(DateTime, FromCivilRejectsImpossibleFields) {
    EXPECT_FALSE(DateTime::FromCivil(2019, 2, 29));
    EXPECT_FALSE(DateTime::FromCivil(2019, 13, 1));
    EXPECT_FALSE(DateTime::FromCivil(2019, 0, 1));
    EXPECT_FALSE(DateTime::FromCivil(2019, 4, 31));
    EXPECT_FALSE(DateTime::FromCivil(2019, 1, 0));
    EXPECT_FALSE(DateTime::FromCivil(0, 1, 1));
    EXPECT_FALSE(DateTime::FromCivil(10000, 1, 1));
    EXPECT_FALSE(DateTime::FromCivil(2019, 1, 1, 24));
    EXPECT_FALSE(DateTime::FromCivil(2019, 1, 1, 0, 60));
    EXPECT_FALSE(DateTime::FromCivil(2019, 1, 1, 0, 0, 60));
    EXPECT_FALSE(DateTime::FromCivil(2019, 1, 1, 0, 0, 0, Tps));
    EXPECT_FALSE(DateTime::FromCivil(2019, 1, 1, 0, 0, 0, -1));
}

TEST(DateTime, ArithmeticKeepsKindAndClampsToRange) {
    DateTime local = At(2019, 12, 31, 22, 0, 0, 0, DateKind::Local);
    DateTime later = local.AddHours(4);
    EXPECT_EQ(later, At(2020, 1, 1, 2));
    // Needed on its own, as the equality above would pass with either kind.
    EXPECT_EQ(later.Kind(), DateKind::Local);
    EXPECT_EQ(later.Year(), 2020);
    EXPECT_EQ(later.DayOfYear(), 1);
    EXPECT_EQ(local.AddDays(3), At(2020, 1, 3, 22));
    // 2019 has 365 days, so this lands on the same day a year earlier.
    EXPECT_EQ(local.AddDays(-365), At(2018, 12, 31, 22));
    EXPECT_EQ(local.AddSeconds(0.1).Ticks() - local.Ticks(), Tps / 10);
    EXPECT_EQ(local.AddSeconds(-1.5).Ticks() - local.Ticks(), -Tps * 3 / 2);
    EXPECT_EQ(local.AddTicks(1).Ticks(), local.Ticks() + 1);

    // Results outside the range stop at its nearest end. NaN gives tick 0 and does not leave the
    // date unchanged.
    EXPECT_EQ(DateTime::Never.AddDays(-1e9).Ticks(), 0);
    EXPECT_EQ(DateTime::Never.AddDays(1e9).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime::Never.AddSeconds(NAN).Ticks(), 0);
    // A plain 64-bit addition would overflow here, so the limit has to be applied without first
    // forming the sum.
    EXPECT_EQ(DateTime::Never.AddTicks(INT64_MAX).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime::Never.AddTicks(INT64_MIN).Ticks(), 0);
    // The constructor clamps as well.
    EXPECT_EQ(DateTime(-5).Ticks(), 0);
}

TEST(DateTime, DifferencesInSecondsTruncateAndSaturate) {
    DateTime start = At(2024, 5, 1, 10);
    EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(start, start.AddSeconds(2.25)), 2.25);
    EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(start.AddSeconds(2.25), start), -2.25);
    // Four hours are 14400 s; one tick less is cut down to 14399, not rounded back up.
    EXPECT_EQ(DateTime::WholeSecondsBetween(start, start.AddHours(4).AddTicks(-1)), 14399);
    // Truncation goes toward zero, so -1.5 gives -1 and not -2.
    EXPECT_EQ(DateTime::WholeSecondsBetween(start, start.AddSeconds(-1.5)), -1);
    // Nearly ten thousand years are about 3.2e11 seconds, far beyond an int, so the result sticks
    // at the limit.
    EXPECT_EQ(DateTime::WholeSecondsBetween(DateTime{}, DateTime(DateTime::MaxTicks)), INT_MAX);
    EXPECT_EQ(DateTime::WholeSecondsBetween(DateTime(DateTime::MaxTicks), DateTime{}), INT_MIN);
    EXPECT_EQ(DateTime::SaturatingSecondsToInt(NAN), 0);
    EXPECT_EQ(DateTime::SaturatingSecondsToInt(INFINITY), INT_MAX);
    EXPECT_EQ(DateTime::SaturatingSecondsToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(DateTime::SaturatingSecondsToInt(-0.9), 0);
}

TEST(DateTime, ComparisonsIgnoreKindAndNeverHasAlwaysPassed) {
    DateTime bare = At(2024, 5, 1);
    DateTime local(bare.Ticks(), DateKind::Local);
    EXPECT_EQ(bare, local);
    EXPECT_LT(bare, local.AddTicks(1));
    // One tick after Never, the smallest step by which it can have passed.
    FakeClock clock(At(2019, 1, 1, 0, 0, 0, 1));
    EXPECT_LT(DateTime::Never, clock.Now());
}

TEST(DateTime, FormatsTheSaveFileForms) {
    struct Case { DateTime date; int offset; const char* text; };
    // The fraction keeps its leading zeros and drops trailing ones: 5'000'000 ticks print as .5
    // and 1'000 as .0001, while a zero fraction prints nothing, not even the dot. Local dates end
    // in the clock's offset, written +00:00 and not Z when it is zero.
    const Case cases[] = {
        {DateTime::Never, 0, "2019-01-01T00:00:00"},
        {DateTime::Never, 8 * 3600, "2019-01-01T00:00:00"},  // bare dates carry no zone
        {DateTime{}, 0, "0001-01-01T00:00:00"},
        {At(2024, 5, 1, 9, 8, 7, 5'000'000), 0, "2024-05-01T09:08:07.5"},
        {At(2024, 5, 1, 9, 8, 7, 1'234'567), 0, "2024-05-01T09:08:07.1234567"},
        {At(2024, 5, 1, 9, 8, 7, 1'000), 0, "2024-05-01T09:08:07.0001"},
        {At(2024, 5, 1, 9, 8, 7, 1), 0, "2024-05-01T09:08:07.0000001"},
        {At(2024, 5, 1, 9, 8, 7, 0, DateKind::Local), 8 * 3600, "2024-05-01T09:08:07+08:00"},
        {At(2024, 5, 1, 9, 8, 7, 250'000, DateKind::Local), -(3 * 3600 + 30 * 60), "2024-05-01T09:08:07.025-03:30"},
        {At(2024, 5, 1, 9, 8, 7, 0, DateKind::Local), 0, "2024-05-01T09:08:07+00:00"},
        {DateTime(DateTime::MaxTicks), 0, "9999-12-31T23:59:59.9999999"},
    };
    for (const Case& c : cases) {
        // Only the offset matters to the output; the clock's own time is not used by these cases.
        FakeClock clock(DateTime::Never, c.offset);
        EXPECT_EQ(c.date.ToIso8601(clock), c.text);
    }
}

TEST(DateTime, ParsesTheSaveFileFormsAndConvertsZonesToLocal) {
    FakeClock clock(DateTime::Never, 8 * 3600);
    struct Case { const char* text; DateTime expected; DateKind kind; };
    // Text with a zone is turned into local time at +08:00: 10:00+02:00 is 08:00 UTC and so 16:00
    // local. 20:00:00.25-05:00 is 01:00:00.25 UTC on the next day, giving 09:00:00.25 on 2 May.
    // Text without a zone keeps its fields and stays Bare.
    const Case cases[] = {
        {"2019-01-01T00:00:00", DateTime::Never, DateKind::Bare},
        {"0001-01-01T00:00:00", DateTime{}, DateKind::Bare},
        {"2024-05-01T09:08:07.5", At(2024, 5, 1, 9, 8, 7, 5'000'000), DateKind::Bare},
        {"2024-05-01T09:08:07.1234567", At(2024, 5, 1, 9, 8, 7, 1'234'567), DateKind::Bare},
        {"2024-05-01T09:08:07+08:00", At(2024, 5, 1, 9, 8, 7), DateKind::Local},
        {"2024-05-01T10:00:00+02:00", At(2024, 5, 1, 16), DateKind::Local},
        {"2024-05-01T10:00:00Z", At(2024, 5, 1, 18), DateKind::Local},
        {"2024-05-01T20:00:00.25-05:00", At(2024, 5, 2, 9, 0, 0, 2'500'000), DateKind::Local},
        {"2024-12-31T23:30:00+00:00", At(2025, 1, 1, 7, 30), DateKind::Local},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = DateTime::ParseIso8601(c.text, clock);
        // Stops the test here on failure, because the lines below dereference the result.
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->Ticks(), c.expected.Ticks());
        EXPECT_EQ(parsed->Kind(), c.kind);
    }
}

TEST(DateTime, RejectsOtherText) {
    FakeClock clock;
    // Near misses of the accepted form: missing parts, a field without its leading zero, a
    // fraction of no digits or more than seven, an offset lacking its colon or with 60 minutes, a
    // lowercase z, and stray characters at either end.
    const char* bad[] = {
        "", "2019-01-01", "2019-01-01 00:00:00", "2019-1-01T00:00:00", "2019-01-01T00:00",
        "2019-01-01T00:00:00.", "2019-01-01T00:00:00.12345678", "2019-01-01T00:00:00+0800",
        "2019-01-01T00:00:00+08", "2019-01-01T00:00:00z", "2019-01-01T00:00:00Z ", "2019-02-30T00:00:00",
        "2019-01-01T24:00:00", "2019-01-01T00:00:00+08:60", "x019-01-01T00:00:00", "2019-01-01T00:00:00.5+",
    };
    for (const char* text : bad) EXPECT_FALSE(DateTime::ParseIso8601(text, clock)) << text;
}

TEST(DateTime, LocalDatesRoundTripThroughText) {
    // A negative offset with a half hour exercises both the sign and the minutes.
    FakeClock clock(DateTime::Never, -(9 * 3600 + 30 * 60));
    // In UTC this moment is 09:29:58 on the next day, so reading it back has to cross midnight in
    // return. The fraction prints as .98765 and must regain its two dropped zeros.
    DateTime local = At(2031, 7, 9, 23, 59, 58, 9'876'500, DateKind::Local);
    auto back = DateTime::ParseIso8601(local.ToIso8601(clock), clock);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Ticks(), local.Ticks());
    EXPECT_EQ(back->Kind(), DateKind::Local);
}
