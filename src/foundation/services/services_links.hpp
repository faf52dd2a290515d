// Calls from the ads and plugin glue into features built beside them: analytics, the run state's ad flags and
// the daily quests. Each owning feature sets its entry once when the game starts; an entry still empty is
// skipped.
#pragma once

#include <functional>
#include <string>

namespace sw {

struct ServicesLinks {
  // Analytics: the counted events and an event without parameters.
  static inline std::function<void(int count)> eventPlaySession;
  static inline std::function<void(int count)> eventRewardedVideoTimes;
  static inline std::function<void(const std::string& eventName)> logEventNoParameter;
  // The run state's `Showing_RewardVideo` and `WatchDoneRewardVideo`.
  static inline std::function<void(bool)> setShowingRewardVideo;
  static inline std::function<void(bool)> setWatchDoneRewardVideo;
  // Adds to the progress of a daily quest by its key.
  static inline std::function<void(const std::string& questKey, int amount)> dailyQuestSetConquest;

  template <class F, class... Args>
  static void Call(const F& link, Args&&... args) {
    if (link) link(std::forward<Args>(args)...);
  }
};

}  // namespace sw
