// Play-script commands that open the plugin's screens and the rewarded video, as the game's buttons do:
//   plugin toast KEY | plugin redtoast KEY | plugin dialog | plugin help | plugin bossinfo | plugin moreapps
//   plugin share | plugin rate | plugin social | plugin video
#include <memory>

#include "foundation/services/plugin/app_rate.hpp"
#include "foundation/services/plugin/my_apps_dialog.hpp"
#include "foundation/services/plugin/toast_android.hpp"
#include "platform/services/rewarded_video.hpp"

namespace sw {
namespace {

using UtilLib::AppRate;
using UtilLib::ToastAndroid;

// Answers the script's dialog without a listener of its own.
struct ScriptListener : PluginConfirmationListener {
  void onConfirm() override { DebugLog("dialog confirmed"); }
  void onCancel() override { DebugLog("dialog cancelled"); }
};

const bool kPlugin = PlayCommands::Add("plugin", [](const std::vector<std::string>& args) -> std::string {
  if (args.empty()) return "plugin toast|redtoast KEY, dialog, help, bossinfo, moreapps, share, rate, social, video";
  const std::string& what = args[0];
  auto key = [&] { return args.size() > 1 ? args[1] : std::string(); };
  if (what == "toast") {
    ToastAndroid::showDefToast(ToastAndroid::getStringValue(key()), ToastAndroid::LENGTH_LONG);
  } else if (what == "redtoast") {
    ToastAndroid::showToastByStringKey(key(), true);
  } else if (what == "dialog") {
    ToastAndroid::showConfirmationDialog(std::make_shared<ScriptListener>());
  } else if (what == "help") {
    AppRate::showHelpActivity();
  } else if (what == "bossinfo") {
    AppRate::ShowBossEventInfo();
  } else if (what == "moreapps") {
    UtilLib::MyAppsDialog::showMoreApp();
  } else if (what == "share") {
    AppRate::shareApp();
  } else if (what == "rate") {
    AppRate::rateApp();
  } else if (what == "social") {
    AppRate::openFacebookPage();
  } else if (what == "video") {
    // One ad for the whole script, shown as soon as it has loaded.
    static std::unique_ptr<RewardedAd> ad;
    ad = std::make_unique<RewardedAd>("script");
    ad->onLoaded = [] { ad->Show(); };
    ad->Load();
  } else {
    return "unknown plugin command " + what;
  }
  return {};
});

}  // namespace
}  // namespace sw
