// What the daily gift, the online reward and the quests need of the home screen's other features: opening a
// side panel, the red-dot badges, the lucky-box counters and the version check. Each works while its feature is
// absent from the scene: a badge then reads as hidden and the rest is skipped.
#pragma once

#include <functional>
#include <string>

namespace sw {

struct DailyLinks {
  // The version check of the first home visit of a run; set by its owner, skipped while empty.
  static inline std::function<void()> showUpdateAppIfNeeded;

  template <class F, class... Args>
  static void Call(const F& link, Args&&... args) {
    if (link) link(std::forward<Args>(args)...);
  }
  // Opens a side panel by its command word ("dailybonus"); false while the navigation is absent.
  static bool OpenSidePanel(const std::string& word);
  // Shows or hides a badge by its field name on the badge holder ("notify_Daily"); reads whether one is shown.
  static void SetBadge(const std::string& badge, bool shown);
  static bool BadgeShown(const std::string& badge);
  // The lucky boxes re-read their counters after a box is granted.
  static void ResetCommonBox();
  static void ResetEpicBox();
};

}  // namespace sw
