// Calls into the device plugin with the result the wrapper expects.
#pragma once

#include <string>
#include <string_view>

#include "platform/services/device_plugin.hpp"

namespace UtilLib {

// Forwards calls to the shared DevicePlugin, so the wrapper classes need not handle its variant
// result. The typed calls throw when the result is of another kind.
struct PluginBridge {
  static sw::PluginActivity activity() { return sw::DevicePlugin::Shared().currentActivity(); }
  static void Call(std::string_view cls, std::string_view method, const sw::PluginArgs& args = {}) {
    // The result is dropped unchecked, so a method that returns a value can also be called for its
    // effect.
    sw::DevicePlugin::Shared().CallStatic(cls, method, args);
  }
  static std::string CallString(std::string_view cls, std::string_view method, const sw::PluginArgs& args = {});
  static int64_t CallLong(std::string_view cls, std::string_view method, const sw::PluginArgs& args = {});
  static sw::PluginObject CallObject(std::string_view cls, std::string_view method, const sw::PluginArgs& args = {});
};

}  // namespace UtilLib
