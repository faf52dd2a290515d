// What the pickups need of the level runner, the end of the battle and the VIP table, held as hooks that their
// owners connect. An empty hook means that service is not part of the battle yet: the pickup then does without
// it (no run counter, no mini-level count), never an invented result.
#pragma once

#include <functional>
#include <string>

namespace sw {

class Object;

// The hooks, and the handler that the player's ship calls for coins, gems, cards and arena energy.
struct PickupsLinks {
  // The mini level's collected-coin count.
  static inline std::function<void()> onCollectStaticCoin;
  // The end of battle's run counters; gems go to the wallet at once there.
  static inline std::function<void(int amount)> addCoin, addGem, addScore;
  // The arena's energy counter; false outside an arena.
  static inline std::function<bool(int amount)> addArenaEnergy;
  // The current VIP row doubles gems or ship cards picked up.
  static inline std::function<bool()> vipDoubleGem, vipDoubleShipCard;
  // Shows the picked-up gem amount where the gem was.
  static inline std::function<void(Object& gem, int amount)> showGemLabel;
  // Game seconds since the level started.
  static inline std::function<float()> secondsInLevel;

  // The player's ship touched a coin, gem, card or energy item; true when it was one of them.
  static bool Pickup(const std::string& tag, Object& item);
};

}  // namespace sw
