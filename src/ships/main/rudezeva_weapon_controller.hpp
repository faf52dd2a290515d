// The weapon of the named ship Rudezeva: straight twin bullets widened into bursts by the booster level, rank-B
// volleys of homing special bullets from two side points, and a super of sweeping fans with special volleys.
#pragma once

#include <array>

#include "ships/weapon/base_ship_weapon.hpp"

namespace sw {
class AudioSource;
}

namespace sw::KZV::Ship::MainShip {

// Rudezeva's weapon.
class RudezevaWeaponController : public BaseShipWeapon {
 public:
  static constexpr int kDivisor[6] = {2, 2, 4, 4, 6, 6};
  static constexpr float kVolleyRate = 0.15f, kStep = 0.15f;  // seconds; units along world x per pair
  static constexpr float kSpecialGap = 0.03f, kSpecialRest = 2.5f, kSuperSpecialRest = 0.5f;
  static constexpr int kSpecials = 6, kSuperSpecials = 10;

  SW_SHIP_WEAPON_LOOPS;
  void getAllComponents() override;
  SW_SHIP_WEAPON_VOLLEYS;

  Ref<ParticleSystem> MuzzleSpecials;

 protected:
  void Shoot(int currentUpgrade) override;

 private:
  Routine ieUpgrade2_3() { return Burst(2); }
  Routine ieUpgrade4_5() { return Burst(3); }
  Routine Burst(int pairs);
  Routine ieWeaponSuperAddition();
  // Special bullets from both side points, `count` pairs; angle ranges for point 1 (point 2 mirrors them).
  Routine Specials(int count, float low, float high);
  void Pair(float offset, float turn = 0);
  void PlayShot();
  Vec2 firepointPos{};
  std::array<Vec2, 2> firepointPosNormal{};
  float baseDelayShot = 0.02f;  // seconds
  Ref<AudioSource> audioShot;
  RoutineHandle superSpecials;
};

}  // namespace sw::KZV::Ship::MainShip
