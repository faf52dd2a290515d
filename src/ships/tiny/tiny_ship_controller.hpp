// Keeps an escort at its place beside the main ship: every frame it closes a share of the distance to its
// target point, so it trails smoothly and stands still while time does.
#pragma once

#include "platform/core/component.hpp"

namespace sw {

// The escort's follower.
class TinyShipController : public Component {
 public:
  void Describe(Fields& f) override;
  Ref<Transform> target;
  float speed = 10;  // share of the distance closed per second

 protected:
  void OnFrame() override;
};

}  // namespace sw
