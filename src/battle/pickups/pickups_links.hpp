// What the pickups need of the level runner, the VIP table and the arena, held as hooks that their owners
// connect, and the handler of the player's pickups. An empty hook means that service is not part of the battle
// yet: the pickup then does without it (no mini-level count, nothing doubled, no arena energy), never an invented
// result.
#pragma once

#include <functional>
#include <string>

namespace sw {

class Object;

// The hooks, and the handler that the player's ship calls for coins, gems, cards and arena energy.
struct PickupsLinks {
  // The mini level's collected-coin count, and the game seconds since the level started.
  static inline std::function<void()> onCollectStaticCoin;
  static inline std::function<float()> secondsInLevel;
  // The arena's energy counter; false outside an arena.
  static inline std::function<bool(int amount)> addArenaEnergy;
  // The current VIP row doubles gems or ship cards picked up.
  static inline std::function<bool()> vipDoubleGem, vipDoubleShipCard;

  // The label that floats up where a gem was picked up.
  static constexpr const char* kGemLabel = "Items/GemLabel";

  // The player's ship touched a coin, gem, card or energy item; true when it was one of them.
  static bool Pickup(const std::string& tag, Object& item);
};

}  // namespace sw
