// What the daily gift, the online reward and the quests need of the home screen's other features: opening a
// side panel, the red-dot badges, the lucky-box counters and the version check. Each owner sets its entries when
// it is created; while an entry is empty its call is skipped and a badge reads as hidden.
#pragma once

#include <functional>
#include <string>

namespace sw {

struct DailyLinks {
  // Opens a side panel by its command word ("dailybonus").
  static inline std::function<void(const std::string& word)> openSidePanel;
  // Shows or hides a badge by its name ("notify_Daily", "notify_OnlineReward", "notify_LuckyBox",
  // "notify_tab_Dailyquest", "notify_tab_Archievement", "notify_Archievement"); reads whether one is shown.
  static inline std::function<void(const std::string& badge, bool shown)> setBadge;
  static inline std::function<bool(const std::string& badge)> badgeShown;
  // The lucky boxes re-read their counters after a box is granted.
  static inline std::function<void()> resetCommonBox, resetEpicBox;
  // The version check of the first home visit of a run.
  static inline std::function<void()> showUpdateAppIfNeeded;

  template <class F, class... Args>
  static void Call(const F& link, Args&&... args) {
    if (link) link(std::forward<Args>(args)...);
  }
  static void SetBadge(const std::string& badge, bool shown) { Call(setBadge, badge, shown); }
  static bool BadgeShown(const std::string& badge) { return badgeShown && badgeShown(badge); }
};

}  // namespace sw
