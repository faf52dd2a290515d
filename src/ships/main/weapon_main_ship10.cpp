/*
 * Fires main ship 10's volleys by matching a list of template numbers to a set of muzzles,
 * position by position. Levels 2 and 3 use the second set, and the other levels use the base
 * class's fire points. Rank B triggers the fire guns on a timer. The super spawns no bullets here:
 * its routine switches the super object on, waits for isSuper to drop, then switches it off and
 * resumes ordinary fire.
 */
#include "ships/main/weapon_main_ship10.hpp"

#include "foundation/effects/my_spawn_particle.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"

namespace sw::KZV::Ship::MainShip {

void WeaponMainShip10::Describe(Fields& f) {
  BaseShipWeapon::Describe(f);
  f("firepoint2", firepoint2)("fireGun", fireGun, kOptional)("superWeapon", superWeapon, kOptional);
}

void WeaponMainShip10::getAllComponents() {
  audioShot = Ref<AudioSource>(Get<AudioSource>());
  baseFireRate = kFireRate;
}

void WeaponMainShip10::StopSuper() {
  BaseShipWeapon::StopSuper();
  if (superWeapon) superWeapon->SetActive(false);
}

void WeaponMainShip10::UpgradeWeapon(int currentUpgrade) {
  BaseShipWeapon::UpgradeWeapon(currentUpgrade);
  // At odd levels the divisor equals the bullets fired (3, 4, 5); at even levels it is one more
  // (4, 5, 6).
  SplitDamage(kDivisor, currentUpgrade);
}

void WeaponMainShip10::Shoot(int level) {
  if (audioShot) audioShot->Play();
  Volley(level);
}

void WeaponMainShip10::Muzzles(const std::vector<Ref<Transform>>& set, std::initializer_list<int> templates) {
  size_t i = 0;
  for (int t : templates) {
    if (i < set.size() && set[i]) Spawn(BulletAt(static_cast<size_t>(t)), set[i]->position(), set[i]->rotation());
    // Counts on even when a muzzle is absent, so the remaining templates keep their own muzzles:
    // in {1, 1, 0, 0} without muzzle 1, muzzle 2 still gets template 0.
    ++i;
  }
}

void WeaponMainShip10::NoUpgrade() { Muzzles(firePoints, {0, 0, 0}); }
void WeaponMainShip10::Upgrade1() { Muzzles(firePoints, {1, 0, 0}); }
void WeaponMainShip10::Upgrade2() { Muzzles(firepoint2, {0, 0, 0, 0}); }
void WeaponMainShip10::Upgrade3() { Muzzles(firepoint2, {1, 1, 0, 0}); }
void WeaponMainShip10::Upgrade4() { Muzzles(firePoints, {1, 1, 1, 0, 0}); }
void WeaponMainShip10::Upgrade5() { Muzzles(firePoints, {1, 1, 1, 1, 1}); }

Routine WeaponMainShip10::ieWeaponFire() { return ShootLoop(baseFireRate); }

Routine WeaponMainShip10::ieSkillRankB() {
  co_await Seconds(StaticVariable::delayReady * 1.5f);
  for (;;) {
    for (auto& gun : fireGun)
      if (gun) gun->Play(timeActiveFireGun);
    // Counted from the moment the guns are triggered, so 0.5 s of fire leaves 1 s of rest.
    co_await Seconds(fireRateAdditionWeapon);
  }
}

Routine WeaponMainShip10::ieWeaponSuper() {
  if (superWeapon) superWeapon->SetActive(true);
  while (isSuper) co_await NextFrame();
  // Calls this class's override, not the base version, because only the override switches the
  // super object off. It must come before ordinary fire starts again.
  StopSuper();
  BaseShipWeapon::StartFire();
}

SW_COMPONENT(WeaponMainShip10);

}  // namespace sw::KZV::Ship::MainShip
