// The game's side of the plugin's callback interface for rewarded videos; every callback does nothing.
#pragma once

namespace UtilLib {

class AndroidPluginCallback {
 public:
  static constexpr const char* InterfaceName = "com.tovik.rumbo.PluginCallback";
  void onRewardedVideoAdClosed() {}
  void onRewarded() {}
  void onRewardedVideoAdFailedToLoad() {}
};

}  // namespace UtilLib
