// The plain straight enemy bullet.
#pragma once

#include "enemies/projectiles/damage_bullet_enemy.hpp"

namespace sw {

class Body;

// Flies straight along its up axis for 3 s and ends at the first ship it hits, with a spark.
class BaseBulletEnemy : public DamageBulletEnemy {
 public:
  static constexpr int kDamageIndex = 4;
  static constexpr float kLifeSeconds = 3;

  void Describe(Fields& f) override;

  Ref<Body> _rigibody;
  float speed = 9;  // units a second

 protected:
  // Stops the body and returns the bullet to the pool.
  virtual void ActionDespawn();
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine delayDeSpawn(float seconds);
};

}  // namespace sw
