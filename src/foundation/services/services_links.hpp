// Calls from the plugin glue into features built beside it: the daily quests of the home screen. The owning
// feature sets its entry once when the game starts; an entry still empty is skipped.
#pragma once

#include <functional>
#include <string>

namespace sw {

struct ServicesLinks {
  // Adds to the progress of a daily quest by its key.
  static inline std::function<void(const std::string& questKey, int amount)> dailyQuestSetConquest;

  template <class F, class... Args>
  static void Call(const F& link, Args&&... args) {
    if (link) link(std::forward<Args>(args)...);
  }
};

}  // namespace sw
