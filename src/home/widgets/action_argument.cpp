/*
 * Accepts decimal text only when std::from_chars consumes all of it: "-12" gives -12, while "",
 * "+5", "1.5" and numbers too large for int throw.
 */
#include "home/widgets/action_argument.hpp"

#include <charconv>

#include "platform/core/errors.hpp"

namespace sw {

int ActionInt(const std::string& argument) {
  int value = 0;
  const char* end = argument.data() + argument.size();
  auto [at, error] = std::from_chars(argument.data(), end, value);
  if (error != std::errc() || at != end)
    throw EngineError("an action expects a whole number, not \"" + argument + "\"");
  return value;
}

}  // namespace sw
