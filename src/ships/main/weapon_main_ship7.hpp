// The battery of main ship 7: up to seven barrels firing along their mounted directions, widening with the
// booster level; rank-B piercing wave bullets beside the outer barrels; a super of a fast fan and wave bullets.
#pragma once

#include "ships/weapon/base_ship_weapon.hpp"

namespace sw {
class AudioSource;
}

namespace sw::KZV::Ship::MainShip {

// Main ship 7's weapon.
class WeaponMainShip7 : public BaseShipWeapon {
 public:
  static constexpr int kDivisor[6] = {5, 4, 7, 6, 8, 7};
  static constexpr float kFireRate = 0.1f, kFanRate = 0.06f;
  static constexpr float kWaveGap = 0.3f, kWaveRest = 1.5f, kSuperLastGap = 0.6f;  // seconds
  static constexpr Vec2 kWaveLeft{-0.3f, 0.5f}, kWaveRight{0.3f, 0.5f};            // from fire points 5 and 6

  SW_SHIP_WEAPON_LOOPS;
  void getAllComponents() override;
  SW_SHIP_WEAPON_VOLLEYS;

  Template additionBulletPrefab;

 protected:
  void Shoot(int level) override;

 private:
  void spawnBullets() { Shoot(booster); }
  Routine ieWeaponSupperAddition();
  // Template index by fire point, from fire point 0 on.
  void Barrels(std::initializer_list<int> templates);
  void Wave(bool left);
  Ref<AudioSource> audioShot;
  RoutineHandle fan;
};

}  // namespace sw::KZV::Ship::MainShip
