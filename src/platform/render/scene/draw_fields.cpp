/*
 * Finds a content name in an enum's list by linear search; the index it returns is what
 * ChoiceField casts to the enum value.
 */
#include "platform/render/scene/draw_fields.hpp"

#include "platform/core/errors.hpp"
#include "platform/render/scene/name_case.hpp"

namespace sw::detail {

int ParseChoice(std::string_view text, std::span<const char* const> names) {
  std::string choices;
  for (size_t i = 0; i < names.size(); ++i) {
    if (SameName(text, names[i])) return static_cast<int>(i);
    // Gathers the names passed over, such as "normal, additive", for the error below.
    choices += (i ? ", " : "") + std::string(names[i]);
  }
  throw EngineError("expected one of " + choices + ", found \"" + std::string(text) + "\"");
}

}  // namespace sw::detail
