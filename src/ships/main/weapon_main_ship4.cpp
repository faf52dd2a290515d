/*
 * Runs main ship 4's two kinds of fire: lightning lines, which are objects switched on and reset,
 * and guns, which spawn bullets in a loop. Up to rank C, UpgradeWeapon picks the lines for the
 * level through Volley. Above rank C it only sets the gun damage, and the rank-B routine handles
 * the lines. StartFire and PauseFire switch every line off, so that no earlier set stays lit.
 */
#include "ships/main/weapon_main_ship4.hpp"

#include "foundation/state/static_variable.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "ships/bullets/weaponlightning.hpp"

namespace sw::KZV::Ship::MainShip {

void WeaponMainShip4::Describe(Fields& f) {
  BaseShipWeapon::Describe(f);
  f("lineThunders", lineThunders)("superBulletPrefab", superBulletPrefab);
}

void WeaponMainShip4::getAllComponents() {
  // Depends on firePoints being filled already. With none, the reference stays empty and
  // SuperRound spawns nothing.
  firePointSuper = firePoints.empty() ? Ref<Transform>() : firePoints[0];
  audioShot = Ref<AudioSource>(Get<AudioSource>());
}

Bullet::weaponlightning* WeaponMainShip4::Line(int i) const {
  auto k = static_cast<size_t>(i);
  // Gives null for an index past the list, an empty entry or an object without the component, and
  // callers test for that. A negative index becomes a huge size_t and fails the size test too.
  return k < lineThunders.size() && lineThunders[k] ? lineThunders[k]->Get<Bullet::weaponlightning>() : nullptr;
}

void WeaponMainShip4::AllLinesOff() {
  for (auto& line : lineThunders)
    if (line) line->SetActive(false);
}

// Switching a line on starts nothing by itself; the lines switched on are then reset, which starts their rhythm.
void WeaponMainShip4::Lines(std::initializer_list<int> on, std::initializer_list<int> off) {
  // Activation comes first and the reset last, so a line is reset only while it is on. Lines named
  // in neither list keep their state.
  for (int i : on)
    if (Line(i)) Line(i)->object().SetActive(true);
  for (int i : off)
    if (Line(i)) Line(i)->object().SetActive(false);
  for (int i : on)
    if (Line(i)) Line(i)->ResetThunder();
}

void WeaponMainShip4::StartFire() {
  AllLinesOff();
  StartFireByRank(currentrankShip > TypeRankShip::C || testSkillrankB, ieOnFireNormal());
}

void WeaponMainShip4::PauseFire() {
  BaseShipWeapon::PauseFire();
  // The lines are objects in their own right, so they have to be switched off here as well as
  // pausing the base weapon.
  AllLinesOff();
}

void WeaponMainShip4::UpgradeWeapon(int currentUpgrade) {
  BaseShipWeapon::UpgradeWeapon(currentUpgrade);
  // The range test must come before kGunDivisor is indexed. During a super neither the split nor
  // the lines are touched.
  if (isSuper || currentUpgrade < 0 || currentUpgrade > 5) return;
  if (currentrankShip > TypeRankShip::C) {
    SplitDamage(kGunDivisor[currentUpgrade]);
    return;
  }
  Volley(currentUpgrade);
}

void WeaponMainShip4::NoUpgrade() { Lines({0, 1}); }
void WeaponMainShip4::Upgrade1() { Lines({0, 1}); }
void WeaponMainShip4::Upgrade2() { Lines({0, 1, 2}); }
void WeaponMainShip4::Upgrade3() { Lines({0, 1, 2}); }
void WeaponMainShip4::Upgrade4() { Lines({0, 1, 3, 4}, {2}); }
void WeaponMainShip4::Upgrade5() { Lines({0, 1, 3, 4}, {2}); }

Routine WeaponMainShip4::ieOnFireNormal() { return ShootLoop(kGunRate); }

void WeaponMainShip4::Shoot(int currentUpgrade) {
  if (audioShot) audioShot->Play();
  // Levels share gun sets in twos: 2 bullets at 0 and 1, 4 at 2 and 3, 6 at 4 and 5. Any other
  // level plays the sound and fires nothing.
  if (currentUpgrade == 0 || currentUpgrade == 1) NoUpgrade_Up1_Normal();
  if (currentUpgrade == 2 || currentUpgrade == 3) Upgrade2_3Normal();
  if (currentUpgrade == 4 || currentUpgrade == 5) Upgrade4_5Normal();
}

void WeaponMainShip4::Guns(std::initializer_list<int> points) {
  for (int p : points) {
    if (!HasFirePoint(p)) continue;
    float angle = firePoints[static_cast<size_t>(p)]->rotation();
    // Both bullets leave the same point, turned equally to either side of that point's own
    // rotation.
    Spawn(BulletAt(0), p, angle - kGunSpread);
    Spawn(BulletAt(0), p, angle + kGunSpread);
  }
}

void WeaponMainShip4::NoUpgrade_Up1_Normal() { Guns({1}); }
void WeaponMainShip4::Upgrade2_3Normal() { Guns({2, 3}); }
void WeaponMainShip4::Upgrade4_5Normal() { Guns({1, 2, 3}); }

Routine WeaponMainShip4::ieWeaponFire() {
  co_await Seconds(StaticVariable::delayReady);
  // Goes through UpgradeWeapon rather than straight to Volley, so the super, range and rank tests
  // apply to the level reached by the end of the wait.
  UpgradeWeapon(booster);
}

Routine WeaponMainShip4::ieSkillRankB() {
  co_await Seconds(kRankBDelayShare * StaticVariable::delayReady);
  for (int i : {2, 3, 4})
    if (Line(i)) Line(i)->object().SetActive(false);
  for (int i : {0, 1})
    if (Line(i)) Line(i)->object().SetActive(true);
  for (int i : {0, 1})
    if (Line(i)) Line(i)->ResetThunderRankB();
}

Routine WeaponMainShip4::ieWeaponSuper() { return SuperLoop(kSuperRate, true); }

Routine WeaponMainShip4::SuperRound() {
  if (firePointSuper) Spawn(superBulletPrefab, firePointSuper->position(), 0);
  co_return;
}

SW_COMPONENT(WeaponMainShip4);

}  // namespace sw::KZV::Ship::MainShip
