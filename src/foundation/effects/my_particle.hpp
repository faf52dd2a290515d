// One pseudo-particle: a pooled object that flies straight along its up axis for its lifetime.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// Flies `speed` units a second along its own up direction from where it was spawned, and returns to the pool
// `lifeTime` seconds after each enable, whether or not the flight has ended.
class MyParticle : public Component {
 public:
  void Describe(Fields& f) override;

  float lifeTime = 1;        // seconds; taken from the particle system below it when there is one
  float speed = 1;           // world units a second
  AnimationCurve curveMove;  // the flight's ease; none flies at an even speed
  Vec2 targetPos;
  float baseDistance = 0;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  Routine Living();
};

}  // namespace sw
