/*
 * Checks that a clock turns local times into text and back, reads times written in scripts, and
 * keeps time either from the system or from a value set by hand. The text tests use static
 * functions, so no clock is needed there; the helper below builds the expected times from calendar
 * fields. The last two tests drive one clock object through its setters and read it back in UTC
 * and in local time, which differ by the clock's UTC offset. The zone test changes the process's
 * TZ before it builds its clock.
 */
#include "platform/core/clock.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <random>

namespace sw {
namespace {
using namespace std::chrono;

// Builds a local time straight from calendar fields with no zone involved, so expected values
// don't depend on the machine. Omitted time parts mean midnight.
Clock::Local At(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
  return local_days(year{y} / mo / d) + hours(h) + minutes(mi) + seconds(s);
}

TEST(ClockTest, LocalTimesFormatInOneFormAndReadBackExactly) {
  struct Case {
    Clock::Local time;
    const char* text;
  } cases[] = {
      {At(2026, 3, 2, 9, 30), "2026-03-02 09:30:00"},
      {At(1970, 1, 1), "1970-01-01 00:00:00"},
      {At(1969, 12, 31, 23, 59, 59), "1969-12-31 23:59:59"},
      {At(2024, 2, 29, 12, 0, 1), "2024-02-29 12:00:01"},
      {At(0, 1, 1), "0000-01-01 00:00:00"},
      {At(9999, 12, 31, 23, 59, 59), "9999-12-31 23:59:59"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Clock::Format(c.time), c.text);
    EXPECT_EQ(Clock::Parse(c.text), c.time) << c.text;
  }
  // The fixed seed repeats the same draws on each run, so a failure can be reproduced.
  std::mt19937_64 random(7);
  // Both ends can be drawn, and they are the first and last seconds whose year fits in four
  // digits. Times before 1970 have negative counts, so the lower end is below zero.
  std::uniform_int_distribution<long long> anySecond(At(0, 1, 1).time_since_epoch().count(),
                                                     At(9999, 12, 31, 23, 59, 59).time_since_epoch().count());
  for (int i = 0; i < 20000; ++i) {
    Clock::Local t{seconds(anySecond(random))};
    ASSERT_EQ(Clock::Parse(Clock::Format(t)), t) << Clock::Format(t);
  }
}

TEST(ClockTest, BadTimeTextsFailWithAReason) {
  // Wrong lengths, separators, signs in place of digits, and fields out of range. Some entries
  // have the right 19 characters and fail on content: "99999-03-02 09:30:0" has a digit too many
  // in the year and one too few in the seconds. 2026 is not a leap year, so its February 29 fails
  // too.
  const char* bad[] = {"",
                       "2026-03-02",
                       "2026-03-02 09:30",
                       "2026-3-02 09:30:00",
                       "2026-03-02T09:30:00",
                       "2026-03-02 09:30:00 ",
                       " 2026-03-02 09:30:00",
                       "2026/03/02 09:30:00",
                       "2026-03-02 09:30:0x",
                       "+026-03-02 09:30:00",
                       "2026-03-02 09:-3:00",
                       "2026-02-29 00:00:00",
                       "2026-13-01 00:00:00",
                       "2026-00-10 00:00:00",
                       "2026-04-31 00:00:00",
                       "2026-03-02 24:00:00",
                       "2026-03-02 23:60:00",
                       "2026-03-02 23:59:60",
                       "99999-03-02 09:30:0"};
  for (const char* text : bad) {
    std::string why;
    EXPECT_FALSE(Clock::Parse(text, &why)) << text;
    EXPECT_NE(why.find("bad time"), std::string::npos) << text << ": " << why;
  }
  // The escape \000 takes three octal digits, so the literal is 16 characters, a NUL and a '0'; a
  // length of 19 also takes in the closing NUL. The view is as long as a valid time, so the
  // embedded NULs must be refused as characters and not taken as the end of the text. The reason
  // argument may be left out.
  EXPECT_FALSE(Clock::Parse(std::string_view("2026-03-02 09:30\0000", 19)));
}

TEST(ClockTest, ScriptTimesReadWithOrWithoutSeconds) {
  EXPECT_EQ(Clock::ParseIso("2026-03-02T09:30"), At(2026, 3, 2, 9, 30));
  EXPECT_EQ(Clock::ParseIso("2026-03-02T09:30:45"), At(2026, 3, 2, 9, 30, 45));
  for (const char* text : {"2026-03-02 09:30", "2026-03-02T9:30", "2026-03-02T09:30:", "2026-02-30T09:30", "T"}) {
    std::string why;
    EXPECT_FALSE(Clock::ParseIso(text, &why)) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
}

TEST(ClockTest, ASetClockStandsStillUntilAdvancedAndKeepsItsZone) {
  Clock clock;
  // Set before the local time, because a later change of offset keeps the UTC instant and moves
  // the local reading, as the switch to +7 below shows. Here 22:00 at -5 is 03:00 UTC.
  clock.SetUtcOffset(hours(-5));
  clock.SetLocal(*Clock::ParseIso("2026-03-01T22:00"));
  EXPECT_FALSE(clock.real());
  EXPECT_EQ(clock.NowUtc(), sys_days(2026y / 3 / 2) + hours(3));  // the day after, in UTC
  EXPECT_EQ(Clock::Format(clock.NowLocal()), "2026-03-01 22:00:00");
  // 120 steps of 1/60 make 2 seconds. Each step is under a second, so a clock that dropped the
  // fraction would still read 22:00:00.
  for (int frame = 0; frame < 120; ++frame) clock.Advance(1.0 / 60);  // fractions add up to whole seconds
  EXPECT_EQ(Clock::Format(clock.NowLocal()), "2026-03-01 22:00:02");
  // Neither a negative step nor NaN moves the clock. A NaN let into a running sum would stay
  // there, since adding to it gives NaN again.
  clock.Advance(-100);
  clock.Advance(std::nan(""));
  EXPECT_EQ(Clock::Format(clock.NowLocal()), "2026-03-01 22:00:02");
  // The instant stays 03:00:02 UTC, which at +7 reads 10:00:02.
  clock.SetUtcOffset(hours(7));
  EXPECT_EQ(Clock::Format(clock.NowLocal()), "2026-03-02 10:00:02");
  EXPECT_EQ(clock.ToUtc(clock.NowLocal()), clock.NowUtc());
}

TEST(ClockTest, TheRealClockFollowsTheSystemInTheMachineZone) {
  // POSIX counts TZ offsets westward, so a minus sign means east of UTC. tzset makes the C library
  // take up the new value.
  setenv("TZ", "XYZ-3", 1);  // three hours ahead of UTC
  tzset();
  Clock clock;
  EXPECT_TRUE(clock.real());
  EXPECT_EQ(clock.utcOffset(), hours(3));
  // Cut to whole seconds to compare with the clock. The two seconds allowed below cover the cut
  // and the time that passes between the readings.
  auto system = floor<seconds>(system_clock::now());
  EXPECT_LE(abs(clock.NowUtc() - system), seconds(2));
  EXPECT_LE(abs(clock.NowLocal().time_since_epoch() - (system.time_since_epoch() + hours(3))), seconds(2));
  // A fixed time is set first so that UseRealTime has something to undo.
  clock.SetUtc(sys_days(2026y / 3 / 2));
  clock.UseRealTime();
  EXPECT_LE(abs(clock.NowUtc() - system), seconds(2));
}

}  // namespace
}  // namespace sw
