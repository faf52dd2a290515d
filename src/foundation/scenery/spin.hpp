// Steady spins, a step a frame, that stop while the game is paused.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// Turns its object in its own space by `deltaRotate` degrees a frame, times the time scale; in the plane only the
// turn about z shows.
class AutoRotate : public Component {
 public:
  void Describe(Fields& f) override { f("deltaRotate", deltaRotate); }
  Vec3 deltaRotate;  // degrees a frame

 private:
  void OnFrame() override;
};

// Turns its object about z by `delta_angle` degrees a frame, times the time scale.
class RotateAngle : public Component {
 public:
  void Describe(Fields& f) override { f("delta_angle", delta_angle); }
  float delta_angle = 0;  // degrees a frame

 private:
  void OnFrame() override;
};

}  // namespace sw
