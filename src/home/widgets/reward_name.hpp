// The names of the prizes that reward pop-ups show under their pictures, so that a prize is never an icon alone.
#pragma once

#include <string>
#include <string_view>

namespace sw {

struct RewardNames {
  // The name of a reward type ("gold", "gem", "shield", "commonbox", ...) in the current language; an unknown
  // type has no name.
  static std::string Of(std::string_view type);
};

}  // namespace sw
