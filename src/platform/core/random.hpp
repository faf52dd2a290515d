// Seeded random draws: one seed and one input give one run.
#pragma once

#include <cstdint>

#include "platform/core/math.hpp"

namespace sw {

class Random {
 public:
  static void Seed(uint64_t seed);
  // A whole number from min up to but excluding max; equal ends give that end; min > max draws from max+1..min.
  static int Range(int min, int max);
  // A real number between both ends, both included; min > max is allowed.
  static float Range(float min, float max);
  // 0 to 1, both included.
  static float Value();
  static bool Chance(float probability) { return Value() < probability; }
  static Vec2 InsideUnitCircle();
  static Vec2 OnUnitCircle();
  static uint32_t Next();
};

}  // namespace sw
