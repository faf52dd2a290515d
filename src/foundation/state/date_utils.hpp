// The game's clock values: epoch milliseconds, the server's current time (so daily rewards do not depend on the
// device clock), and a same-day test.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "platform/core/clock.hpp"
#include "platform/core/routine.hpp"

namespace sw {
class Fields;
}

namespace KZV::Common {

// How a server call such as the time fetch ended.
enum class CommonResultCode : int { ERROR = 0, OK = 1 };

// The time service's reply; `human_date` is not used.
struct GetTimeOnlineModel {
  double epoch_time = std::numeric_limits<double>::quiet_NaN();  // seconds since 1970 UTC; NaN until read
  std::string human_date;
  void Describe(sw::Fields& f);
};

// What a GET to the player service came back with: a transport failure with its text, or a status and body.
struct ServiceReply {
  bool transportFailed = false;
  long status = 0;
  std::string body;
  std::string error;
};

// The game's clock values and the server-time fetch. Date-times are local times of the injected clock, to the
// second.
class DateUtils {
 public:
  using DateTime = sw::Clock::Local;
  using Callback = std::function<void(CommonResultCode, DateTime)>;
  // Sends a GET for a path below the service address, with the access token appended; calls `done` once, on
  // the main thread. The online layer provides it; the address and token are its settings.
  using ServiceGet = std::function<void(std::string_view path, std::function<void(const ServiceReply&)> done)>;

  static inline const DateTime Jan1st1970{};
  // The last server time a caller stored; Jan1st1970 means none has been received.
  static inline DateTime currentTimeOnline = Jan1st1970;
  static inline ServiceGet serviceGet;
  static constexpr const char* kTimePath = "/kzv_game/index.php/TopPlayer/GetTimeOnline/";

  // Whole milliseconds since 1970 UTC, whatever the time zone.
  static int64_t CurrentTimeMillis();
  // A routine for the caller to run; it ends by calling `callback` exactly once: OK with the server's time in
  // local time, or ERROR with Jan1st1970.
  static sw::Routine GetInternetTime(Callback callback);
  // Whether the device's local date is the date of `datetimeToCompare`.
  static bool ValidatedDay(DateTime datetimeToCompare);

  // The callback's arguments for one reply, with the line for the error log when it failed.
  static CommonResultCode ReadReply(const ServiceReply& reply, DateTime& time, std::string& errorLine);
};

}  // namespace KZV::Common
