// Values that differ by the battle's difficulty: one entry each for normal, hard and crazy.
#pragma once

#include <array>

#include "platform/engine.hpp"

namespace sw {

// The battle's difficulty as the run state holds it: 0 normal, 1 hard, 2 crazy.
int CurrentDifficulty();

// A tuning value by difficulty, written in content as three numbers ("3 2 1.5").
//
//   ByDifficulty<float> rest{3.f, 2.f, 1.5f};
//   co_await Seconds(rest.Current());
template <class T>
struct ByDifficulty {
  std::array<T, 3> values{};

  constexpr ByDifficulty() = default;
  constexpr ByDifficulty(T normal, T hard, T crazy) : values{normal, hard, crazy} {}

  // The entry of this difficulty; a value outside 0 to 2 reads as normal.
  constexpr const T& At(int difficulty) const { return values[InRange(difficulty) ? difficulty : 0]; }
  const T& Current() const { return At(CurrentDifficulty()); }
  // Copies the current entry into `into`; a difficulty outside 0 to 2 leaves it as it was.
  bool CopyCurrent(T& into) const {
    int d = CurrentDifficulty();
    if (!InRange(d)) return false;
    into = values[d];
    return true;
  }
  static constexpr bool InRange(int difficulty) { return difficulty >= 0 && difficulty <= 2; }
};

namespace detail {
const FieldType& ByDifficultyFloatType();
const FieldType& ByDifficultyIntType();
}  // namespace detail

template <>
struct FieldTraits<ByDifficulty<float>> {
  static const FieldType& Type() { return detail::ByDifficultyFloatType(); }
};
template <>
struct FieldTraits<ByDifficulty<int>> {
  static const FieldType& Type() { return detail::ByDifficultyIntType(); }
};

}  // namespace sw
