// What a campaign boss's death tells the battle.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// The end of a boss fight: a kill and the boss's score, then the endless segment's credit, or the level's
// victory with the boss put away.
struct BossDefeat {
  static void Credit(Object& boss, int score);
};

}  // namespace sw
