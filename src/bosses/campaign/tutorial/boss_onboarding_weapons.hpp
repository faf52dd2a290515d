// The tutorial boss's weapons: two small gun blocks that sweep their barrels, the main cannon with its missile
// fans and its laser, and two arm cannons that spray a short burst.
#pragma once

#include <vector>

#include "platform/engine.hpp"

namespace sw {
class AudioSource;
class ParticleSystem;
class Animator;
}  // namespace sw

namespace sw::Boss4::Manager {

// A block of barrels that fires streams while it turns from side to side.
class BOSS_Onboarding_SmallGun : public Component {
 public:
  static constexpr float kMuzzleBack = 0.5f;  // world units behind a barrel's tip

  void Describe(Fields& f) override;
  // Starts the sweep; bound by the boss.
  void OnFireState1();

  Template prefab_bullet_1;
  std::vector<Ref<Transform>> _Guns;
  std::vector<Ref<ParticleSystem>> MuzzleFlashs;
  Ref<AudioSource> audioShot;

 private:
  void Shot(int barrel);
};

// The boss's centre weapon: missile fans while it drifts, then the laser that ends the tutorial.
class BOSS_Onboarding_MainCannon : public Component {
 public:
  static constexpr float kFanGap = 1, kSalvoPause = 3;         // seconds
  static constexpr float kLaserDelay = 2, kChargeSeconds = 3;  // seconds
  static constexpr float kShakeSeconds = 5, kShakeMagnitude = 0.2f, kShakePower = 0.2f;

  void Describe(Fields& f) override;
  void MissileFire();
  void LaserFire();
  void StopLaserFire();

  Template prefab_missile;
  Ref<Transform> FirePoint;
  Ref<AudioSource> audioMissileLauch, audioChargeLaser, audioImpactLaser;
  Ref<ParticleSystem> partEnergyCharge, partMuzzleLaser;
  Ref<Object> laserLine;
  Ref<Animator> LaserAnimator;
  int hashTriggerExitLaser = 0;

 protected:
  void OnWake() override;

 private:
  Routine ienumLaserFire();
};

// An arm cannon: ten shots scattered downward over two seconds.
class BOSS_Onboarding_CannonAirm : public Component {
 public:
  static constexpr int kShots = 10, kSignalEvery = 5;
  static constexpr float kGap = 0.2f;      // seconds
  static constexpr float kScatter = 0.3f;  // world units, the same for x and y
  static constexpr float kSpread = 70;     // degrees either side of straight down

  void Describe(Fields& f) override;
  void OnFire();

  Template prefab_bullet;
  Ref<Transform> FirePoint;
  Ref<ParticleSystem> MuzzleFlash;
  Ref<AudioSource> audioSignal;

 private:
  Routine ienumOnFire();
};

}  // namespace sw::Boss4::Manager
