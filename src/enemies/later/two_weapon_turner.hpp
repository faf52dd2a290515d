// The medium enemy with two guns that turns its front toward the player's ship, and the only one with a
// dying-out phase, in which it stops firing but keeps turning.
#pragma once

#include <vector>

#include "platform/engine.hpp"

namespace sw {

class AudioSource;

// A rapid small-bullet gun with a small one-sided spread and a slower gun of medium projectiles, both firing
// from enabling; the body eases toward the ship within ±`limitAngle`.
class mEnemy18Controller : public Component {
 public:
  static constexpr float kRoamMin = 0.7f, kRoamMax = 1.1f;  // units a second
  static constexpr float kSpread = 12;                      // degrees, one way
  // The enemy side's call that stops the guns when the dying-out phase begins.
  static void InstallLinks();

  void Describe(Fields& f) override;
  // Stops both guns and any pending set-up; only the turning goes on.
  void StopAllFire();

  Template prefab_projectile_small, prefab_projectile_medium;
  std::vector<Ref<Transform>> FirePoints_1, FirePoints_2;
  Ref<Transform> m_player, m_transform;
  float rotateSpeed = 1;  // share of the remaining turn a second
  float limitAngle = 45;  // degrees
  Ref<AudioSource> audioShot1, audioShot2;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine OnFire1();
  Routine OnFire2();
  Routine DelayMoveRandom();
  Routine rotate();
};

}  // namespace sw
