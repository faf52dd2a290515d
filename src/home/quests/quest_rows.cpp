/*
 * Reorders quest rows and keeps two badge levels in step, the page badge being derived from the
 * two tab badges.
 */
#include "home/quests/quest_rows.hpp"

#include "home/quests/daily_links.hpp"

namespace sw {

void QuestRows::MoveFirst(Transform& row) {
  row.SetSiblingIndex(0);
  if (row.parent()) RenameRows(*row.parent());
}

void QuestRows::MoveLast(Transform& row) {
  if (!row.parent()) return;
  // The last index is one below the child count, so the parent is needed first.
  row.SetSiblingIndex(row.parent()->childCount() - 1);
  RenameRows(*row.parent());
}

void QuestRows::RenameRows(Transform& list) {
  for (int i = 0; i < list.childCount(); ++i) list.child(i).object().SetName("Panel (" + std::to_string(i + 1) + ")");
}

void QuestRows::CheckBadges(const std::string& tabBadge, bool anyClaimable) {
  DailyLinks::SetBadge(tabBadge, false);
  if (anyClaimable) DailyLinks::SetBadge(tabBadge, true);
  // Must follow the tab badge, since the page badge is computed from what is shown.
  RefreshPageBadge();
}

void QuestRows::RefreshPageBadge() {
  bool shown = DailyLinks::BadgeShown(kBadgeQuests) || DailyLinks::BadgeShown(kBadgeAchievements);
  DailyLinks::SetBadge(kBadgePage, shown);
}

}  // namespace sw
