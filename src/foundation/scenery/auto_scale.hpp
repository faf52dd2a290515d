// A screen-space button row that fills the screen's width.
#pragma once

#include <vector>

#include "platform/engine.hpp"

namespace sw {

// Lays out a row of four buttons, each in a slot of its own: the first at a point of the screen, the next three
// centred across their slots, and every one a quarter of the screen wide.
class AutoScale : public Component {
 public:
  void Describe(Fields& f) override { f("mainButtons", mainButtons); }

  static constexpr float kButtonShare = 0.25f;
  // Canvas pixels from the screen's bottom-left corner.
  static constexpr Vec2 kFirstButtonAt{0, 100};

  std::vector<Ref<RectTransform>> mainButtons;  // at least four
  float screenWidth = 0;                        // canvas pixels

 private:
  void OnStart() override;
};

}  // namespace sw
