// Small shared draws and queries: random numbers, the network, duel levels and the player and enemy layers.
#pragma once

#include <cstdint>

namespace sw {

// Static helpers used across the game.
struct CommonUtils {
  // A whole number in [0, max) or [min, max); a minimum above the maximum throws.
  static int Random(int maxValue) { return Random(0, maxValue); }
  static int Random(int minValue, int maxValue);
  // A real number in steps of 1/s, s = Pow(10, decimals - 1): 10 for 0 or 1 decimals, 100 for 2.
  static float Random(float minValue, float maxValue, int decimals);
  static bool IsNetworkAvailable();
  // `level` when it is a campaign level (1 to 52), otherwise the last one.
  static int ValidateLevelPvP(int level);
  // Masks of the layers named "player" and "enemy"; 0 when the layer has no name.
  static uint32_t GetPlayerLayer();
  static uint32_t GetEnemyLayer();
};

}  // namespace sw
