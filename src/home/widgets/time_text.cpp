/*
 * Splits a count of seconds into padded hours, minutes and seconds; 3725 gives "01:02:05".
 */
#include "home/widgets/time_text.hpp"

#include <fmt/format.h>

namespace sw {

std::string FormatHms(int64_t seconds) {
  constexpr int64_t kMinute = 60, kHour = 3600;
  if (seconds < 0) seconds = 0;
  return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

}  // namespace sw
