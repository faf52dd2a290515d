// The plugin's app services.
#include "foundation/services/plugin/app_rate.hpp"

#include "foundation/services/plugin/plugin_bridge.hpp"

namespace UtilLib {

using B = PluginBridge;

// Wraps static methods of one plugin class as C++ calls through PluginBridge. Where the activity
// is passed it comes first and is fetched anew for that call. Methods without a result drop
// whatever the plugin returns, while the getters throw EngineError when the result is of another
// kind.
void AppRate::rateApp() { B::Call(FullClassName, "rateApp", {B::activity()}); }
void AppRate::shareApp() { B::Call(FullClassName, "shareApp", {B::activity()}); }
void AppRate::openFacebookPage() {
  const auto& settings = sw::DevicePlugin::Shared().settings();
  // The plugin receives the app link before the web address; both are strings in the settings, so
  // a swap would go unnoticed.
  B::Call(FullClassName, "openFacebookPage", {B::activity(), settings.socialApp, settings.socialWeb});
}
void AppRate::ScheduleNotification() { B::Call(FullClassName, "scheduleNotification", {B::activity()}); }
void AppRate::showHelpActivity() { B::Call(FullClassName, "showHelpActivity", {B::activity()}); }
// The plugin's method is named showBossEvent, without the wrapper's last word.
void AppRate::ShowBossEventInfo() { B::Call(FullClassName, "showBossEvent", {B::activity()}); }
std::string AppRate::GetOSVersion() { return B::CallString(FullClassName, "getOSVersion"); }
std::string AppRate::GetDefaultLangCode() { return B::CallString(FullClassName, "getDefaultLangCode"); }
std::string AppRate::GetDefaultDisplayCountry() { return B::CallString(FullClassName, "getDefaultDisplayCountry"); }
std::string AppRate::GetDeviceInfo() { return B::CallString(FullClassName, "getDeviceInfo"); }
int64_t AppRate::GetDeviceRamInfo() { return B::CallLong(FullClassName, "getDeviceRamInfo", {B::activity()}); }
// The plugin knows this as openApp.
void AppRate::openAppstore(const std::string& packageName) {
  B::Call(FullClassName, "openApp", {B::activity(), packageName});
}
void AppRate::loadAppStat() { B::Call(FullClassName, "loadAppStat", {B::activity()}); }
void AppRate::Log(const std::string& tag, const std::string& message) { B::Call(FullClassName, "log", {tag, message}); }

}  // namespace UtilLib
