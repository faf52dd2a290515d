// Counts the daily quests during a battle, for every one of the 23, picked today or not.
#pragma once

#include "home/quests/conquest_counter.hpp"
#include "home/quests/conquest_keys.hpp"
#include "platform/core/ref.hpp"

namespace sw {

class DailyQuestInGame : public ConquestCounter<DailyQuestCollection, DailyQuestKey> {
 public:
  static inline Ref<DailyQuestInGame> instance;

 protected:
  void OnWake() override;
  void OnDestroy() override;
};

}  // namespace sw
