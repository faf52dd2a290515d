// The two shots made for boss 1: the bomb of its bomb runs and the wing-gun bullet that bursts in four.
#pragma once

#include "enemies/projectiles/damage_bullet_enemy.hpp"
#include "platform/content/templates.hpp"

namespace sw {

class Body;
class Collider;
class TrailRenderer;

// Falls slowly for a few seconds and hurts the ship it touches.
class BombBoss : public DamageBulletEnemy {
 public:
  static constexpr float kLifeSeconds = 3, kFallSpeed = 1;

  void Describe(Fields& f) override;

  Template ExplosionBombBoss;
  int DamageBomb = 0;
  Ref<Body> _rigibody;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
};

// Leaves fast along its own up axis, slows down and bursts into four bullets at its first child's angle.
class BulletGunWing : public DamageBulletEnemy {
 public:
  static constexpr int kCreatedDamage = 50, kDamageIndex = 1, kBurst = 4;

  void Describe(Fields& f) override;
  void SpawnMiniBullet(int n);

  Template miniBullet;
  float maxSpeed = 4, minSpeed = 0.3f, deltaSpeed = 0;
  float currentSpeed = 0;
  Ref<Body> _rigibody;
  Ref<TrailRenderer> _trail;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine SlowDown();
};

}  // namespace sw
