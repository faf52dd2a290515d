// The plugin's toasts, dialogs and information screens.
#include "platform/services/plugin_screen.hpp"

#include <algorithm>

#include "platform/content/event.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/text.hpp"

namespace sw {

SW_COMPONENT(PluginScreen);
SW_ACTION(PluginScreen, Confirm);
SW_ACTION(PluginScreen, Cancel);
SW_ACTION(PluginScreen, Close);

void PluginScreen::Describe(Fields& f) {
  f("title", title, kOptional)("message", message, kOptional)("group", group, kOptional)("seconds", seconds);
}

void PluginScreen::Fill(const std::string& titleText, const std::string& messageText) {
  if (title) title->text = titleText;
  if (message) message->text = messageText;
}

void PluginScreen::OnEnable() { StartRoutine(Run()); }

void PluginScreen::Show(float shown) {
  if (!group) return;
  group->alpha = shown;
  // The panel grows into place as it fades in.
  float scale = kStartScale + (1 - kStartScale) * shown;
  group->transform().SetLocalScale({scale, scale});
}

Routine PluginScreen::Run() {
  // Real time throughout, so a screen shown over a paused battle still fades and times out.
  for (float t = 0; t < kFadeSeconds && !closing_; t += Time::unscaledDelta()) {
    Show(t / kFadeSeconds);
    co_await NextFrame();
  }
  Show(1);
  if (seconds <= 0) co_return;
  co_await RealSeconds(seconds);
  for (float t = kFadeSeconds; t > 0 && !closing_; t -= Time::unscaledDelta()) {
    if (group) group->alpha = t / kFadeSeconds;
    co_await NextFrame();
  }
  Close();
}

void PluginScreen::Confirm() {
  auto call = std::move(onConfirm);
  onCancel = nullptr;
  Close();
  if (call) call();
}

void PluginScreen::Cancel() {
  auto call = std::move(onCancel);
  onConfirm = nullptr;
  Close();
  if (call) call();
}

void PluginScreen::Close() {
  if (closing_) return;
  closing_ = true;
  // Closed without a choice, a dialog counts as cancelled.
  if (auto call = std::move(onCancel)) call();
  object().Destroy();
}

}  // namespace sw
