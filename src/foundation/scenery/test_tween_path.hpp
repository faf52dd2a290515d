// Checks for designers: a path to ride along and a particle collision to report.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// Sends its object round its path in 10 s on a curve, facing along it, for ever.
class testTweenPath : public Component {
 public:
  static constexpr float kLapSeconds = 10;
  static constexpr int kResolution = 10;

  Ref<PathComponent> _path;

 private:
  void OnStart() override;
};

// Writes a debug line for every particle collision.
class testParticleCollision : public Component {
 private:
  void OnParticleCollision(Object&) override;
};

}  // namespace sw
