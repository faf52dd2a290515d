// The medium gunners: guns at fixed points of the body that fire on timers from the moment the enemy is enabled.
#pragma once

#include "enemies/medium/medium_kit.hpp"

namespace sw {

class Animator;
class AudioSource;
class ParticleSystem;

// Nine guns: an inner volley from the centre and two points a side, twice, then an outer volley from the two
// further points a side, twice, then a pause.
class MediumEnemy1 : public Component {
 public:
  static const PauseRange kPauses;
  static constexpr float kFirstMin = 1, kFirstMax = 2;  // seconds
  static constexpr float kOuterAfter = 1;               // seconds from the inner volleys to the outer ones
  static constexpr int kTurns = 2;
  static constexpr float kInnerGap = 0.2f, kOuterGap = 0.1f;  // seconds

  void Describe(Fields& f) override;
  void ResetFireRate() { kPauses.CopyCurrent(minRandom, maxRandom); }

  Template BulletPrefabs;
  std::vector<Ref<Transform>> FirePointLeft, FirePointRight;  // 4 each, inner first
  Ref<Transform> FirePointCenter;
  std::vector<Ref<ParticleSystem>> FirePointSparkLeft, FirePointSparkRight;
  Ref<ParticleSystem> FirePointSparkCenter;
  float minRandom = 3, maxRandom = 4;  // seconds
  Ref<AudioSource> soundShotEffect;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine StartFire();
  Routine SpawnBulletTurn1(int total_turn, float fire_rate_turn);
  Routine SpawnBulletTurn2(int total_turn, float fire_rate_turn);
};

// A missile from its belly that rides along until it lets go, and pairs of small bullets from its wings.
class MediumEnemy3 : public Component {
 public:
  static const PauseRange kPauses;
  static constexpr float kMissileFirstMin = 1, kMissileFirstMax = 2;  // seconds
  static constexpr float kPairFirstMin = 1, kPairFirstMax = 1.5f;     // seconds
  static constexpr float kPairGap = 0.15f;                            // seconds
  static constexpr float kMissileTurn = -90;                          // world degrees of a launched missile
  static constexpr int kOwnChildren = 6;  // the template's own children; later ones are riding missiles

  void Describe(Fields& f) override;
  void ResetFireRate() { kPauses.CopyCurrent(minRandom, maxRandom); }

  Template MissileBullet, smallBullet;
  Ref<Transform> firePoint, firePoint_left, firePoint_right;
  Ref<ParticleSystem> FireEffect_left, FireEffect_right;
  Ref<AudioSource> ShotEffect, MissileEffect;
  float minRandom = 3.5f, maxRandom = 4;  // seconds

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine SpawnBullet();
  Routine SpawnSmallBullet();
  void FirePair();
};

// One shot from its nose with a recoil, then a pause; it flies level.
class MediumEnemy8 : public Component {
 public:
  static const PauseRange kPauses;
  static constexpr float kFirstMin = 0.7f, kFirstMax = 1.2f;  // seconds

  void Describe(Fields& f) override;
  void ResetFireRate() { kPauses.CopyCurrent(minRandom, maxRandom); }

  Ref<Transform> firePoint;
  Template BulletPrefabs;
  Ref<Animator> _animator;
  Ref<AudioSource> soundShotEffect;
  float minRandom = 3.5f, maxRandom = 4;  // seconds

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine SpawnBullet();
};

// Two guns that fire one after the other, 0.3 s apart, then rest for a pause fixed by the difficulty when the
// enemy was made.
class MediumEnemy5PinkController : public Component {
 public:
  static const ByDifficulty<float> kRest;  // seconds
  static constexpr float kFirstWait = 1.5f, kBetween = 0.3f;

  void Describe(Fields& f) override;

  std::vector<Ref<Transform>> FirePoints;         // 2
  std::vector<Ref<ParticleSystem>> muzzleFlashs;  // 2
  Template prefab_bullet;
  float wait4fire = 0;  // seconds; none outside the table: a single frame

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine ienumShot();
  void ShootFrom(size_t gun);
};

}  // namespace sw
