// The three calls that always go to the built-in address: the version check, the server time and the
// daily-gift validation; each calls back once on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "online/rest_records.hpp"
#include "platform/core/ref.hpp"

namespace sw {

// The record on status 200, null otherwise.
void RequestAppVersion(std::function<void(const CheckAppVersion*)> callback, OwnerToken owner = {});
// On status 200: true and the server's seconds since 1970 UTC; otherwise false and 0.
void RequestServerTime(std::function<void(bool ok, double epochSeconds)> callback, OwnerToken owner = {});
// `seconds` is the device's UTC time in whole seconds since 1970. The record on status 200, null otherwise.
void RequestDailyGiftValidation(const std::string& playerId, int32_t seconds,
                                std::function<void(const ValidateDailyModel*)> callback, OwnerToken owner = {});

}  // namespace sw
