// The plugin's toasts, string resources and confirmation dialog. Every toast call passes the application
// context, taken once from the current activity.
#pragma once

#include <memory>
#include <string>

#include "platform/services/device_plugin.hpp"

namespace UtilLib {

class ToastAndroid {
 public:
  static constexpr int LENGTH_SHORT = 0;
  static constexpr int LENGTH_LONG = 1;
  static constexpr const char* FullClassName = "com.tovik.rumbo.SToast";

  static void showDefToast(const std::string& text, int duration);
  static void showToast(const std::string& text, int duration);
  static void showRedToast(const std::string& text, int duration);
  // The localised text of a string resource.
  static std::string getStringValue(const std::string& key);
  static void showToastByStringKey(const std::string& key, bool isLong);
  static void showNotEnoughGold();
  // The string that a plugin method of that name returns.
  static std::string getString(const std::string& method);
  static void showToastNotify(const std::string& method, bool isRed);
  static void showSoundState(int state);
  static void showBackgroundMusicState(int state);
  static void MissingLeaderboard();
  static void MissingFacebook();
  static void getDevelopmentInfo();
  static void showConfirmationDialog(std::shared_ptr<sw::PluginConfirmationListener> listener);

 private:
  static ToastAndroid& Get();
  sw::PluginActivity activity;
  sw::PluginContext context;
  static inline std::unique_ptr<ToastAndroid> _singleton;
};

}  // namespace UtilLib
