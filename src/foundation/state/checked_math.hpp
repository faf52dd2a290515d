// Whole-number arithmetic that cannot overflow: sums held to the 32-bit range, and divisions by zero that give 0.
#pragma once

#include <cstdint>
#include <limits>

namespace sw {

// `value` held to the range of a 32-bit integer.
constexpr int32_t ClampToInt32(int64_t value) {
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value < kMin ? kMin : value > kMax ? kMax : value);
}

// `total` + `delta`, held to the 32-bit range instead of wrapping.
constexpr int32_t AddClamped(int64_t total, int64_t delta) {
  // Both are clamped first, so the 64-bit sum itself cannot overflow.
  return ClampToInt32(int64_t{ClampToInt32(total)} + ClampToInt32(delta));
}

// `numerator` / `denominator`, truncated toward zero; 0 when the denominator is 0, and the largest value where
// the one quotient that overflows would be.
constexpr int64_t DivideOrZero(int64_t numerator, int64_t denominator) {
  if (denominator == 0) return 0;
  if (numerator == std::numeric_limits<int64_t>::min() && denominator == -1) return std::numeric_limits<int64_t>::max();
  return numerator / denominator;
}

}  // namespace sw
