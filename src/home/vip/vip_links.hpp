// What the VIP gift needs of the daily gift beside it: the shared new-day test over a stored date text, and
// storing today's date under a key. The daily gift binds them when it is created; while they are empty the VIP
// gift is not offered.
#pragma once

#include <functional>
#include <string>

namespace KZV::App::VIP {

struct VipLinks {
  static inline std::function<bool(const std::string& key)> isNewDay;
  static inline std::function<void(const std::string& key)> storeToday;
};

}  // namespace KZV::App::VIP
