// Game time: logic runs at a fixed 60 Hz; frames go on at time scale 0, where scaled time stands still.
#pragma once

#include <cstdint>

namespace sw {

class Time {
 public:
  static constexpr float kFrameSeconds = 1.f / 60.f;

  // Seconds of this frame, scaled, and unscaled.
  static float delta();
  static float unscaledDelta();
  // Seconds since the start, scaled and unscaled. Unscaled time is real time in a live game and frames/60 in
  // a simulated run, so play scripts are repeatable.
  static double time();
  static double unscaledTime();
  static uint64_t frame();

  static float scale();
  static void SetScale(float scale);
  // The physics step in seconds (0.02 by default; slow motion takes it down with the time scale).
  static float physicsStep();
  static void SetPhysicsStep(float seconds);
  // How many physics steps one frame may run at most, so tiny steps cannot stall a frame.
  static constexpr int kMaxPhysicsStepsPerFrame = 8;
};

}  // namespace sw
