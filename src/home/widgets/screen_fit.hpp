// Fitting home-screen panels to the device: to its safe area, and to screens wider than the reference.
#pragma once

#include <vector>

#include "platform/engine.hpp"

namespace KZV::Common {

// Fits its panels to the device's safe area when asked.
class MySafeArea : public sw::Component {
 public:
  std::vector<sw::Ref<sw::RectTransform>> Panels;

  void SetSafeArea();
  static sw::Rect GetSafeArea();

  void Describe(sw::Fields& f) override;
};

}  // namespace KZV::Common

namespace sw {

// Stretches a widget's horizontal position and width by how much wider than the reference the screen is.
class ScaleWithScreenSize : public Component {
 public:
  bool Scale_Pos_Hozirontal = false;
  bool Scale_Pos_Verticle = false;  // has no effect; kept for scenes that set it
  bool Scale_size = false;
  // Width over height of the reference screen.
  float default_ratio = 0.5f;
  Vec2 rect_pos;
  float delta_ratio = 1;

  void Describe(Fields& f) override;

 protected:
  void OnStart() override;
};

}  // namespace sw
