// Shakes the battle camera and shows the toxic fog over the screen.
#pragma once

#include "platform/engine.hpp"

namespace sw {

class ParticleSystem;

// Shakes the camera's local position about its resting point when something big happens, putting it back
// exactly at the end; a shake never stacks on a running one. Also keeps the toxic fog up for 3 s after the last
// toxic hit.
class CameraShake : public Component {
 public:
  void Describe(Fields& f) override;

  // The camera of the current battle: the first one made while none lives.
  static Ref<CameraShake> instance;

  static constexpr float fadingTimePoisioned = 0.5f;  // seconds
  static constexpr float durationPoisioned = 2.0f;    // seconds
  static constexpr int kTargetEveryFrames = 5;        // frames between new shake targets
  static constexpr float kTweenRandomness = 90;       // degrees

  // Shakes with the camera's own settings, unless a shake runs.
  void Shake();
  // Shakes for `duration` seconds within `magnitude` world units, chasing each target by `power` a frame.
  void Shake(float duration, float magnitude, float power);
  void ShakeOnce() { Shake(); }
  // A fading tween shake of the camera's position; it ignores a running shake.
  void ShakeTween(float duration, float strength, int vibrato);
  void ToxicScreenEffect();

  bool shaking() const { return isShaking; }
  bool poisoned() const { return isPoisioning; }
  Vec2 restingPoint() const { return startPosition; }

  float power = 0.5f;
  float magnitude = 0.1f;  // world units
  float duration = 0.3f;   // seconds
  Ref<ParticleSystem> FogEnvironment;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  Routine Shaking(float remaining, float radius, float follow);

  Ref<Transform> m_transform;
  Vec2 startPosition;
  Vec2 target;  // kept between shakes
  bool isShaking = false;
  bool isPoisioning = false;
  float elapsedTime = 0;
};

}  // namespace sw
