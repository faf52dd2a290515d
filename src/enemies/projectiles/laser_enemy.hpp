// The enemy beams: a standing laser cut short at the ship it touches, and a moving beam segment.
#pragma once

#include "battle/recipes/by_difficulty.hpp"
#include "enemies/projectiles/damage_bullet_enemy.hpp"

namespace sw {

class Animator;
class LineRenderer;
class ParticleSystem;

// A beam drawn from the object down its line; point 1 is the far end, where its hit effect sits. It hurts a ship
// in every physics step of contact and stops at it.
class LaserEnemy : public Component {
 public:
  static const ByDifficulty<int> kDamageByDifficulty;  // added to the base damage, per physics step
  static constexpr int kExplosionChild = 2;

  void Describe(Fields& f) override;
  // The full-length beam: its far end and hit effect back at the default length.
  void SetLaserToDefault();

  Ref<Animator> _animator;
  Ref<LineRenderer> _lineLaser;
  Ref<Transform> _explosionEffect;
  int BaseDamageLaser = 0;
  int damageLaser = 0;    // per physics step
  float defLengh = -100;  // local y of the far end when nothing cuts the beam
  bool laserBoss = false;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void ResetDamageLaser();
  void StartAttack();
  void SetFarEnd(float localY);
};

// A beam segment that flies along its up axis at `speed` and hurts a ship on every fifth frame of contact, with
// sparks shown at the player's ship.
class LaserBeamController : public DamageBulletEnemy {
 public:
  static constexpr int kDamageIndex = 4;
  static constexpr int kDamageDivisor = 2;
  static constexpr int kHitEveryFrames = 5;

  void Describe(Fields& f) override;

  Ref<ParticleSystem> _spark;
  Ref<Transform> m_transform;
  Ref<Body> m_rigid;
  float speed = -6;    // units a second along its up axis
  float lifeTime = 2;  // seconds

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
};

}  // namespace sw
