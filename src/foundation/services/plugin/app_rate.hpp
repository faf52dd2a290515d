// Rating, sharing, the social page, notifications, the help and boss-event screens and device facts, through
// the plugin.
#pragma once

#include <cstdint>
#include <string>

namespace UtilLib {

class AppRate {
 public:
  static constexpr const char* FullClassName = "com.tovik.rumbo.AppRate";

  static void rateApp();
  static void shareApp();
  // The social page: its app link and web address are settings of the build.
  static void openFacebookPage();
  static void ScheduleNotification();
  static void showHelpActivity();
  static void ShowBossEventInfo();
  static std::string GetOSVersion();
  static std::string GetDefaultLangCode();
  static std::string GetDefaultDisplayCountry();
  static std::string GetDeviceInfo();
  // Bytes.
  static int64_t GetDeviceRamInfo();
  static void openAppstore(const std::string& packageName);
  static void loadAppStat();
  static void Log(const std::string& tag, const std::string& message);
  // The rating prompt and the update prompt do nothing on the game's side.
  static void showAppRate() {}
  static void updateAppIfNeeded(const std::string& /*latestVersion*/) {}
};

}  // namespace UtilLib
