// The more-apps dialog and the full-screen ad through the plugin.
#include "foundation/services/plugin/admob_full_helper.hpp"
#include "foundation/services/plugin/my_apps_dialog.hpp"
#include "foundation/services/plugin/plugin_bridge.hpp"

namespace UtilLib {

using B = PluginBridge;

void MyAppsDialog::showMoreApp() { B::Call(FullClassName, "showMyAppsDialog", {B::activity()}); }

// The object returned by init receives both later calls, and the ad unit id is set before load is
// called.
void AdmobFullHelper::init() {
  sw::PluginObject ad = B::CallObject(FullClassName, "init", {B::activity()});
  auto& plugin = sw::DevicePlugin::Shared();
  plugin.Call(ad, "setAdUnitId", {std::string(kAdUnitId)});
  plugin.Call(ad, "load", {});
}

void AdmobFullHelper::showAdmobNow() {
  B::Call(FullClassName, "showAdmobFull", {B::activity(), std::string(kAdUnitId)});
}

// No ad object is kept on the C++ side, so this asks the plugin for its instance on each call,
// while showAdmobNow passes the activity and ad unit id itself.
void AdmobFullHelper::showAdmobFull() {
  sw::PluginObject ad = B::CallObject(FullClassName, "getInstance");
  sw::DevicePlugin::Shared().Call(ad, "show", {});
}

}  // namespace UtilLib
