// The widgets' sprite and font sources.
#include "platform/ui/ui_assets.hpp"

namespace sw {

UiAssets& UiAssets::Get() {
  static UiAssets assets;
  return assets;
}

const FontFamily& UiAssets::Family(std::string_view name) const {
  if (name.empty()) return fonts;
  auto it = named.find(name);
  return it == named.end() ? fonts : it->second;
}

}  // namespace sw
