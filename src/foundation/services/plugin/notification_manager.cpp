// Local notifications and the share buttons.
#include "foundation/services/plugin/notification_manager.hpp"

#include "foundation/services/plugin/app_rate.hpp"
#include "foundation/services/plugin/module_assit.hpp"
#include "foundation/services/services_links.hpp"

namespace sw {

// Two components turn scene events into AppRate calls: one schedules notifications at its start,
// the other answers the share, social-page and rating actions.
SW_COMPONENT(NotificationManager);
SW_COMPONENT(ModuleAssit);
SW_ACTION(ModuleAssit, ShareApp);
SW_ACTION(ModuleAssit, OpenFanpage);
SW_ACTION(ModuleAssit, RateApp);

void NotificationManager::OnStart() {
  // The flag is static, so the first instance to start clears it for the others. It is cleared
  // after the call, so an exception leaves it set for a later start.
  if (!firstplay) return;
  UtilLib::AppRate::ScheduleNotification();
  firstplay = false;
}

// This path ignores `firstplay`.
void NotificationManager::setNotificationIOS() { UtilLib::AppRate::ScheduleNotification(); }

void ModuleAssit::ShareApp() {
  // Both quests count the press itself, before sharing and whatever its outcome.
  ServicesLinks::Call(ServicesLinks::dailyQuestSetConquest, kShareQuest1, 1);
  ServicesLinks::Call(ServicesLinks::dailyQuestSetConquest, kShareQuest5, 1);
  UtilLib::AppRate::shareApp();
}

void ModuleAssit::OpenFanpage() { UtilLib::AppRate::openFacebookPage(); }
void ModuleAssit::RateApp() { UtilLib::AppRate::rateApp(); }

}  // namespace sw
