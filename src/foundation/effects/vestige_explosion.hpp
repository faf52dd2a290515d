// The trace an explosion leaves behind: it drifts down the screen and goes back to the pool.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// Drifts to the bottom of the play area at a steady speed, like the ground scrolling past, then despawns itself.
class VestigeExplosion : public Component {
 public:
  static constexpr float kEndY = -6.5f;  // world units, below the screen
  static constexpr float kSpeed = 0.6f;  // world units a second

  Ref<Transform> m_transform;

 private:
  void OnWake() override { m_transform = transform(); }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sw
