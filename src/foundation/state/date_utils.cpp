/*
 * Supplies the current time in milliseconds, a same-day test and the server's time.
 * GetInternetTime sends the request, waits across frames for the reply, lets ReadReply turn it
 * into a result code and local time, logs a failure and then calls back. The service function must
 * be set beforehand for a request to go out; without it the caller gets ERROR.
 */
#include "foundation/state/date_utils.hpp"

#include <chrono>
#include <memory>
#include <optional>

#include "platform/app/engine.hpp"
#include "platform/content/documents.hpp"
#include "platform/content/fields.hpp"
#include "platform/core/errors.hpp"

namespace KZV::Common {
namespace {

constexpr long kStatusOk = 200;
// Seconds of the latest moment a reply may name; later ones are not a time the clock can hold.
constexpr double kLatestEpochSeconds = 253402300799.0;    // 9999-12-31 23:59:59 UTC
constexpr double kEarliestEpochSeconds = -62167219200.0;  // 0000-01-01 00:00:00 UTC

}  // namespace

void GetTimeOnlineModel::Describe(sw::Fields& f) { f("epoch_time", epoch_time)("human_date", human_date); }

int64_t DateUtils::CurrentTimeMillis() {
  using namespace std::chrono;
  sw::Clock& clock = sw::Engine::clock();
  // A set clock tells whole seconds; the real one the system's milliseconds.
  if (!clock.real()) return duration_cast<milliseconds>(clock.NowUtc().time_since_epoch()).count();
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool DateUtils::ValidatedDay(DateTime datetimeToCompare) {
  using namespace std::chrono;
  // Both times are cut down to midnight, so 23:59 and 00:01 two minutes later count as different
  // days.
  return floor<days>(sw::Engine::clock().NowLocal()) == floor<days>(datetimeToCompare);
}

CommonResultCode DateUtils::ReadReply(const ServiceReply& reply, DateTime& time, std::string& errorLine) {
  // Set first, so that every error return below leaves Jan1st1970 in place.
  time = Jan1st1970;
  if (reply.transportFailed) {
    errorLine = reply.error;
    return CommonResultCode::ERROR;
  }
  if (reply.status != kStatusOk) {
    errorLine = std::to_string(reply.status) + " : " + reply.body;
    return CommonResultCode::ERROR;
  }
  GetTimeOnlineModel model;
  try {
    sw::ReadJson(reply.body, model, "server time");
  } catch (const std::exception& e) {
    errorLine = std::string("server time reply: ") + e.what();
    return CommonResultCode::ERROR;
  }
  // epoch_time stays NaN when nothing was read into it, and the finite test catches that. The
  // range is checked before the cast because converting a double too large for int64_t is
  // undefined.
  if (!std::isfinite(model.epoch_time) || model.epoch_time < kEarliestEpochSeconds ||
      model.epoch_time > kLatestEpochSeconds) {
    errorLine = "server time reply holds no usable epoch_time";
    return CommonResultCode::ERROR;
  }
  // The cast drops fractions: 86400.9 becomes 86400, which is 1970-01-02 00:00:00 UTC before the
  // change to local time.
  auto utc = sw::Clock::Utc{std::chrono::seconds{static_cast<int64_t>(model.epoch_time)}};
  time = sw::Engine::clock().ToLocal(utc);
  return CommonResultCode::OK;
}

sw::Routine DateUtils::GetInternetTime(Callback callback) {
  // The routine and the reply handler share ownership, so a reply that comes after the routine is
  // gone still has somewhere to be written. One that comes at once, before the wait begins, is
  // found there too.
  auto reply = std::make_shared<std::optional<ServiceReply>>();
  if (serviceGet) {
    serviceGet(kTimePath, [reply](const ServiceReply& r) { *reply = r; });
  } else {
    // A made-up transport failure sends this case down the same path as a real one, so the
    // callback still runs.
    ServiceReply none;
    none.transportFailed = true;
    none.error = "no player service in this build";
    *reply = none;
  }
  auto arrived = [reply] { return reply->has_value(); };
  co_await sw::Until(arrived);
  DateTime time;
  std::string errorLine;
  CommonResultCode code = ReadReply(**reply, time, errorLine);
  if (code == CommonResultCode::ERROR) sw::DebugLog(errorLine);
  // The callback must not be empty, as calling an empty std::function throws.
  callback(code, time);
}

}  // namespace KZV::Common
