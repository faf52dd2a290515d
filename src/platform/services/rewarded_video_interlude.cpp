// The local rewarded ad's interlude.
#include "platform/services/rewarded_video_interlude.hpp"

#include <fmt/format.h>

#include <cmath>

#include "platform/content/event.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/time.hpp"
#include "platform/services/device_plugin.hpp"
#include "platform/ui/text.hpp"

namespace sw {

// Counts down in a routine started on enable, then marks the reward earned, shows the collect
// object and calls onEarned. Close may come before or after that point; it destroys the object and
// reports the end once.
SW_COMPONENT(RewardedVideoInterlude);
SW_ACTION(RewardedVideoInterlude, Close);

void RewardedVideoInterlude::Describe(Fields& f) {
  f("countdown", countdown)("caption", caption)("collect", collect)("waiting", waiting, kOptional)("seconds", seconds);
}

void RewardedVideoInterlude::OnEnable() {
  collect->SetActive(false);
  StartRoutine(Count());
}

Routine RewardedVideoInterlude::Count() {
  DevicePlugin& plugin = DevicePlugin::Shared();
  const std::string wait = plugin.String("ad_interlude_wait");
  for (float left = seconds; left > 0; left -= Time::unscaledDelta()) {
    // Rounded up, so 4.2 seconds left reads as 5, and the player sees no 0 while the loop still
    // runs.
    int whole = static_cast<int>(std::ceil(left));
    countdown->text = std::to_string(whole);
    caption->text = fmt::format(fmt::runtime(wait), whole);
    co_await NextFrame();
  }
  earned_ = true;
  countdown->text = "";
  caption->text = plugin.String("ad_interlude_earned");
  collect->SetActive(true);
  if (waiting) waiting->SetActive(false);
  if (auto earned = onEarned) earned();
}

void RewardedVideoInterlude::Close() {
  if (closed_) return;
  closed_ = true;
  object().Destroy();
  // Moved to a local first, so the handler does not run from a member of the object just
  // destroyed.
  if (auto closed = std::move(onClosed)) closed();
}

}  // namespace sw
