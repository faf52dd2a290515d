// The gold that a campaign boss's breakable part drops when it is lost.
#pragma once

#include "platform/engine.hpp"

namespace sw {

class GeneralData;

// The part-loss gold table of the campaign bosses: two or three coin runs by difficulty.
struct BossPartGold {
  // The runs of `difficulty` at `at` through the data hub; none for a difficulty outside 0 to 2.
  static void Pay(GeneralData& hub, Vec2 at, int difficulty);
};

}  // namespace sw
