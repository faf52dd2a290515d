// The weapon of main ship 10: a battery of three to five muzzles with a second muzzle set for the middle booster
// levels, rank-B fire guns that burn 0.5 s in every 1.5 s, and a super carried by its super-weapon object.
#pragma once

#include <vector>

#include "ships/weapon/base_ship_weapon.hpp"

namespace sw {
class AudioSource;
class MySpawnParticle;
}  // namespace sw

namespace sw::KZV::Ship::MainShip {

// Main ship 10's weapon.
class WeaponMainShip10 : public BaseShipWeapon {
 public:
  static constexpr int kDivisor[6] = {4, 3, 5, 4, 6, 5};
  static constexpr float kFireRate = 0.1f;

  SW_SHIP_WEAPON_LOOPS;
  void getAllComponents() override;
  void StopSuper() override;
  SW_SHIP_WEAPON_VOLLEYS;

  std::vector<Ref<Transform>> firepoint2;
  std::vector<Ref<MySpawnParticle>> fireGun;
  Ref<Object> superWeapon;

 protected:
  void Shoot(int level) override;

 private:
  void spawnBullets() { Shoot(booster); }
  // Template index by muzzle of a set, in firing order.
  void Muzzles(const std::vector<Ref<Transform>>& set, std::initializer_list<int> templates);
  float fireRateAdditionWeapon = 1.5f, timeActiveFireGun = 0.5f;  // seconds
  Ref<AudioSource> audioShot;
};

}  // namespace sw::KZV::Ship::MainShip
