// The weapon of main ship 5: at rank C only its laser guns, pulsing in a steady rhythm; from rank B straight
// bullets in pairs and bursts, with the lasers flashing twice every 3.35 s; its super is a beam in the template.
#pragma once

#include <array>
#include <cstdint>

#include "ships/weapon/base_ship_weapon.hpp"

namespace sw {
class Animator;
class AudioSource;
}  // namespace sw

namespace sw::KZV::Ship::MainShip {

// Main ship 5's weapon.
class WeaponMainShip5 : public BaseShipWeapon {
 public:
  static constexpr int kGuns = 5;
  static constexpr float kBeamFactor[6] = {2, 1.4f, 1.5f, 1.2f, 1.3f, 1.1f};
  static constexpr int kDivisor[6] = {2, 2, 3, 3, 5, 5};
  static constexpr float kVolleyRate = 0.15f, kSideStep = 0.2f;                    // seconds; units along world x
  static constexpr float kPulseOn = 1.7f, kPulseOff = 0.6f;                        // rank C laser rhythm, seconds
  static constexpr float kFlash1 = 0.3f, kGap = 0.45f, kFlash2 = 0.6f, kRest = 2;  // rank B rhythm, seconds

  // round(base x beam factor of the level), halves to even; the level must be 0..5.
  static int BeamDamage(int base, int level);

  SW_SHIP_WEAPON_LOOPS;
  void getAllComponents() override;
  void StartFire() override;
  void PauseFire() override;
  void StartSuper() override;
  SW_SHIP_WEAPON_VOLLEYS;

  void ActiveLaserGun() { Volley(booster); }
  void disableAllGuns(bool forceDisable);

  Ref<Transform> containLasers;
  std::array<Ref<Object>, kGuns> laserObjects;

 private:
  Routine ieOnFireNormal();
  void Shoot(int currentUpgrade) override;
  void ieNoUpgrade_Up1_Normal();
  Routine ieUpgrade2_3Normal();
  Routine ieUpgrade4_5Normal();
  void Row(float offset);
  void Light(std::initializer_list<int> guns);
  void PlayLaserSound();

  Ref<AudioSource> laserSound, audioShot;
  std::array<Ref<Animator>, kGuns> laserAnimators;
  float baseDelayShot = 0.035f;  // seconds inside a burst
  int32_t hashEndLaser = 0;
};

}  // namespace sw::KZV::Ship::MainShip
