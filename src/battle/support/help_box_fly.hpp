// A collected help box flying to its HUD button, where it adds one charge.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// Spawned from the pool where a help box was collected: it grows, pauses, flies to the button and is gone.
class HelpBoxfly : public Component {
 public:
  void Describe(Fields& f) override;

  AnimationCurve curveFly;
  Ref<Sprite> m_sprite;
  float timefly = 0.8f;       // seconds of flight
  float timeScale = 0.3f;     // seconds of growth
  float timeDelayFly = 0.2f;  // seconds between growth and flight

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override { ResetState(); }

 private:
  void ResetState();
  void Arrive();
};

}  // namespace sw
