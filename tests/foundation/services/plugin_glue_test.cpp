// The share button counts toward both sharing quests, notifications are scheduled once a run, and the toast
// wrappers reach the plugin with the strings they name.
#include "foundation/services/plugin/module_assit.hpp"
#include "foundation/services/plugin/notification_manager.hpp"
#include "foundation/services/plugin/toast_android.hpp"
#include "foundation/services/services_links.hpp"
#include "platform/services/services_fixture.hpp"

namespace sw {
namespace {

using test::ServicesTest;

// One press counts once toward each quest, and it does so even though no address is set and
// nothing can be shared.
TEST_F(ServicesTest, SharingCountsTowardBothQuestsThenSaysNoAddressIsSet) {
  std::vector<std::string> quests;
  // Takes the place of the quest code behind the link and records the key and the amount of each
  // call.
  ServicesLinks::dailyQuestSetConquest = [&](const std::string& key, int amount) {
    quests.push_back(key + " " + std::to_string(amount));
  };
  auto& plugin = DevicePlugin::Shared();
  plugin.SetSettings({});
  World::Get().Create("Buttons").Add<ModuleAssit>().ShareApp();
  EXPECT_EQ(quests, (std::vector<std::string>{"ShareFacebook1Times 1", "ShareFacebook5Times 1"}));
  // Only the newest toast is looked at, because the plugin is shared and may hold older ones.
  EXPECT_EQ(plugin.toasts().back(), "Sharing is not set up yet.");
}

TEST_F(ServicesTest, NotificationsAreScheduledOnceARun) {
  // The clock is fixed before the first manager starts, since the schedule is worked out from it.
  // At 09:30 the first notification falls on the same day at 20:00.
  clock.SetLocal(*Clock::Parse("2026-03-02 09:30:00"));
  World::Get().Create("First").Add<NotificationManager>();
  Frames(1);
  ASSERT_EQ(DevicePlugin::Shared().notifications().size(), 2u);
  // Two days later a second manager starts in the same run. If it scheduled again, the first
  // notification would no longer carry the date checked below.
  clock.SetLocal(*Clock::Parse("2026-03-04 09:30:00"));
  World::Get().Create("Second").Add<NotificationManager>();
  Frames(1);
  EXPECT_FALSE(NotificationManager::firstplay);
  EXPECT_EQ(DevicePlugin::Shared().notifications()[0].at, "2026-03-02 20:00:00");
}

TEST_F(ServicesTest, ToastWrappersShowTheStringsTheyName) {
  device.SetLanguage("vi");
  UtilLib::ToastAndroid::showNotEnoughGold();
  UtilLib::ToastAndroid::showToastByStringKey("plugin_missing_leaderboard", true);
  UtilLib::ToastAndroid::showSoundState(1);
  UtilLib::ToastAndroid::showToastNotify("getMissingFacebook", false);
  auto& shown = DevicePlugin::Shared().toasts();
  // The whole list is compared, so each wrapper must show exactly one toast, in the order of the
  // calls.
  EXPECT_EQ(shown, (std::vector<std::string>{"Bạn không đủ vàng.", "Bảng xếp hạng hiện không khả dụng.",
                                             "Đã bật âm thanh", "Trang cộng đồng hiện không khả dụng."}));
}

}  // namespace
}  // namespace sw
