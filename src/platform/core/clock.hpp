// The game's wall clock and the one text form of its local times.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace sw {

// Tells the time, real or set (by a play script or a test) and then moved on by hand, in an injected time zone
// offset that defaults to the machine's. Local times are written and read in one invariant form, "2026-03-02
// 09:30:00", that reads back to the same second for the years 0000 to 9999. Main thread only.
class Clock {
 public:
  using Utc = std::chrono::sys_seconds;
  using Local = std::chrono::local_seconds;

  Utc NowUtc() const;
  Local NowLocal() const { return ToLocal(NowUtc()); }

  // Stops the clock at a moment; from then on it moves only by Advance.
  void SetUtc(Utc moment);
  void SetLocal(Local moment) { SetUtc(ToUtc(moment)); }
  // Moves a set clock on; fractions of a second add up. The real clock ignores it.
  void Advance(double seconds);
  void UseRealTime() { set_.reset(); }
  bool real() const { return !set_; }

  // How far local time is ahead of UTC: the one given, or else the machine's at the clock's present moment.
  std::chrono::seconds utcOffset() const;
  void SetUtcOffset(std::optional<std::chrono::seconds> offset) { offset_ = offset; }

  Local ToLocal(Utc t) const { return Local{(t + utcOffset()).time_since_epoch()}; }
  Utc ToUtc(Local t) const { return Utc{t.time_since_epoch() - utcOffset()}; }

  // "YYYY-MM-DD HH:MM:SS".
  static std::string Format(Local t);
  // Reads exactly the form Format writes. On bad text gives nothing, and says why in `error` when given.
  static std::optional<Local> Parse(std::string_view text, std::string* error = nullptr);
  // Reads "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS", as play scripts write it.
  static std::optional<Local> ParseIso(std::string_view text, std::string* error = nullptr);

 private:
  // A set clock: the moment it was set to, and how far it was moved on since.
  struct SetTime {
    Utc base;
    std::chrono::nanoseconds advanced{0};
  };
  std::optional<SetTime> set_;
  std::optional<std::chrono::seconds> offset_;
};

}  // namespace sw
