// The single muzzle of main ship 3: bursts of weaving twin shots that lengthen with the booster level, a rank-B
// rocket every 2 s that climbs and bursts into a ring, and a super fan of 21 bullets every 0.5 s.
#pragma once

#include "ships/weapon/base_ship_weapon.hpp"

namespace sw::KZV::Ship::MainShip {

// Main ship 3's weapon.
class WeaponMainShip3 : public BaseShipWeapon {
 public:
  static constexpr float kFireRate = 0.08f, kBurstPause = 0.2f, kSuperPause = 0.5f;
  static constexpr float kSideOffset = 0.135f;             // units either side of the muzzle
  static constexpr float kFanStep = 0.05f, kFanAngle = 5;  // units and degrees per fan step
  static constexpr int kFanSteps = 10;

  // 1.5 x booster, rounded to the nearest whole number with ties to even.
  static int Rounded(int booster);
  static int PairsPerBurst(int booster) { return Rounded(booster) + 4; }
  static int Divisor(int booster) { return Rounded(booster) + 1; }

  SW_SHIP_WEAPON_LOOPS;

  Template superBulletPrefab, addtionBulletPrefab;

 protected:
  void OnStart() override { baseFireRate = kFireRate; }
  Routine SuperRound() override;

 private:
  Routine Shoot();
  float firerateAdditionWeapon = 2;  // seconds between rockets
};

}  // namespace sw::KZV::Ship::MainShip
