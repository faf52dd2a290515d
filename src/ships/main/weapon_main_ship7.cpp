/*
 * Fires bullets along the directions of the mounted barrels, with each level given as a list of
 * templates by fire point. Shoot sends the current level through Volley to such a list. Wave
 * bullets leave fire points 5 and 6 in turn, on one timer at rank B and a denser one in the super.
 * In a super a second routine, held in fan, fires beside the waves, and both watch isSuper to know
 * when to end.
 */
#include "ships/main/weapon_main_ship7.hpp"

#include "foundation/state/static_variable.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"

namespace sw::KZV::Ship::MainShip {

void WeaponMainShip7::Describe(Fields& f) {
  BaseShipWeapon::Describe(f);
  f("additionBulletPrefab", additionBulletPrefab);
}

void WeaponMainShip7::getAllComponents() {
  audioShot = Ref<AudioSource>(Get<AudioSource>());
  baseFireRate = kFireRate;
}

void WeaponMainShip7::UpgradeWeapon(int currentUpgrade) {
  BaseShipWeapon::UpgradeWeapon(currentUpgrade);
  SplitDamage(kDivisor, currentUpgrade);
}

void WeaponMainShip7::Shoot(int level) {
  if (audioShot) audioShot->Play();
  Volley(level);
}

void WeaponMainShip7::Barrels(std::initializer_list<int> templates) {
  int point = 0;
  // Place in the list is the fire point and the value is the template: {1, 0, 0} fires template 1
  // from point 0 and template 0 from points 1 and 2. A missing point is skipped but still counted,
  // so the rest keep their barrels.
  for (int t : templates) {
    if (HasFirePoint(point))
      Spawn(BulletAt(static_cast<size_t>(t)), point, firePoints[static_cast<size_t>(point)]->rotation());
    ++point;
  }
}

void WeaponMainShip7::NoUpgrade() { Barrels({0, 0, 0}); }
void WeaponMainShip7::Upgrade1() { Barrels({1, 0, 0}); }
void WeaponMainShip7::Upgrade2() { Barrels({1, 0, 0, 0, 0}); }
void WeaponMainShip7::Upgrade3() { Barrels({1, 1, 1, 0, 0}); }
void WeaponMainShip7::Upgrade4() { Barrels({1, 1, 1, 0, 0, 0, 0}); }
// Same barrels as level 4; only the divisor differs, 7 instead of 8.
void WeaponMainShip7::Upgrade5() { Barrels({1, 1, 1, 0, 0, 0, 0}); }

Routine WeaponMainShip7::ieWeaponFire() { return ShootLoop(baseFireRate); }

void WeaponMainShip7::Wave(bool left) {
  int point = left ? 5 : 6;
  if (HasFirePoint(point)) Spawn(additionBulletPrefab, FirePointPosition(point) + (left ? kWaveLeft : kWaveRight), 0);
}

Routine WeaponMainShip7::ieSkillRankB() {
  co_await Seconds(StaticVariable::delayReady * 1.5f);
  for (;;) {
    Wave(true);
    co_await Seconds(kWaveGap);
    Wave(false);
    co_await Seconds(kWaveRest);
  }
}

Routine WeaponMainShip7::ieWeaponSuper() {
  // A super started again during the last cycle's tail replaces that fan instead of running a second one.
  StopRoutine(fan);
  fan = StartRoutine(ieWeaponSupperAddition());
  // The flag is read once per cycle of 3 x 0.3 + 0.6 = 1.5 s, so waves can run on that long after
  // it falls, while the fan ends within one 0.06 s step.
  while (isSuper) {
    Wave(true);
    co_await Seconds(kWaveGap);
    Wave(false);
    co_await Seconds(kWaveGap);
    Wave(true);
    co_await Seconds(kWaveGap);
    Wave(false);
    co_await Seconds(kSuperLastGap);
  }
  BaseShipWeapon::StopSuper();
  BaseShipWeapon::StartFire();
}

Routine WeaponMainShip7::ieWeaponSupperAddition() {
  static constexpr float kOffsets[7] = {0, 12, -12, 25, -25, 38, -38};
  while (isSuper) {
    if (audioShot) audioShot->Play();
    // Each offset is added to the barrel's own angle: point 3 turns by +25 degrees and point 4 by
    // -25.
    for (int p = 0; p < 7; ++p)
      if (HasFirePoint(p)) Spawn(BulletAt(1), p, firePoints[static_cast<size_t>(p)]->rotation() + kOffsets[p]);
    co_await Seconds(kFanRate);
  }
}

SW_COMPONENT(WeaponMainShip7);

}  // namespace sw::KZV::Ship::MainShip
