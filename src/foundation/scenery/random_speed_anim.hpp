// An animation event that plays its animator at a random pace.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// Gives the object's animator a random speed between half and full when an animation event asks.
class RandomSpeedAnim : public Component {
 public:
  static constexpr float kMinSpeed = 0.5f, kMaxSpeed = 1;

  void RandomSpeed();

  Ref<Animator> m_anim;

 private:
  void OnWake() override { m_anim = Get<Animator>(); }
};

}  // namespace sw
