// The gun battery of main ship 1: up to eight barrels whose volley widens with the booster level, a rank-B side
// volley every 2.1 s and a dense ten-bullet super volley.
#pragma once

#include <vector>

#include "ships/weapon/base_ship_weapon.hpp"

namespace sw::KZV::Ship::MainShip {

// Main ship 1's weapon.
class WeaponMainShip1 : public BaseShipWeapon {
 public:
  // Per-bullet damage divisor by booster level.
  static constexpr int kDivisor[6] = {5, 5, 7, 7, 9, 9};
  static constexpr float kFireRate = 0.15f, kSuperInterval = 0.09f;

  SW_SHIP_WEAPON_LOOPS;
  void getAllComponents() override;
  SW_SHIP_WEAPON_VOLLEYS;

  Template AdditionBulletPrefab;

 protected:
  void OnStart() override;
  Routine SuperRound() override;

 private:
  void Shoot(int currentUpgrade) override;
  // One pair of barrels: the even fire point at `angle`, the odd one at -angle, then their flashes.
  void Pair(int pair, int templateIndex, float angle);
  std::vector<Ref<ParticleSystem>>& muzzleSpawn = muzzles;
  float firerateAdditionWeapon = 2.1f;
};

}  // namespace sw::KZV::Ship::MainShip
