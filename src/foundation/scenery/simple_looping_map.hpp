// A level map that appears after a delay and scrolls down in an endless loop.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// Shows its first child after `delayTime` seconds, scrolls it down to y 0, then loops it from 0 down to
// -distanceLoop for as long as the scene lasts.
class SimpleLoopingMap : public Component {
 public:
  void Describe(Fields& f) override { f("delayTime", delayTime)("distanceLoop", distanceLoop); }

  static constexpr float kSpeed = 0.6f;  // world units a second

  Ref<Transform> tfMap;
  float delayTime = 0;      // seconds
  float distanceLoop = 10;  // world units

 private:
  void OnWake() override;
  void OnStart() override { StartRoutine(Scroll()); }
  Routine Scroll();
};

}  // namespace sw
