// The plugin's own full-screen ad, by its ad unit (a setting of the build).
#pragma once

namespace UtilLib {

class AdmobFullHelper {
 public:
  static constexpr const char* FullClassName = "com.tovik.rumbo.AdmobFullHelper";
  static constexpr const char* kAdUnitId = "starwake-full-screen";

  static void init();
  static void showAdmobNow();
  static void showAdmobFull();
};

}  // namespace UtilLib
