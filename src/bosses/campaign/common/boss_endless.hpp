// How the campaign bosses grow stronger in the endless mode.
#pragma once

namespace sw {

// The endless growth of a boss's health: the longer the segment has run, the more health a boss starts with.
struct BossEndless {
  static constexpr float kGrowth = 0.03f;  // of the base health, per second of level

  // Seconds since the level began; the whole game clock when no level tells its start.
  static float SecondsIntoLevel();
  // The factor 1 + 0.03 t on a boss's endless base health, t seconds into the level.
  static float Factor(float secondsIntoLevel) { return 1 + kGrowth * secondsIntoLevel; }
};

}  // namespace sw
