// The weapon of main ship 4: at rank C chain lightning from two to four lines; from rank B guns, with two lines
// striking in a slower rhythm for double damage; a lightning ball every 0.4 s in super.
#pragma once

#include <vector>

#include "ships/weapon/base_ship_weapon.hpp"

namespace sw {
class AudioSource;
}
namespace sw::KZV::Ship::Bullet {
class weaponlightning;
}

namespace sw::KZV::Ship::MainShip {

// Main ship 4's weapon.
class WeaponMainShip4 : public BaseShipWeapon {
 public:
  static constexpr int kGunDivisor[6] = {2, 2, 4, 4, 6, 6};
  static constexpr float kGunRate = 0.1f, kSuperRate = 0.4f, kRankBDelayShare = 1.5f;
  static constexpr float kGunSpread = 3.5f;  // degrees either side of the fire point's own angle
  static constexpr int kLines = 5;

  SW_SHIP_WEAPON_LOOPS;
  void getAllComponents() override;
  void StartFire() override;
  void PauseFire() override;
  SW_SHIP_WEAPON_VOLLEYS;

  std::vector<Ref<Object>> lineThunders;
  Template superBulletPrefab;

 protected:
  Routine SuperRound() override;

 private:
  Routine ieOnFireNormal();
  void Shoot(int currentUpgrade) override;
  void NoUpgrade_Up1_Normal();
  void Upgrade2_3Normal();
  void Upgrade4_5Normal();
  void Guns(std::initializer_list<int> points);
  void Lines(std::initializer_list<int> on, std::initializer_list<int> off = {});
  Bullet::weaponlightning* Line(int i) const;
  void AllLinesOff();
  Ref<Transform> firePointSuper;
  Ref<AudioSource> audioShot;
};

}  // namespace sw::KZV::Ship::MainShip
