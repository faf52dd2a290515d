// The plugin's dialog of the maker's other games.
#pragma once

namespace UtilLib {

class MyAppsDialog {
 public:
  static constexpr const char* FullClassName = "com.tovik.rumbo.MyAppsDialog";
  static void showMoreApp();
};

}  // namespace UtilLib
