/*
 * Checks the device facts that the rest of the program reads: language, network, tilt, frame rate,
 * sleep and screen areas. Values start from the environment or from defaults, and the setters then
 * replace them.
 */
#include "platform/core/device.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace sw {
namespace {

// The language is the part before the first '_', '-', '.' or '@', in lower case, and it is not cut
// to two letters: "video" stays "video" and is not taken for "vi". "C", "POSIX" and an empty
// language part, as in "_VN", fall back to English.
TEST(DeviceTest, LanguageComesFromTheLocaleCode) {
  struct Case {
    const char* locale;
    const char* language;
  } cases[] = {{"vi_VN.UTF-8", "vi"}, {"vi", "vi"},    {"VI-vn", "vi"}, {"vi@latin", "vi"},
               {"en_US.UTF-8", "en"}, {"fr_FR", "fr"}, {"C", "en"},     {"C.UTF-8", "en"},
               {"POSIX", "en"},       {"", "en"},      {"_VN", "en"},   {"video", "video"}};
  for (const Case& c : cases) EXPECT_EQ(Device::LanguageOf(c.locale), c.language) << c.locale;
}

TEST(DeviceTest, TheLanguageOptionWinsOverTheEnvironment) {
  Device device;
  setenv("LANG", "vi_VN.UTF-8", 1);
  device.ChooseLanguage();
  EXPECT_TRUE(device.vietnamese());
  device.ChooseLanguage("en");
  EXPECT_EQ(device.language(), "en");
  EXPECT_FALSE(device.vietnamese());
  // With neither an option nor LANG the choice falls back to English; the option then works
  // without LANG.
  unsetenv("LANG");
  device.ChooseLanguage();
  EXPECT_EQ(device.language(), "en");
  device.ChooseLanguage("vi");
  EXPECT_TRUE(device.vietnamese());
}

TEST(DeviceTest, SetValuesReplaceTheDesktopDefaults) {
  Device device;
  // Compared with the interface check and not with true, because the machine that runs the test
  // may be offline.
  EXPECT_EQ(device.internetReachable(), Device::AnyNetworkInterfaceUp());
  device.SetInternetReachable(false);
  EXPECT_FALSE(device.internetReachable());
  device.SetInternetReachable(true);
  EXPECT_TRUE(device.internetReachable());

  EXPECT_EQ(device.tilt(), Vec3());
  EXPECT_EQ(device.targetFrameRate(), 60);
  EXPECT_TRUE(device.screenMaySleep());

  device.SetRenderSize({720, 1280});
  EXPECT_EQ(device.safeArea(), (Rect{0, 0, 720, 1280}));  // follows the render size until set
  // An area set by hand is kept as it is when the render size changes: it is not scaled to 1080 by
  // 1920.
  device.SetSafeArea(Rect{0, 40, 720, 1200});
  device.SetRenderSize({1080, 1920});
  EXPECT_EQ(device.safeArea(), (Rect{0, 40, 720, 1200}));
  // Clearing the area goes back to following the current render size, not the size at the time the
  // area was set.
  device.SetSafeArea(std::nullopt);
  EXPECT_EQ(device.safeArea(), (Rect{0, 0, 1080, 1920}));
}

}  // namespace
}  // namespace sw
