// Results of plugin calls, checked for their kind.
#include "foundation/services/plugin/plugin_bridge.hpp"

#include <fmt/format.h>

namespace UtilLib {
namespace {

// Checks plugin results for the typed calls of PluginBridge. Each of them runs
// DevicePlugin::CallStatic first and passes the result here with the class and method names, which
// serve only the error text. The value is returned when the variant holds exactly T; nothing is
// converted.
template <class T>
T Take(sw::PluginResult result, std::string_view cls, std::string_view method) {
  if (auto* value = std::get_if<T>(&result)) return *value;
  // The plugin method has already run by now, so its effects remain despite the exception.
  throw sw::EngineError(fmt::format("plugin call {}.{} returned no result of the kind expected", cls, method));
}

}  // namespace

std::string PluginBridge::CallString(std::string_view cls, std::string_view method, const sw::PluginArgs& args) {
  return Take<std::string>(sw::DevicePlugin::Shared().CallStatic(cls, method, args), cls, method);
}
int64_t PluginBridge::CallLong(std::string_view cls, std::string_view method, const sw::PluginArgs& args) {
  return Take<int64_t>(sw::DevicePlugin::Shared().CallStatic(cls, method, args), cls, method);
}
sw::PluginObject PluginBridge::CallObject(std::string_view cls, std::string_view method, const sw::PluginArgs& args) {
  return Take<sw::PluginObject>(sw::DevicePlugin::Shared().CallStatic(cls, method, args), cls, method);
}

}  // namespace UtilLib
