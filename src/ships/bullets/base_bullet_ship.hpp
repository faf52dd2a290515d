// The player's pooled projectiles: they fly along their own up axis, hit objects tagged "enemy" with the damage
// of their ship at the moment of the hit, show an impact and return to the pool.
#pragma once

#include "platform/content/templates.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace sw {
class Body;
}

namespace sw::KZV::Ship::Bullet {

// What every main-ship and tiny-ship bullet shares: speed, lifetime and the hit.
class BaseBulletShip : public Component {
 public:
  enum class ParamType { Fixed = 0, Random = 1 };

  void Describe(Fields& f) override;
  virtual int getDamageBullet() = 0;

  Ref<Body> rigidbody2d;
  ParamType speedType = ParamType::Fixed;
  float speed = 12, minSpeed = 12, maxSpeed = 12;  // units a second
  ParamType lifeTimeType = ParamType::Fixed;
  float lifeTime = 1.5f, minLifeTime = 1.5f, maxLifeTime = 1.5f;  // seconds
  bool isBulletOtherPlayer = false;

 protected:
  void OnWake() override { getAllComponent(); }
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }
  void OnTriggerEnter(Collider& other) override;
  virtual void getAllComponent();
  virtual void SpawnExplosionEffect();
  virtual Routine ieLifeTime(float seconds);
  virtual void startMove();
  // The hit: the boss-event count, the damage and the return to the pool; `effect` is spawned when set,
  // else the base effect.
  void Hit(Object& target, const Template& effect);
};

// A main-ship bullet: the damage is the ship's per-bullet damage or a share of its damage base.
class BulletMainShip : public BaseBulletShip {
 public:
  void Describe(Fields& f) override;
  int getDamageBullet() override;
  float percentBaseDamage = 0;
  Template effectExplosion;

 protected:
  void OnTriggerEnter(Collider& other) override;
};

// A tiny-ship bullet: the damage is the escort's per-bullet damage.
class BaseBulletTinyShip : public BaseBulletShip {
 public:
  void Describe(Fields& f) override;
  int getDamageBullet() override;
  Template explosionEffectPrefab;

 protected:
  void SpawnExplosionEffect() override;
};

}  // namespace sw::KZV::Ship::Bullet
