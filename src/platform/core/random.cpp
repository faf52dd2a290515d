// A PCG32 generator: small, fast, and the same on every machine.
#include "platform/core/random.hpp"

#include <cmath>

namespace sw {
namespace {
// All draws come from this one state, and the floats, ranges and circle points go through Next. A
// seed therefore repeats a run only if the same draws are made in the same order.
uint64_t gState = 0x853c49e6748fea9bULL;
constexpr uint64_t kIncrement = 0xda3e39cb94b95bdbULL;
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
}  // namespace

void Random::Seed(uint64_t seed) {
  gState = 0;
  Next();
  gState += seed;
  Next();
}

uint32_t Random::Next() {
  uint64_t old = gState;
  gState = old * kMultiplier + (kIncrement | 1);
  uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = static_cast<uint32_t>(old >> 59u);
  // The mask turns a shift of 32, undefined for a 32-bit value, into 0 when rot is 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int min, int max) {
  // Equal ends return without a draw, leaving the sequence where it was.
  if (min == max) return min;
  // Range(5, 2) has lo 3 and span 3, so it gives 3, 4 or 5. The 64-bit arithmetic keeps extreme
  // ends from overflowing.
  int64_t lo = min < max ? min : static_cast<int64_t>(max) + 1;
  int64_t span = min < max ? static_cast<int64_t>(max) - min : static_cast<int64_t>(min) - max;
  return static_cast<int>(lo + static_cast<int64_t>(Next() % static_cast<uint64_t>(span)));
}

float Random::Value() { return static_cast<float>(Next() >> 8) / 16777215.f; }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Vec2 Random::OnUnitCircle() { return Vec2::FromAngle(Range(0.f, 360.f)); }

// The square root spreads points evenly over the area; without it they would crowd the centre.
Vec2 Random::InsideUnitCircle() { return OnUnitCircle() * std::sqrt(Value()); }

}  // namespace sw
