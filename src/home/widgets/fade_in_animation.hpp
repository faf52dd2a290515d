// Fades a panel's texts and images in when it opens, and out before it closes.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine.hpp"

namespace KZV::Common::Utils {

// Collects the texts and images shown among its children when created; fades them in on every opening.
class FadeInAnimation : public sw::Component {
 public:
  // Seconds of real time.
  static constexpr float kFadeIn = 0.2f, kFadeOut = 0.1f;

  std::vector<sw::Ref<sw::Text>> AllTexts;
  std::vector<sw::Ref<sw::ui::Image>> AllImages;

  void Close();

 protected:
  void OnWake() override;
  void OnEnable() override;

 private:
  // From `from`, or from the current alpha, to `to`.
  void FadeAll(std::optional<float> from, float to, float seconds);
  sw::Routine HideAfter(float seconds);
};

}  // namespace KZV::Common::Utils
