// What the game may ask about the device it runs on, with every answer settable for tests and scripts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.hpp"

namespace sw {

// Holds the device facts: language, internet reachability, tilt, safe area, render size, target frame rate
// and whether the screen may sleep. On the desktop, tilt is zero and the safe area is the whole render size
// unless set. Main thread only.
class Device {
 public:
  // The language code of a locale text such as "vi_VN.UTF-8", lower case; "en" for an empty, "C" or "POSIX"
  // locale.
  static std::string LanguageOf(std::string_view locale);
  // Whether a network interface other than loopback is up and running. Asks the system; sends nothing.
  static bool AnyNetworkInterfaceUp();

  // The language of the `--language` option when it is given, otherwise of LANG.
  void ChooseLanguage(std::string_view option = {});
  void SetLanguage(std::string_view locale) { language_ = LanguageOf(locale); }
  const std::string& language() const { return language_; }
  bool vietnamese() const { return language_ == "vi"; }

  // Reachable while a network interface is up, unless a value was set.
  bool internetReachable() const;
  void SetInternetReachable(std::optional<bool> reachable) { reachable_ = reachable; }

  // The accelerometer, in units of gravity.
  Vec3 tilt() const { return tilt_; }
  void SetTilt(Vec3 tilt) { tilt_ = tilt; }

  // In pixels, lower-left origin, as the render size.
  Rect safeArea() const;
  void SetSafeArea(std::optional<Rect> area) { safeArea_ = area; }
  // The drawable size in pixels; the window sets it.
  Vec2 renderSize() const { return renderSize_; }
  void SetRenderSize(Vec2 pixels) { renderSize_ = pixels; }

  // Frames a second the display should aim for.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
  // False keeps the screen awake while the game runs.
  bool screenMaySleep() const { return screenMaySleep_; }
  void SetScreenMaySleep(bool maySleep) { screenMaySleep_ = maySleep; }

 private:
  static constexpr int kDefaultFrameRate = 60;

  std::string language_ = "en";
  std::optional<bool> reachable_;
  Vec3 tilt_;
  std::optional<Rect> safeArea_;
  Vec2 renderSize_;
  int targetFrameRate_ = kDefaultFrameRate;
  bool screenMaySleep_ = true;
};

}  // namespace sw
