// The weapon of the named ship Imperial: fans of straight bullets every 0.15 s whose width grows with the booster
// level, rank-B rows of special bullets laid ahead that launch together, and a super of wide fans and long rows.
#pragma once

#include <vector>

#include "ships/weapon/base_ship_weapon.hpp"

namespace sw {
class AudioSource;
}

namespace sw::KZV::Ship::MainShip {

// Imperial's weapon.
class ImperialWeaponController : public BaseShipWeapon {
 public:
  static constexpr int kDivisor[6] = {3, 5, 5, 7, 7, 9};
  static constexpr float kVolleyRate = 0.15f, kRowGap = 0.08f, kRowRest = 1.25f, kSuperRowRest = 0.5f;
  static constexpr float kSuperFanRest = 0.03f, kRowAhead = 1.2f, kRowStep = 0.35f, kLaunchSoundDelay = 1;

  // Start delay handed to the next special bullet enabled; shared by every Imperial weapon.
  static inline float delayForce = 1.16f;

  SW_SHIP_WEAPON_LOOPS;
  void NoUpgrade() override { StartRoutine(ieNoUpgrade()); }
  void Upgrade1() override { StartRoutine(ieUpgrade1_2()); }
  void Upgrade2() override { StartRoutine(ieUpgrade1_2()); }
  void Upgrade3() override { StartRoutine(ieUpgrade3_4()); }
  void Upgrade4() override { StartRoutine(ieUpgrade3_4()); }
  void Upgrade5() override { StartRoutine(ieUpgrade5()); }

  std::vector<Ref<AudioSource>> audioShot;

 protected:
  void Shoot(int currentUpgrade) override;

 private:
  Routine ieNoUpgrade() { return Fan(1, 0.03f, 1.5f, 0); }
  Routine ieUpgrade1_2() { return Fan(2, 0.03f, 1.5f, 0); }
  Routine ieUpgrade3_4() { return Fan(3, 0.03f, 1.5f, 0); }
  Routine ieUpgrade5() { return Fan(4, 0.03f, 1.5f, 0); }
  // A centre bullet, then `pairs` pairs 0.01 s apart, pair k at +-k x step, turned outwards by k x turn.
  Routine Fan(int pairs, float step, float turn, float restAfter);
  Routine ieWeaponSupperAddition();
  // One row of special bullets: the centre one, then pairs further out, each with a shorter start delay.
  Routine Row(float firstDelay, int pairs);
  void PlayShot();
  void PlayLaunch();
  Vec2 firepointPosSpecial{}, firepointPosNormal{};
  float baseDelayShot = 0.01f;  // seconds inside a fan
  RoutineHandle superRows;
};

}  // namespace sw::KZV::Ship::MainShip
