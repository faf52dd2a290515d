// Sits on the wheel's panel: opening the panel brings a turn that is still running to its end.
#pragma once

#include "platform/engine.hpp"

namespace sw {

class WheelPanelHook : public Component {
 protected:
  void OnEnable() override;
};

}  // namespace sw
