// A screen-space button row that fills the screen's width.
#pragma once

#include <vector>

#include "platform/engine.hpp"

namespace sw {

// Places the first button of its row at (0, 100) and the next three at x 0, and makes every button a quarter of
// the screen wide.
class AutoScale : public Component {
 public:
  void Describe(Fields& f) override { f("mainButtons", mainButtons); }

  static constexpr float kButtonShare = 0.25f;
  static constexpr Vec2 kFirstButtonAt{0, 100};

  std::vector<Ref<RectTransform>> mainButtons;  // at least four
  float screenWidth = 0;                        // pixels

 private:
  void OnStart() override;
};

}  // namespace sw
