// Content names for the drawing enums: blend="additive", drawMode="sliced", maskInteraction="insideMask",
// hAlign="centre". Names match without regard to case.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/content/fields.hpp"
#include "platform/render/draw_commands.hpp"
#include "platform/render/text_layout.hpp"

namespace sw {

// How a sprite meets the sprite masks that reach it: not at all, showing only inside them, or only outside.
enum class MaskInteraction : uint8_t { None, InsideMask, OutsideMask };

namespace detail {
// The position of `text` among `names`; throws EngineError listing them when it is none of them.
int ParseChoice(std::string_view text, std::span<const char* const> names);

template <class E, size_t N>
const FieldType& ChoiceField(const char* const (&names)[N]) {
  static const char* const* list = names;
  static const FieldType t{
      .shape = FieldShape::Value,
      .kind = FieldKind::Text,
      .parse =
          [](std::string_view s, void* v, FieldContext&) {
            *static_cast<E*>(v) = static_cast<E>(ParseChoice(s, std::span<const char* const>(list, N)));
          },
      .format = [](const void* v) { return std::string(list[static_cast<size_t>(*static_cast<const E*>(v))]); },
      .copy = CopyPlain<E>};
  return t;
}
}  // namespace detail

// The names list each enum's values in order.
#define SW_CHOICE_FIELD(E, ...)                                  \
  template <>                                                    \
  struct FieldTraits<E> {                                        \
    static const FieldType& Type() {                             \
      static constexpr const char* const kNames[] = __VA_ARGS__; \
      return detail::ChoiceField<E>(kNames);                     \
    }                                                            \
  }
SW_CHOICE_FIELD(BlendMode, {"normal", "additive"});
SW_CHOICE_FIELD(ImageMode, {"simple", "sliced"});
SW_CHOICE_FIELD(MaskInteraction, {"none", "insideMask", "outsideMask"});
SW_CHOICE_FIELD(HAlign, {"left", "centre", "right"});
SW_CHOICE_FIELD(VAlign, {"top", "middle", "bottom"});
#undef SW_CHOICE_FIELD

}  // namespace sw
