// Toasts and strings through the plugin.
#include "foundation/services/plugin/toast_android.hpp"

#include "foundation/services/plugin/plugin_bridge.hpp"

namespace UtilLib {

// Creates the singleton on first use and returns the same object afterwards, so the activity and
// context captured then serve later calls too. The activity is fetched first because the context
// is obtained from it.
ToastAndroid& ToastAndroid::Get() {
  if (!_singleton) {
    _singleton = std::make_unique<ToastAndroid>();
    auto& plugin = sw::DevicePlugin::Shared();
    _singleton->activity = plugin.currentActivity();
    _singleton->context = plugin.applicationContext(_singleton->activity);
  }
  return *_singleton;
}

void ToastAndroid::showDefToast(const std::string& text, int duration) {
  PluginBridge::Call(FullClassName, "showDefToast", {Get().context, text, int64_t{duration}});
}
void ToastAndroid::showToast(const std::string& text, int duration) {
  PluginBridge::Call(FullClassName, "showToast", {Get().context, text, int64_t{duration}});
}
void ToastAndroid::showRedToast(const std::string& text, int duration) {
  PluginBridge::Call(FullClassName, "showRedToast", {Get().context, text, int64_t{duration}});
}

std::string ToastAndroid::getStringValue(const std::string& key) {
  return PluginBridge::CallString(FullClassName, "getStringByResKey", {Get().context, key});
}

// Two plugin calls: the key is resolved to text, then that text is shown as a red toast. A true
// isLong passes 1, a false one 0.
void ToastAndroid::showToastByStringKey(const std::string& key, bool isLong) {
  showRedToast(getStringValue(key), isLong ? LENGTH_LONG : LENGTH_SHORT);
}

void ToastAndroid::showNotEnoughGold() { showRedToast(getString("getNotEnoughGold"), LENGTH_SHORT); }

// The method name is looked up on the plugin class, so it must match a method there that takes
// just a context and returns a string. It is not a resource key; those go through getStringValue.
std::string ToastAndroid::getString(const std::string& method) {
  return PluginBridge::CallString(FullClassName, method, {Get().context});
}

void ToastAndroid::showToastNotify(const std::string& method, bool isRed) {
  if (isRed)
    showRedToast(getString(method), LENGTH_SHORT);
  else
    showDefToast(getString(method), LENGTH_SHORT);
}

// The state number goes to the plugin unchanged, and the plugin returns the text for it; no range
// is checked here.
void ToastAndroid::showSoundState(int state) {
  showDefToast(PluginBridge::CallString(FullClassName, "getSoundState", {Get().context, int64_t{state}}), LENGTH_SHORT);
}
void ToastAndroid::showBackgroundMusicState(int state) {
  showDefToast(PluginBridge::CallString(FullClassName, "getBackgroundMusicState", {Get().context, int64_t{state}}),
               LENGTH_SHORT);
}
void ToastAndroid::MissingLeaderboard() { showDefToast(getString("getMissingLeaderBroad"), LENGTH_SHORT); }
void ToastAndroid::MissingFacebook() { showDefToast(getString("getMissingFacebook"), LENGTH_SHORT); }
// Returns nothing despite its name: it shows the plugin's text as a long red toast.
void ToastAndroid::getDevelopmentInfo() { showRedToast(getString("getDevelopmentInfo"), LENGTH_LONG); }

// Passes the activity, not the context the toasts use, because an Android dialog needs an
// activity's window. The caller's share of the listener is moved into the argument list.
void ToastAndroid::showConfirmationDialog(std::shared_ptr<sw::PluginConfirmationListener> listener) {
  PluginBridge::Call(FullClassName, "showConfirmationDialog", {Get().activity, std::move(listener)});
}

}  // namespace UtilLib
