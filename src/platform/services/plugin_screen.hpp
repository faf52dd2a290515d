// A screen that the device plugin draws over the game: a toast that fades out on its own, a confirmation
// dialog, or an information screen with a close button. Its template names the texts to fill.
#pragma once

#include <functional>
#include <string>

#include "platform/core/component.hpp"

namespace sw {

class CanvasGroup;
class Text;

class PluginScreen : public Component {
 public:
  // Seconds of fading in and out, real time.
  static constexpr float kFadeSeconds = 0.15f;
  // Of its panel's own size, as it begins to appear.
  static constexpr float kStartScale = 0.92f;

  Ref<Text> title, message;
  Ref<CanvasGroup> group;
  // Real seconds it stays before it fades out; 0 keeps it until a button closes it.
  float seconds = 0;
  std::function<void()> onConfirm, onCancel;

  void Describe(Fields& f) override;
  void Fill(const std::string& titleText, const std::string& messageText);

  // Button actions: each closes the screen, the first two after telling the listener.
  void Confirm();
  void Cancel();
  void Close();

 protected:
  void OnEnable() override;

 private:
  Routine Run();
  // Alpha and scale of the panel, 0 hidden to 1 shown.
  void Show(float shown);
  bool closing_ = false;
};

}  // namespace sw
