// Enemy shots whose speed changes in flight: four that slow down frame by frame, each ending its own way, and one
// that bounces off the screen's edges.
#pragma once

#include "enemies/projectiles/damage_bullet_enemy.hpp"

namespace sw {

class TrailRenderer;

// What the slowing shots share: from `maxSpeed` the speed drops by `deltaSpeed` every frame along the up axis
// until it is at or below `minSpeed`, and then the kind's end step runs. A hit hurts the ship with a spark and
// ends the shot at once.
class DeceleratingBullet : public DamageBulletEnemy {
 public:
  void Describe(Fields& f) override;

  float maxSpeed = 4, minSpeed = 0.3f;  // units a second
  float deltaSpeed = 0;                 // units a second lost per frame
  float currentSpeed = 0;
  Ref<Body> _rigibody;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  // What follows the slowing; by default nothing: the shot keeps its last velocity.
  virtual void EndStep() {}
  Routine startMove(float stopSpeed);
};

// Slows, swelling, and bursts into a ring of twelve small bullets.
class MainBulletEnemy8 : public DeceleratingBullet {
 public:
  static constexpr int kDamageIndex = 1, kRingCount = 12;
  static constexpr float kStartScale = 0.5f, kEndScale = 1.3f, kGrowSeconds = 3;

  void Describe(Fields& f) override;
  Template miniBullet;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void EndStep() override;

 private:
  void SpawnMiniBullet(int count);
};

// A wave that swells as it slows to its cruising speed.
class BulletWaveSound : public DeceleratingBullet {
 public:
  static constexpr int kDamageIndex = 1;
  static constexpr float kStartScale = 0.5f, kGrowSeconds = 0.5f;

  BulletWaveSound() { maxSpeed = 5, minSpeed = 2; }
  void Describe(Fields& f) override;
  Ref<TrailRenderer> trail;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Slows almost to a halt and lingers as a mine for 11 s.
class BulletDecreaseSpeed : public DeceleratingBullet {
 public:
  static constexpr float kLingerSeconds = 11;

  void Describe(Fields& f) override;
  int BaseBulletDamage = 0;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void EndStep() override;

 private:
  Routine Linger();
};

// A spinning blade that slows and lives 5 s.
class Shuriken : public DeceleratingBullet {
 public:
  static constexpr int kDamageIndex = 4;
  static constexpr float kLifeSeconds = 5;

  void Despawn() { Pool::Despawn(object()); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine LifeTime(float seconds);
};

// Flies straight and bounces off the screen's side edges (mirrored left and right) and its top and bottom
// (mirrored up and down), `maxReflect` times at least once, then flies on out of the screen.
class BulletReflect : public DamageBulletEnemy {
 public:
  void Describe(Fields& f) override;
  void ResetParameter();

  float speed = 0;  // units a second along its up axis
  float speed_normal = 0, speed_hard = 0, speed_crazy = 0;
  int Damage_Normal = 0, Damage_Hard = 0, Damage_Crazy = 0;
  int maxReflect = 0, cntRelect = 0;
  float lifeTime = 0;  // kept for the templates; nothing ends its flight but leaving the screen
  Ref<TrailRenderer> trail;
  Ref<Transform> m_transform;
  Ref<Body> _rigibody;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine CheckReflectBullet();
  void Bounce(float rotation);
};

}  // namespace sw
