// The later medium gunners that leave their movement to Enemy and fire on timers: two fire routines of small
// bullets and twelve-way fans, ring bursts, a machine gun that spins up, and a rate-timed twin gun.
#pragma once

#include "enemies/later/base_enemy_controller.hpp"
#include "enemies/medium/medium_kit.hpp"

namespace sw {

class Animator;
class AudioSource;
class Enemy;

// Small bullets from two points, side after side, and fans of twelve large bullets from two more; both only
// while the enemy is inside the screen area.
class mEnemy25Controller : public Component {
 public:
  static constexpr float kRoamMin = 0.8f, kRoamMax = 1.1f;  // units a second
  static constexpr float kFanTurns[12] = {0, -10, 10, -90, -100, -80, 90, 80, 100, 180, 190, 170};

  void Describe(Fields& f) override;
  void StartAttack() { OnFire(); }
  void StopAttack() { StopAllRoutines(); }

  Ref<Enemy> m_enemy;
  std::vector<Ref<ParticleSystem>> MuzzleFlashs;
  std::vector<Ref<Transform>> FirePoints;
  Template prefab_small_bullet, prefab_huge_bullet;
  Ref<AudioSource> audioShot1, audioShot2;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDisable() override { StopAllRoutines(); }

 private:
  void OnFire();
  Routine ienumOnFire_1();
  Routine ienumOnFire_2();
  void Fan(size_t point);
};

// Three volleys of four nine-bullet rings, each ring turned 3 degrees on, then a pause; while on screen.
class mEnemy13Controller : public Component {
 public:
  static const ByDifficulty<float> kRest;  // seconds
  static constexpr int kSparkChild = 1, kRingBullets = 9, kRings = 4, kVolleys = 3;
  static constexpr float kFirstWait = 1, kVolleyWait = 0.35f, kRingGap = 0.05f, kRingStep = 3;

  void Describe(Fields& f) override;
  void StartAttack() { StartRoutine(threadFire()); }
  void StopAttack() { StopAllRoutines(); }

  Ref<Transform> m_transform;
  Ref<ParticleSystem> spark;
  Ref<AudioSource> soundEffect;
  Template prefab_bullet;
  float wait4fire = 0;  // seconds; none yet: a single frame
  Ref<Enemy> m_enemy;

 protected:
  void OnWake() override;
  void OnEnable() override { kRest.CopyCurrent(wait4fire); }
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine threadFire();
};

// A machine gun whose barrel spins up, fires a burst of bullets scattered across its muzzle, and spins down.
class MEnemy14 : public Component {
 public:
  static const ByDifficulty<float> kTimeAttack, kTimeDelaySpawn;  // seconds
  static const ByDifficulty<int> kBullets;
  static constexpr float kSpinUpSeconds = 1, kBodyPace = 0.1f;

  void Describe(Fields& f) override;
  void ResetParameter();

  Ref<Animator> machineGunAnimator, bodyAnimator;
  Ref<Transform> firePoint;
  Template bulletPrefabs;
  float rangefirepoint = 0.1f;  // world units either way
  float minSpeedAnimator = 1, maxSpeedAnimator = 6;
  float timeAttack = 1;  // seconds
  int totalbullet1Attack = 9;
  float timeDelaySpawn = 7;  // seconds
  Ref<AudioSource> audio_shot;
  Ref<Object> muzzle;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine StartAttack();
  Routine SpawnBullet(float timeDelay);
};

// Twin guns fired at a spread of up to 30 degrees either way, one pair each time its base's rate timer runs out.
class mEnemy9Controller : public KZV::ChallengeUpdateNew::Scripts::BaseController::BaseEnemyController {
 public:
  static const ByDifficulty<float> kDelayShot;  // seconds
  static const ByDifficulty<int> kShotTime;
  static constexpr float kSpread = 30;

  mEnemy9Controller() { rotateSpeed = 2, delayShot = 0.8f, shotTime = 3; }
  void Describe(Fields& f) override;

  Vec3 angle2point{};
  float rotateSpeed = 0;
  std::vector<Ref<Transform>> FirePoints;
  std::vector<Ref<ParticleSystem>> Sparks;
  Template prefab_bullet;
  float angle = 0;
  float delayShot = 0;  // seconds
  int shotTime = 0;
  Ref<AudioSource> shotEffect;

 protected:
  void OnWake() override;
  void OnShot() override { StartRoutine(threadFire()); }

 private:
  Routine threadFire();
  void ShootFrom(size_t point);
};

}  // namespace sw
