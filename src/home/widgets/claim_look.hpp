// The look of a claim button while its reward is not yet earned: a quiet slate plate under a pale caption, in
// place of the gold plate and its dark caption, whichever code made it usable or not.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// Follows its button's state after each frame: the plate's sprite and the caption's colour.
class ClaimLook : public Component {
 public:
  void Describe(Fields& f) override;

  Ref<Button> button;
  Ref<ui::Image> plate;
  Ref<Text> caption;
  SpriteName ready, waiting;
  Color readyCaption = Color::Hex(0x3a1a00);
  Color waitingCaption = Color::Hex(0x9fb2d6);

 protected:
  void OnLateFrame() override;
};

}  // namespace sw
