// Boss 3's front guns and its two main cannons: the aimed laser and the ring-and-fan gun.
#pragma once

#include <vector>

#include "enemies/projectiles/damage_bullet_enemy.hpp"
#include "platform/content/templates.hpp"

namespace sw {

class Animator;
class AudioSource;
class Boss3HealthManager;
class ParticleSystem;

// What starting any boss-3 weapon does first: its part becomes hittable and joins the player's target list
// (once, however often it is started).
void ArmBoss3Part(Boss3HealthManager* part, Transform& target);

// A front gun: a pair of shots from its two muzzles every 1 to 3 s.
class Gun1Boss3Controller : public Component {
 public:
  static constexpr float kRestMin = 1, kRestMax = 3;  // seconds

  void Describe(Fields& f) override;
  void StartFire();

  Template bullet;
  Ref<ParticleSystem> spark;
  std::vector<Ref<Transform>> spawnPoints;
  Ref<AudioSource> shot_sound_effect;
  Ref<Boss3HealthManager> health_manager;

 protected:
  void OnWake() override;

 private:
  Routine threadFire();
};

// Main cannon 1: turns its down axis toward the ship, charges, and fires a laser along its frozen aim.
class MainCannon1Boss3 : public Component {
 public:
  static constexpr float kChargeSeconds = 1.2f, kLaserSeconds = 0.8f;
  static constexpr float kShakeSeconds = 0.8f, kShakeMagnitude = 0.2f, kShakePower = 0.1f;

  void Describe(Fields& f) override;
  void StartFire();
  void StopFire();
  void disableLaser();
  // The pause between attacks on a difficulty: 1, 0.8 and 0.65 s, none (one frame) for other values.
  static float PauseFor(int difficulty);

  Vec2 tempAngle2bullet;  // the latest aim, (0, angle) in degrees
  Ref<Transform> m_transform, m_target;
  float rotateSpeed = 2;
  bool isRotate = false;
  Ref<Object> _laser;
  Ref<ParticleSystem> accumulation, spark;
  Ref<AudioSource> powerupSwoosh, impactLaser;
  float wait4fire = 0;  // seconds
  Ref<Boss3HealthManager> health_manager;

 protected:
  void OnWake() override;
  void OnEnable() override;

 private:
  Routine ienumRotation();
  Routine ienumFire();
  RoutineHandle rotation_;
};

// The damage of main cannon 1's laser: every new contact with a ship hurts it, with a spark where it touches.
class LaserCannon1Boss3 : public DamageBulletEnemy {
 public:
  static constexpr int kDamageIndex = 1;

  void Describe(Fields& f) override;
  // Switches off the laser's parent (an animation event).
  void DisableParrent();

  Ref<ParticleSystem> spark;

 protected:
  void OnWake() override;
  void OnTriggerEnter(Collider& other) override;
};

// Main cannon 2: series of bullet rings, and from the boss's third state rings with fans beside them.
class MainCannon2Boss3 : public Component {
 public:
  static constexpr int kRingBullets = 9, kFanBullets = 8, kFans = 5;
  static constexpr float kRingStep = 40, kFanStep = 45;  // degrees
  static constexpr float kRingGap = 0.05f;               // seconds before each ring

  void Describe(Fields& f) override;
  void StartFire();
  void nextStateFire();
  // One ring of nine shots turned by `offset` degrees.
  void Ring(float offset);

  Ref<Transform> m_transform;
  Ref<ParticleSystem> spark;
  Ref<AudioSource> soundEffect, shot2Effect;
  Template prefab_bullet, prefab_bullet_2;
  Ref<Animator> m_animator;
  int hashOpen = 0;
  float angleFire2 = 28;  // degrees
  Ref<Boss3HealthManager> health_manager;
  int fireRate = 4;

 protected:
  void OnWake() override;

 private:
  Routine threadFire();
  Routine ienumNextStateFire();
  Routine ienumNextStateFire2();
  Routine Series(float step, int j);
};

}  // namespace sw
