// The damage of the tutorial boss's laser beam.
#pragma once

#include "enemies/projectiles/damage_bullet_enemy.hpp"

namespace sw::Boss4::Manager {

// Sits on the beam's collider: a ship that touches the beam takes its damage, and again every third frame
// while it stays inside.
class BOSS_LaserDamageable : public DamageBulletEnemy {
 public:
  static constexpr int kDamage = 1000;
  static constexpr int kEveryFrames = 3;

  BOSS_LaserDamageable() { BulletDamage = kDamage; }
  // Switches the beam off: the object above its collider. Bound to the end of the beam's closing animation.
  void DisableParrent();

 protected:
  void OnWake() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
};

}  // namespace sw::Boss4::Manager
