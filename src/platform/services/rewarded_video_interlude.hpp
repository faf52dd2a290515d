// The full-screen interlude that a rewarded ad shows on this machine: a countdown in real seconds, then the
// reward; its close button ends it at any time.
#pragma once

#include <functional>

#include "platform/core/component.hpp"

namespace sw {

class Text;

class RewardedVideoInterlude : public Component {
 public:
  Ref<Text> countdown, caption;
  // Shown once the reward is earned: the button that closes the interlude then; and hidden then, what only
  // counts down.
  Ref<Object> collect, waiting;
  float seconds = 5;

  std::function<void()> onEarned, onClosed;

  void Describe(Fields& f) override;
  bool earned() const { return earned_; }
  // Button action: ends the interlude, paying nothing unless the countdown ran out.
  void Close();

 protected:
  void OnEnable() override;

 private:
  Routine Count();
  bool earned_ = false;
  bool closed_ = false;
};

}  // namespace sw
