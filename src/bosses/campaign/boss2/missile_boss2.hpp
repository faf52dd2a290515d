// The homing missile of boss 2's mini-bosses.
#pragma once

#include "enemies/projectiles/damage_bullet_enemy.hpp"

namespace sw {

class Body;
class Collider;
class TrailRenderer;

// Leaves its launcher nose first (its left axis), steers toward the player's ship for a second, then flies
// straight on and goes back to the pool 7 s later; it bursts on the ship it touches.
class MissileBoss2 : public DamageBulletEnemy {
 public:
  static constexpr int kDamageIndex = 4;
  static constexpr float kHomingSeconds = 1, kLaunchSeconds = 0.1f, kCoastSeconds = 7;

  void Describe(Fields& f) override;

  Ref<Body> myRigid;
  float moveSpeed = -7;     // units a second along its right axis; negative, so the nose (left axis) leads
  float rotateSpeed = 120;  // turn gain, degrees a second
  float timeHoming = 3;     // seconds of homing left
  Ref<TrailRenderer> _trail;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine Launch();
  Routine Homing();
};

}  // namespace sw
