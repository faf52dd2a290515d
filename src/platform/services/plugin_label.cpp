// Labels of the plugin's screens.
#include "platform/services/plugin_label.hpp"

#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/services/device_plugin.hpp"
#include "platform/ui/text.hpp"

namespace sw {

SW_COMPONENT(PluginLabel);

void PluginLabel::Describe(Fields& f) { f("key", key); }

// Looked up again at each enabling, so it follows a changed device language; a key found in no
// table leaves the label empty.
void PluginLabel::OnEnable() { Require<Text>().text = DevicePlugin::Shared().String(key); }

}  // namespace sw
