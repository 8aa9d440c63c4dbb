/*
 * Checks the system clock's zone conversions under a fixed time zone, the hand-moved FakeClock,
 * and the switch that selects the current clock. The zone fixture changes TZ for the whole process
 * and restores it afterwards, so the results do not depend on the machine's own zone. Moments in
 * UTC go in as ticks and come out as local dates.
 */
#include "engine/core/Clock.h"
#include "engine/core/FakeClock.h"
#include "engine/core/SystemClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using eng::Clock;
using eng::DateKind;
using eng::DateTime;

namespace {

// Dereferences without a check, so the fields must form a real date.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *DateTime::FromCivil(y, mo, d, h, mi, s);
}

// Central European rules written out, so no zone database is needed.
class SystemClockInZone : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) m_saved = tz;
        // In this notation CET-1 means one hour ahead of UTC. Summer time runs from the last
        // Sunday in March to the last Sunday in October, ending at 03:00.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // Makes the C library take up the changed TZ.
        tzset();
    }
    void TearDown() override {
        if (m_saved) setenv("TZ", m_saved->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    // Empty when TZ was not set, so that tear-down removes it.
    std::optional<std::string> m_saved;
    const eng::SystemClock& clock = eng::SystemClock::Instance();
};

} // namespace

TEST_F(SystemClockInZone, OffsetFollowsDaylightSaving) {
    EXPECT_EQ(clock.UtcOffsetSeconds(At(2024, 1, 15, 12)), 3600);
    EXPECT_EQ(clock.UtcOffsetSeconds(At(2024, 7, 15, 12)), 7200);
}

TEST_F(SystemClockInZone, UtcMomentsBecomeLocalWallTime) {
    DateTime local = clock.LocalFromUtc(At(2024, 7, 15, 10).AddTicks(123).Ticks());
    // 10:00 UTC plus two summer hours; the 123 ticks below one second must survive the conversion.
    EXPECT_EQ(local, At(2024, 7, 15, 12).AddTicks(123));
    EXPECT_EQ(local.Kind(), DateKind::Local);
    EXPECT_EQ(clock.LocalFromUtc(At(2024, 12, 31, 23, 30).Ticks()), At(2025, 1, 1, 0, 30));
    // One second before the Unix epoch, so the conversion has to cope with negative Unix time.
    EXPECT_EQ(clock.LocalFromUtc(At(1969, 12, 31, 23, 59, 59).Ticks()), At(1970, 1, 1, 0, 59, 59));
}

TEST_F(SystemClockInZone, LocalDatesCarryTheirSeasonsOffset) {
    DateTime summer(At(2024, 7, 15, 12).Ticks(), DateKind::Local);
    EXPECT_EQ(summer.ToIso8601(clock), "2024-07-15T12:00:00+02:00");
    // Read as UTC, 11:00 in January becomes 12:00 local with the winter offset.
    EXPECT_EQ(DateTime::ParseIso8601("2024-01-15T11:00:00Z", clock), At(2024, 1, 15, 12));
}

TEST_F(SystemClockInZone, NowIsLocalAndPresent) {
    DateTime now = clock.Now();
    EXPECT_EQ(now.Kind(), DateKind::Local);
    // The real time is not predictable, so only a lower bound is checked.
    EXPECT_GT(now, DateTime::Never);
}

TEST(FakeClock, StandsStillUntilMoved) {
    eng::FakeClock clock(At(2024, 5, 1), 3600);
    EXPECT_EQ(clock.Now().Kind(), DateKind::Local);
    EXPECT_EQ(clock.Now(), At(2024, 5, 1));
    clock.Advance(90.5);
    // 90.5 s is 1 min 30 s plus half a second.
    EXPECT_EQ(clock.Now(), At(2024, 5, 1, 0, 1, 30).AddSeconds(0.5));
    clock.SetNow(At(2030, 1, 1));
    EXPECT_EQ(clock.Now(), At(2030, 1, 1));
    EXPECT_EQ(clock.Now().Kind(), DateKind::Local);
    // The offset of 3600 given at construction still applies after SetNow, adding one hour.
    EXPECT_EQ(clock.LocalFromUtc(At(2030, 1, 1).Ticks()), At(2030, 1, 1, 1));
}

TEST(Clock, CurrentCanBeReplacedAndRestored) {
    EXPECT_EQ(&Clock::Current(), &eng::SystemClock::Instance());
    eng::FakeClock fake(At(2024, 5, 1));
    const Clock* previous = Clock::SetCurrent(&fake);
    EXPECT_EQ(previous, &eng::SystemClock::Instance());
    EXPECT_EQ(&Clock::Current(), &fake);
    EXPECT_EQ(Clock::Current().Now(), At(2024, 5, 1));
    // Passing null brings back the system clock. This must happen before `fake` goes out of scope,
    // because the current clock is held by address.
    EXPECT_EQ(Clock::SetCurrent(nullptr), &fake);
    EXPECT_EQ(&Clock::Current(), &eng::SystemClock::Instance());
}
