// Stacked background layers that shift with the device's tilt, the deeper layers further.
#pragma once

#include <array>

#include "platform/engine.hpp"

namespace sw {

// Eases its first three children toward positions set by the tilt each frame.
class AccelerationBackground : public Component {
 public:
  static constexpr int kLayers = 3;

  void Describe(Fields& f) override;

  std::array<Ref<RectTransform>, kLayers> tfBackgrounds;
  float speed = 0.1f;   // share of the remaining distance covered per frame
  Vec3 dir;             // the tilt direction of the frame
  float limitPos = 70;  // canvas pixels of layer spacing per unit of tilt
  Vec2 m_vector2;       // the target of the layer being moved

 protected:
  void OnWake() override;
  void OnFrame() override;
};

}  // namespace sw
