// Boss 5's centre weapon and its two small gun blocks.
#pragma once

#include <vector>

#include "battle/recipes/by_difficulty.hpp"
#include "bosses/campaign/boss5/boss5_part.hpp"

namespace sw {
class Animator;
class AudioSource;
class ParticleSystem;
}  // namespace sw

namespace sw::Boss4::Manager {

// The main cannon: missile fans in the first state, where it can be destroyed; from the second state on a laser
// that fires at random gaps and cannot be hurt; and the repeated laser of the final sweep.
class Boss5_MainCannon : public Boss5Part {
 public:
  static constexpr ByDifficulty<float> kFanGap{1.f, 0.75f, 0.5f};    // seconds
  static constexpr ByDifficulty<float> kSalvoPause{3.f, 2.5f, 2.f};  // seconds
  static constexpr float kLaserGapMin = 2, kLaserGapMax = 5;         // seconds between laser shots
  static constexpr float kChargeSeconds = 1.5f, kBeamSeconds = 1;
  static constexpr float kFinalDelay = 1, kFinalChargeSeconds = 1;
  static constexpr float kFinalGapMin = 0.2f, kFinalGapMax = 0.8f;
  static constexpr float kShakeSeconds = 0.8f, kShakeMagnitude = 0.2f, kShakePower = 0.2f;

  void Describe(Fields& f) override;
  void OnFire() override;
  void OnStopFire() override;
  void MissileFire();
  void UpdateMyState();
  void StopLaserFire();
  void StopLaserFinal() { StopLaserFire(); }
  // Start the final laser, or the laser loop; the body starts the first itself during its sweep.
  void OnLaserFinal();
  void LaserFire();
  Routine ienumLaserFinal();

  Template prefab_missile;
  Ref<Transform> FirePoint;
  int state = 1;  // 1 missiles; 2 and 3 lasers
  Ref<AudioSource> audioMissileLauch, audioChargeLaser, audioImpactLaser;
  Ref<ParticleSystem> energyCharge, muzzleFlash;
  Ref<Object> laserLine;
  int hashTriggerExitLaser = 0;
  Ref<Animator> LaserAnimator;

 protected:
  void OnWake() override;

 private:
  Routine LaserFireLoop();
  Routine ienumLaserFire();
  Routine LaserShot(float charge);
  void BeamOn();
  void BeamOff();
};

// A block of three barrels. In the first state it sweeps them left and right while two of them fire; broken, it
// comes back later with a quarter more health and aims at the ship: the right block fires overlapping streams
// from all three barrels, the left one fires them barrel by barrel.
class Boss5_SmallGunLeft : public Boss5Part {
 public:
  static constexpr float kMuzzleBack = 0.3f;                         // world units behind a barrel's tip
  static constexpr float kSecondLifeHealth = 1.25f;                  // of the authored health
  static constexpr ByDifficulty<float> kRightCycle{5.f, 4.5f, 4.f};  // seconds
  static constexpr ByDifficulty<int> kRightShots{10, 14, 18};        // per barrel
  static constexpr float kRightSpread = 10, kRightGap = 0.1f, kRightBarrelDelay = 0.5f;
  static constexpr ByDifficulty<float> kLeftGap{1.f, 0.75f, 0.5f};  // seconds
  static constexpr ByDifficulty<float> kLeftPause{4.f, 3.5f, 3.f};  // seconds
  static constexpr int kLeftShots = 15;
  static constexpr float kLeftShotGap = 0.05f, kLeftSpread = 8;
  static constexpr float kAimLimit = 60, kAimRate = 2;

  void Describe(Fields& f) override;
  void OnFire() override;
  void OnStopFire() override;
  void UpdateMyState();
  void OnFireState1();

  Template prefab_bullet_1;
  std::vector<Ref<Transform>> _Guns;  // barrel 0 leads the aim
  int state = 1;                      // 2 in the second life
  bool isRight = false;
  Ref<AudioSource> audioShot1, audioShot2;
  Template prefab_bullet_right, prefab_bullet_left;

 private:
  void OnFireState2();
  // One shot from a barrel, with the barrel's own angle or, with a spread, barrel 0's angle and a random offset.
  void Shoot(const Template& bullet, int barrel, float spread, AudioSource* sound);
  Routine ienumFireState2nd_Right();
  Routine ienumFireState2nd_Left();
};

}  // namespace sw::Boss4::Manager
