// The wheel panel's hooks: on the reward display, the clip's last key releases the panel; on the panel, opening
// it brings a running turn to its end.
#pragma once

#include "platform/engine.hpp"

namespace sw {

class WheelRewardEvent : public Component {
 public:
  // Ends the spin on the wheel and releases its buttons.
  void EnableAllButtonLuckyWheel();

 protected:
  void OnEnable() override;
};

}  // namespace sw
