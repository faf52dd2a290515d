// The device's own services, reached the way the maker's plugin offers them: static methods of plugin classes,
// found by full class name and method name and called with the current activity or the application context
// first. On this machine the plugin draws its toasts, dialogs and information screens in the game, reads its
// string resources from the game's text folder, records the notifications it schedules, and opens the
// addresses of its settings (or says in a toast that none is set).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/ref.hpp"

namespace sw {

class Object;

// Handles standing for the platform's activity and its application context; a call must pass the one its
// method asks for.
struct PluginActivity {
  bool operator==(const PluginActivity&) const = default;
};
struct PluginContext {
  bool operator==(const PluginContext&) const = default;
};
// An object that a plugin method returned, to call methods on.
struct PluginObject {
  int id = 0;
  bool operator==(const PluginObject&) const = default;
};

// The plugin's listener of its confirmation dialog.
class PluginConfirmationListener {
 public:
  virtual ~PluginConfirmationListener() = default;
  virtual void onConfirm() = 0;
  virtual void onCancel() = 0;
};

using PluginArg = std::variant<PluginActivity, PluginContext, std::string, int64_t, bool,
                               std::shared_ptr<PluginConfirmationListener>, PluginObject>;
using PluginArgs = std::vector<PluginArg>;
using PluginResult = std::variant<std::monostate, std::string, int64_t, PluginObject>;

// Addresses that the share, rate, store and social-page methods open; empty ones are not set. `store` may hold
// "{0}" for the package name; `socialApp` is the social page's link for its phone app.
struct PluginSettings {
  std::string share, rate, store, socialApp, socialWeb;
};

// A local notification that the plugin scheduled, at a local time "YYYY-MM-DD HH:MM:SS".
struct PluginNotification {
  std::string title, body, at;
};

// Which toast look a call asks for.
enum class ToastStyle { Default, Plain, Red };

// The plugin: one bridge for every call, and what the local plugin shows and records. Main thread only.
class DevicePlugin {
 public:
  // Toast durations by the duration argument: 0 short, 1 long; seconds.
  static constexpr float kShortToastSeconds = 2.f;
  static constexpr float kLongToastSeconds = 3.5f;
  // Templates of the screens the plugin draws.
  static constexpr const char* kToastTemplate = "Services/Toast";
  static constexpr const char* kDialogTemplate = "Services/Dialog";
  static constexpr const char* kHelpTemplate = "Services/HelpScreen";
  static constexpr const char* kBossInfoTemplate = "Services/BossInfo";

  static DevicePlugin& Shared();
  DevicePlugin();
  ~DevicePlugin();

  // The platform's current activity, and the application context that it gives.
  PluginActivity currentActivity() const { return {}; }
  PluginContext applicationContext(PluginActivity) const { return {}; }

  // Calls a static method of a plugin class. A class or method that the plugin lacks, or arguments that do not
  // match the method, throw EngineError naming the call.
  PluginResult CallStatic(std::string_view className, std::string_view method, const PluginArgs& args);
  // Calls a method on an object that an earlier call returned.
  PluginResult Call(PluginObject object, std::string_view method, const PluginArgs& args);

  // The string resources that the plugin itself shows.
  static std::vector<std::string> OwnKeys();
  // The string resource in the device language, else in English; empty when neither has it.
  std::string String(std::string_view key);
  // Every string resource of a language ("en", "vi") by key, as the text folder holds them. Throws EngineError
  // naming the file when it does not read, or holds a key twice.
  static std::map<std::string, std::string> ReadStrings(const std::string& language);

  void SetSettings(PluginSettings settings) { settings_ = std::move(settings), settingsRead_ = true; }
  const PluginSettings& settings();
  // Opens an address for the player; returns whether it opened. The default asks the desktop, and only in a
  // run with a window.
  void SetOpener(std::function<bool(const std::string& address)> opener) { opener_ = std::move(opener); }

  const std::vector<PluginNotification>& notifications() const { return notifications_; }
  // Every toast text shown, oldest first, and every address opened.
  const std::vector<std::string>& toasts() const { return toasts_; }
  const std::vector<std::string>& opened() const { return opened_; }

  void ShowToast(const std::string& text, int duration, ToastStyle style);
  // An information screen from a template: its title and body texts by string key.
  void ShowScreen(const char* templateName, std::string_view titleKey, std::string_view bodyKey);

 private:
  using Method = std::function<PluginResult(DevicePlugin&, const PluginArgs&)>;
  void Define(std::string name, Method method);
  void DefineAll();
  void Open(std::string_view address, std::string_view missingKey);
  void ScheduleNotifications();
  void ShowDialog(std::shared_ptr<PluginConfirmationListener> listener);

  std::map<std::string, Method, std::less<>> methods_;
  std::map<std::string, std::map<std::string, std::string>, std::less<>> strings_;
  PluginSettings settings_;
  bool settingsRead_ = false;
  std::function<bool(const std::string&)> opener_;
  std::vector<PluginNotification> notifications_;
  std::vector<std::string> toasts_, opened_;
  std::map<int, std::string> objects_;  // ids of returned objects, by what they are
  Ref<Object> toast_;                   // the toast on screen; a new one replaces it
  int nextObject_ = 1;
};

}  // namespace sw
