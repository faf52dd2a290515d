// The twin gun of main ship 2: waves of quickly repeated, slightly scattered pairs that lengthen with the booster
// level while each bullet weakens in step, a rank-B spray from angled side points and a super of wide bursts.
#pragma once

#include <vector>

#include "ships/weapon/base_ship_weapon.hpp"

namespace sw::KZV::Ship::MainShip {

// Main ship 2's weapon.
class WeaponMainShip2 : public BaseShipWeapon {
 public:
  static constexpr float kPairInterval = 0.03f, kWavePause = 0.1f, kSuperPause = 0.05f;
  static constexpr int kSpreadDegrees = 5;                     // each wave bullet: a whole -5..+5 degrees
  static constexpr float kSuperMin = -20.f, kSuperMax = 21.f;  // super bullets: degrees
  static constexpr int kSuperSteps = 3, kSuperBulletsPerStep = 4;

  // Pairs per wave, which is also the damage divisor: 3 plus the whole part of 1.5 x booster.
  static int WaveLength(int booster) { return booster * 3 / 2 + 3; }

  SW_SHIP_WEAPON_LOOPS;
  void getAllComponents() override;

  Template additionBulletPrefab;
  std::vector<Ref<Transform>> firePointsAdditionWeapon;

 protected:
  Routine SuperRound() override { return spawnWaveBulletSuper(); }

 private:
  Routine spawnWaveBullet(int maxBullet);
  Routine spawnWaveBulletSuper();
  void SuperStep();
  float fireRateAdditionWeapon = 0.05f;  // seconds between sprays
  float deltaAngle = 9;                  // degrees either way
  std::vector<Ref<ParticleSystem>>& muzzleFire = muzzles;
};

}  // namespace sw::KZV::Ship::MainShip
