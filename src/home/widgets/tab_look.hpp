// The caption colour of a tab: dark on its lit highlight, white on the plain plate, whichever code lit it.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// Follows the tab's highlight (child "On") after each frame and colours its caption (child "Caption").
class TabLook : public Component {
 public:
  void Describe(Fields& f) override;

  Ref<Object> highlight;
  Ref<Text> caption;
  Color selected = Color::Hex(0x06203a);
  Color plain = Color::White();

 protected:
  void OnLateFrame() override;
};

}  // namespace sw
