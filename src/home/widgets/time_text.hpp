// The home screen's one form for a time span on a countdown: hours, minutes and seconds, two digits each.
#pragma once

#include <cstdint>
#include <string>

namespace sw {

// "hh:mm:ss" for a number of seconds (119 gives "00:01:59"). Hours past 99 keep all their digits; a
// negative span shows as "00:00:00".
std::string FormatHms(int64_t seconds);

}  // namespace sw
