/*
 * Lets the daily features reach the side panels, the badges and the lucky box through plain calls.
 * The target is looked up at every call, and without it the call does nothing or returns false.
 */
#include "home/quests/daily_links.hpp"

#include "home/lucky_box/lucky_box.hpp"
#include "home/navigation/click_events.hpp"
#include "home/widgets/notify.hpp"

namespace sw {

namespace {

// Null when there is no Notify or the name is not in the table; the reference pointed to may
// itself be empty, so callers check both.
Ref<Object>* Badge(const std::string& name) {
  Notify* notify = Notify::instance();
  if (!notify) return nullptr;
  static constexpr std::pair<std::string_view, Ref<Object> Notify::*> kBadges[] = {
      {"notify_Daily", &Notify::notify_Daily},
      {"notify_OnlineReward", &Notify::notify_OnlineReward},
      {"notify_LuckyBox", &Notify::notify_LuckyBox},
      {"notify_tab_Dailyquest", &Notify::notify_tab_Dailyquest},
      {"notify_tab_Archievement", &Notify::notify_tab_Archievement},
      {"notify_Archievement", &Notify::notify_Archievement}};
  for (const auto& [key, field] : kBadges)
    if (key == name) return &(notify->*field);
  return nullptr;
}

}  // namespace

bool DailyLinks::OpenSidePanel(const std::string& word) {
  ClickEvents* clicks = ClickEvents::_instance();
  if (clicks) clicks->BonusBarClickEvent(word);
  return clicks != nullptr;
}

void DailyLinks::SetBadge(const std::string& badge, bool shown) {
  if (Ref<Object>* dot = Badge(badge); dot && *dot) (*dot)->SetActive(shown);
}

bool DailyLinks::BadgeShown(const std::string& badge) {
  Ref<Object>* dot = Badge(badge);
  // Reads the dot's own flag, so a dot under a hidden parent still counts as shown.
  return dot && *dot && (*dot)->activeSelf();
}

void DailyLinks::ResetCommonBox() {
  if (LuckyBox::instance) LuckyBox::instance->ResetCommonbox();
}

void DailyLinks::ResetEpicBox() {
  if (LuckyBox::instance) LuckyBox::instance->ResetEpicBox();
}

}  // namespace sw
