// What the quest page and the achievements page share: moving a row to the top or the bottom of its list,
// naming the rows by position, and the page badges.
#pragma once

#include <string>

namespace sw {

class Transform;

struct QuestRows {
  static constexpr const char* kBadgeQuests = "notify_tab_Dailyquest";
  static constexpr const char* kBadgeAchievements = "notify_tab_Archievement";
  static constexpr const char* kBadgePage = "notify_Archievement";

  // Moves `row` to the first (or last) place among its siblings, then names every row "Panel (n)", 1-based.
  static void MoveFirst(Transform& row);
  static void MoveLast(Transform& row);
  static void RenameRows(Transform& list);
  // Sets this page's tab badge, then shows the page badge when either tab badge is shown.
  static void CheckBadges(const std::string& tabBadge, bool anyClaimable);
  // Shows the page badge when either tab badge is shown, hides it otherwise.
  static void RefreshPageBadge();
};

}  // namespace sw
