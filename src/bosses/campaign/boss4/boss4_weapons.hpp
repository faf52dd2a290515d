// The seven breakable weapons of boss 4 (front guns, laser hands, missile pods) and the two small parts of a
// hand's beam.
#pragma once

#include <vector>

#include "bosses/campaign/common/boss_part_health.hpp"
#include "platform/content/templates.hpp"
#include "platform/core/routine.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw {
class Animator;
class AudioSource;
class Collider;
}  // namespace sw

namespace sw::Boss4::Manager {

// A front gun: endless bursts of straight shots from spread points along the world's x axis.
class Boss4_Gun1_Controller : public Component, public IBoss4 {
 public:
  static constexpr float kHardRate = 1.35f, kCrazyRate = 1.65f;
  static constexpr float kHardQuicker = 0.25f, kCrazyQuicker = 0.5f;  // seconds off the wait between bursts
  static constexpr int kBreakScore = 50;

  void Describe(Fields& f) override;
  void OnFire() override;
  void OnStopFire() override;
  void OnDestroyWeapon() override;

  Ref<Animator> vibrateAnimator;
  int32_t hashGunVibrate = AnimationHash("GunVibrate");
  float delayShot = 0, wait4fire = 0;  // seconds
  Ref<Transform> FirePoint;
  Ref<Boss4_HealthManager> healthManager;
  Template prefab_projectile;
  int FireRate = 3;       // shots a burst
  float t_delay = 0.15f;  // seconds between shots
  float t_wait4fire = 2;  // seconds between bursts
  float deltaRange2Shot = 0.05f;
  std::vector<int> default_array_point{-6, 3, -3, 6};  // in units of deltaRange2Shot
  Ref<ParticleSystem> spark;
  Ref<Collider> m_collider;
  Ref<AudioSource> audioShot;

 protected:
  void OnWake() override;
  void OnEnable() override;

 private:
  Routine Burst();

  // The template's burst size and rest, which each enable adjusts afresh for the difficulty.
  int authoredFireRate_ = 0;
  float authoredWait4fire_ = 0;  // seconds
};

// A laser hand: three volleys of shots aimed at the ship, or a charged beam that sweeps with its animation.
class Boss4_LaserHand : public Component, public IBoss4 {
 public:
  static constexpr int kVolleys = 3;
  static constexpr int kBreakScore = 50;

  void Describe(Fields& f) override;
  void OnFire() override;
  void OnStopFire() override;
  void OnDestroyWeapon() override;
  void OnLaserActive();
  void DisableLaser();
  // The rotation (degrees) that points a shot's down axis from `t` at the ship, taken on first use; `t`'s own
  // while there is none.
  float DetectPlayer(const Transform& t);

  Ref<Boss4_HealthManager> healthManager;
  float interval2Shot = 0.15f, wait_muzzle_effect = 1;  // seconds
  int FireRate = 5;
  Template prefab_projectile;
  Ref<Transform> FirePoint;
  Ref<ParticleSystem> muzzleShot;
  Ref<Animator> m_animator;
  int32_t hashLaserHand = AnimationHash("LaserHand");
  Ref<ParticleSystem> muzzleLaser;
  Ref<Object> laserLine;
  Ref<Transform> m_target;
  Ref<Collider> m_collider;
  Ref<AudioSource> audioShot, audioCharge, audioImpactLaserBeam;
  float waitMuzzleLaser = 2;  // seconds

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  Routine Volleys();
  Routine Beam();
};

// A missile pod: opens its cap once, which makes it hittable, then fires a salvo of missiles at each call.
class Boss4_Tomahawk : public Component, public IBoss4 {
 public:
  static constexpr float kWarningLead = 0.2f;  // seconds from the launch sound to the warning
  static constexpr int kBreakScore = 50;

  void Describe(Fields& f) override;
  void OnFire() override;
  void OnStopFire() override;
  void OnDestroyWeapon() override;
  void OpenCap();
  // The cap's opening animation has ended.
  void DisableCap();

  Ref<Boss4_HealthManager> healthManager;
  Ref<Animator> m_animator;
  Ref<Object> cap;  // the closed cap
  int FireRate = 8;
  float delayShot = 0.15f;  // seconds
  Template prefab_missile;
  Ref<Transform> FirePoint;
  float amplitudeRandomPoint = 0.25f;  // units on each axis
  Ref<Object> OpenCapEffect;
  Ref<ParticleSystem> MuzzleEffect;
  Ref<Collider> m_collider;
  Ref<AudioSource> audioWarning, audioMissileLauch;

 protected:
  void OnWake() override;
  void OnEnable() override;

 private:
  Routine Salvo();
};

// The beam's hurt: a ship's collider that enters it costs the ship 100, once per entry.
class Boss4_LaserDamage : public Component {
 public:
  static constexpr int kDamage = 100;

 protected:
  void OnTriggerEnter(Collider& other) override;
};

// Switches a beam off when its sweep animation ends.
class Boss4_AutoDisable : public Component {
 public:
  void Describe(Fields& f) override { f("muzzle", muzzle)("LaserLine", LaserLine); }
  void DisableLaser();

  Ref<ParticleSystem> muzzle;
  Ref<Object> LaserLine;
};

}  // namespace sw::Boss4::Manager
