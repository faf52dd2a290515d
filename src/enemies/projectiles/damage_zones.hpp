// The plain damaging pieces of enemy fire: flame puffs, particle streams, one-shot triggers, colliders that hurt
// on any contact, and a missile's warning marker.
#pragma once

#include "enemies/projectiles/damage_bullet_enemy.hpp"

namespace sw {

class ParticleSystem;

// A pooled flame puff: flies along its up axis at `speed`, hurts the first ship it touches and goes.
class FlameParticle : public DamageBulletEnemy {
 public:
  void Describe(Fields& f) override;

  Ref<Transform> m_transform;
  Ref<Body> m_rigid;
  float time2despawn = 3;  // seconds
  float speed = -3;        // units a second along its up axis
  int damage = 0;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
};

// A particle system whose particles hurt the nearer ship as they reach it, by difficulty.
class ParticleTrigger : public Component {
 public:
  static constexpr float kShipRadius = 0.3f;  // world units, for a ship without a circle collider

  void Describe(Fields& f) override;
  void ResetFireDamage();

  Ref<ParticleSystem> ps;
  int DamageParicle = 0;
  int DamageNormal = 0, DamageHard = 0, DamageCrazy = 0;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnParticleTrigger() override;
};

// A trigger with damage by difficulty that hurts the first ship it touches, leaves its explosion and goes back
// to the pool; a parent object named for it is destroyed whenever it goes.
class TriggerBulletenemy : public Component {
 public:
  void Describe(Fields& f) override;
  void ResetParameter();

  int BulletDamage = 0;
  int Damage_Normal = 0, Damage_Hard = 0, Damage_Crazy = 0;
  Template explosionPrefab;
  Ref<Object> tr_parent;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
};

// A collider that hurts the player's ship whenever anything touches it.
class ColliderAttackPlayer : public Component {
 public:
  void Describe(Fields& f) override { f("DamageAttack", DamageAttack); }
  int DamageAttack = 0;

 protected:
  void OnTriggerEnter(Collider& other) override;
};

// Takes a missile's warning marker back to the pool when the missile goes; a marker built into the missile stays
// with it.
class MissileEnemy : public Component {
 public:
  void Describe(Fields& f) override { f("WarningMissile", WarningMissile, kOptional); }
  Ref<Object> WarningMissile;

 protected:
  void OnDisable() override;
};

}  // namespace sw
