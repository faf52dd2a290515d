/*
 * Fires main ship 1's barrels in mirrored pairs, pair k using fire points 2k and 2k + 1. The level
 * methods are tables of Pair calls that set how many pairs fire, from which template and at what
 * angle, and the super reuses Pair with wider angles. Rank B spawns its own template from the
 * first six fire points on a separate timer.
 */
#include "ships/main/weapon_main_ship1.hpp"

#include "battle/player/player_links.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/registry.hpp"

namespace sw::KZV::Ship::MainShip {

namespace {
constexpr int kAdditionCount = 6;
// Entry i belongs to fire point i. Even points take the negative angle here, whereas Pair gives
// them the positive one.
constexpr float kAdditionAngles[kAdditionCount] = {-3, 3, -9, 9, -15, 15};
}  // namespace

void WeaponMainShip1::Describe(Fields& f) {
  BaseShipWeapon::Describe(f);
  f("AdditionBulletPrefab", AdditionBulletPrefab);
}

void WeaponMainShip1::getAllComponents() { CollectMuzzles(); }

void WeaponMainShip1::OnStart() { baseFireRate = kFireRate; }

void WeaponMainShip1::UpgradeWeapon(int currentUpgrade) {
  BaseShipWeapon::UpgradeWeapon(currentUpgrade);
  SplitDamage(kDivisor, currentUpgrade);
}

void WeaponMainShip1::Shoot(int currentUpgrade) {
  PlayerLinks::PlayShot();
  Volley(currentUpgrade);
}

void WeaponMainShip1::Pair(int pair, int templateIndex, float angle) {
  const Template& bullet = BulletAt(static_cast<size_t>(templateIndex));
  Spawn(bullet, 2 * pair, angle);
  Spawn(bullet, 2 * pair + 1, -angle);
  Flash(2 * pair);
  Flash(2 * pair + 1);
}

// Even levels above 0 add an outer pair, and odd levels move one more pair, from the inside out,
// to template 1. The outermost pair stays on template 0, and pair k is turned by k degrees.
void WeaponMainShip1::NoUpgrade() { Pair(0, 0, 0), Pair(1, 0, 1); }
void WeaponMainShip1::Upgrade1() { Pair(0, 1, 0), Pair(1, 0, 1); }
void WeaponMainShip1::Upgrade2() { Pair(0, 1, 0), Pair(1, 0, 1), Pair(2, 0, 2); }
void WeaponMainShip1::Upgrade3() { Pair(0, 1, 0), Pair(1, 1, 1), Pair(2, 0, 2); }
void WeaponMainShip1::Upgrade4() { Pair(0, 1, 0), Pair(1, 1, 1), Pair(2, 0, 2), Pair(3, 0, 3); }
void WeaponMainShip1::Upgrade5() { Pair(0, 1, 0), Pair(1, 1, 1), Pair(2, 1, 2), Pair(3, 0, 3); }

Routine WeaponMainShip1::ieWeaponFire() { return ShootLoop(baseFireRate); }

Routine WeaponMainShip1::ieSkillRankB() {
  co_await Seconds(StaticVariable::delayReady);
  for (;;) {
    // The first side volley leaves as soon as the opening delay is over; the 2.1 s wait comes
    // after each volley.
    for (int i = 0; i < kAdditionCount; ++i) Spawn(AdditionBulletPrefab, i, kAdditionAngles[i]);
    co_await Seconds(firerateAdditionWeapon);
  }
}

Routine WeaponMainShip1::ieWeaponSuper() { return SuperLoop(kSuperInterval); }

Routine WeaponMainShip1::SuperRound() {
  static constexpr float kAngles[4] = {1, 3, 6, 9};
  static constexpr float kLastAngle = 14;
  PlayerLinks::PlayShot();
  for (int pair = 0; pair < 4; ++pair) Pair(pair, 1, kAngles[pair]);
  // Barrels 6 and 7 fire a second time, at 14 degrees after their 9, which brings eight bullets to
  // ten. Spawning directly rather than through Pair avoids flashing them twice.
  Spawn(BulletAt(1), 6, kLastAngle);
  Spawn(BulletAt(1), 7, -kLastAngle);
  // Nothing here waits, so the co_return is what makes the function a coroutine, as its Routine
  // result needs.
  co_return;
}

SW_COMPONENT(WeaponMainShip1);

}  // namespace sw::KZV::Ship::MainShip
