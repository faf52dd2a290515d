/*
 * Reads the run's difficulty and gives the float and int forms of ByDifficulty their text form.
 * Parse and Format are instantiated for each number type and reach the field system through the
 * static FieldType that TypeOf returns.
 */
#include "battle/recipes/by_difficulty.hpp"

#include <sstream>

#include "foundation/state/static_variable.hpp"

namespace sw {

int CurrentDifficulty() { return StaticVariable::Choose_difficultly; }

namespace {

template <class T>
void Parse(std::string_view text, void* value, FieldContext&) {
  auto& v = *static_cast<ByDifficulty<T>*>(value);
  std::istringstream in{std::string(text)};
  // Entries are written as they are read, so a throw on a later word leaves the earlier ones
  // already changed.
  for (T& entry : v.values) {
    std::string word;
    if (!(in >> word))
      throw EngineError("expected three values (normal hard crazy), got \"" + std::string(text) + "\"");
    if constexpr (std::is_integral_v<T>) {
      long long n;
      detail::ParseNumber(word, n);
      entry = static_cast<T>(n);
    } else {
      double d;
      detail::ParseNumber(word, d);
      entry = static_cast<T>(d);
    }
  }
  // A fourth word is an error too: "3 2 1.5 1" is refused rather than cut short.
  std::string rest;
  if (in >> rest) throw EngineError("expected three values (normal hard crazy), got \"" + std::string(text) + "\"");
}

template <class T>
std::string Format(const void* value) {
  const auto& v = *static_cast<const ByDifficulty<T>*>(value);
  std::string out;
  for (const T& entry : v.values) {
    // Single spaces between entries, which Parse splits on again.
    if (!out.empty()) out += ' ';
    out += std::is_integral_v<T> ? std::to_string(static_cast<long long>(entry)) : detail::FormatReal(entry);
  }
  return out;
}

template <class T>
const FieldType& TypeOf() {
  // Built on the first call and then shared, so the returned reference stays valid.
  static const FieldType t{.shape = FieldShape::Value,
                           .kind = FieldKind::Text,
                           .parse = &Parse<T>,
                           .format = &Format<T>,
                           .copy = detail::CopyPlain<ByDifficulty<T>>};
  return t;
}

}  // namespace

const FieldType& detail::ByDifficultyFloatType() { return TypeOf<float>(); }
const FieldType& detail::ByDifficultyIntType() { return TypeOf<int>(); }

}  // namespace sw
