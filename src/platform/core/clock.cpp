// Wall-clock time, zone offsets and the strict reading of date texts.
#include "platform/core/clock.hpp"

#include <fmt/format.h>

#include <cmath>
#include <ctime>

namespace sw {
namespace {
using namespace std::chrono;

// Steps such as a frame's 1/60 s cannot be held exactly, so a set clock within this much of the next whole
// second shows that second: sixty frames make one second, not 0.99999999 of one.
constexpr nanoseconds kWholeSecondSlack = microseconds(1);

// Reads a fixed-width field of decimal digits at `at`, or fails.
bool Digits(std::string_view text, size_t at, size_t width, int& out) {
  if (at + width > text.size()) return false;
  out = 0;
  for (size_t i = at; i < at + width; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return true;
}

// Reads "YYYY-MM-DD?HH:MM[:SS]" with `separator` between the date and the time of day.
std::optional<Clock::Local> ParseForm(std::string_view text, char separator, bool secondsOptional,
                                      std::string_view form, std::string* error) {
  auto fail = [&](std::string_view why) -> std::optional<Clock::Local> {
    if (error) *error = fmt::format("bad time \"{}\": {}", text, why);
    return std::nullopt;
  };
  constexpr size_t kWithMinutes = 16, kWithSeconds = 19;
  bool hasSeconds = text.size() == kWithSeconds;
  if (!(hasSeconds || (secondsOptional && text.size() == kWithMinutes))) return fail(fmt::format("expected {}", form));
  int y, mo, d, h, mi, s = 0;
  bool shaped = Digits(text, 0, 4, y) && text[4] == '-' && Digits(text, 5, 2, mo) && text[7] == '-' &&
                Digits(text, 8, 2, d) && text[10] == separator && Digits(text, 11, 2, h) && text[13] == ':' &&
                Digits(text, 14, 2, mi) && (!hasSeconds || (text[16] == ':' && Digits(text, 17, 2, s)));
  if (!shaped) return fail(fmt::format("expected {}", form));
  year_month_day date{year{y}, month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
  if (!date.ok()) return fail("no such day");
  if (h > 23 || mi > 59 || s > 59) return fail("no such time of day");
  return local_days(date) + hours(h) + minutes(mi) + seconds(s);
}
}  // namespace

Clock::Utc Clock::NowUtc() const {
  if (!set_) return floor<seconds>(system_clock::now());
  return set_->base + floor<seconds>(set_->advanced + kWholeSecondSlack);
}

void Clock::SetUtc(Utc moment) { set_ = SetTime{moment}; }

void Clock::Advance(double seconds) {
  if (set_ && std::isfinite(seconds) && seconds > 0) set_->advanced += round<nanoseconds>(duration<double>(seconds));
}

seconds Clock::utcOffset() const {
  if (offset_) return *offset_;
  std::time_t now = NowUtc().time_since_epoch().count();
  std::tm local{};
  if (!localtime_r(&now, &local)) return seconds(0);
  return seconds(local.tm_gmtoff);
}

std::string Clock::Format(Local t) {
  local_days date = floor<days>(t);
  year_month_day ymd(date);
  hh_mm_ss time(t - date);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), time.hours().count(),
                     time.minutes().count(), time.seconds().count());
}

std::optional<Clock::Local> Clock::Parse(std::string_view text, std::string* error) {
  return ParseForm(text, ' ', false, "YYYY-MM-DD HH:MM:SS", error);
}

std::optional<Clock::Local> Clock::ParseIso(std::string_view text, std::string* error) {
  return ParseForm(text, 'T', true, "YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS", error);
}

}  // namespace sw
