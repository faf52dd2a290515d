// Counts the achievements during a battle.
#pragma once

#include "home/quests/conquest_counter.hpp"
#include "home/quests/conquest_keys.hpp"
#include "platform/core/ref.hpp"

namespace sw {

class AchievementInGame : public ConquestCounter<AchievementCollection, AchievementKey> {
 public:
  static inline Ref<AchievementInGame> instance;
  // Raises the counter to `value` when that is higher; ignored while no document is loaded.
  void SetConquestStage(std::string_view key, int value);

 protected:
  void OnWake() override;
  void OnDestroy() override;
};

}  // namespace sw
