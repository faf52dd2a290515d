/*
 * Runs two kinds of fire: straight volleys spawned from fire point 0, and up to five laser objects
 * that timed loops light and fade. The rank decides how StartFire sets the weapon going and how
 * UpgradeWeapon works out the damage. A lit laser stays on until it is put out, so a pause, the
 * start of a super and a level change outside a super force them all off. When isSuper falls,
 * ieWeaponSuper ends the super and brings normal fire back.
 */
#include "ships/main/weapon_main_ship5.hpp"

#include <cmath>

#include "foundation/state/static_variable.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"

namespace sw::KZV::Ship::MainShip {

// Base 5 at level 2 gives 7.5 and so 8, while base 3 gives 4.5 and so 4. The level indexes the
// table unchecked, which is why UpgradeWeapon tests the range first.
int WeaponMainShip5::BeamDamage(int base, int level) {
  return static_cast<int>(std::nearbyint(static_cast<float>(base) * kBeamFactor[level]));
}

void WeaponMainShip5::Describe(Fields& f) {
  BaseShipWeapon::Describe(f);
  f("containLasers", containLasers);
}

void WeaponMainShip5::getAllComponents() {
  laserSound = Ref<AudioSource>(containLasers ? containLasers->object().Get<AudioSource>() : nullptr);
  audioShot = Ref<AudioSource>(Get<AudioSource>());
  // Laser i is child i of containLasers. With three children, slots 3 and 4 stay null, and both
  // Light and disableAllGuns skip them.
  for (int i = 0; i < kGuns; ++i) {
    auto k = static_cast<size_t>(i);
    bool has = containLasers && i < containLasers->childCount();
    laserObjects[k] = Ref<Object>(has ? &containLasers->child(i).object() : nullptr);
    laserAnimators[k] = Ref<Animator>(has ? laserObjects[k]->Get<Animator>() : nullptr);
  }
  hashEndLaser = AnimationHash("EndLaser");
}

void WeaponMainShip5::StartFire() { StartFireByRank(currentrankShip > TypeRankShip::C, ieOnFireNormal()); }

void WeaponMainShip5::PauseFire() {
  // The forced switch-off covers a pulse loop cut between its on and off steps, whose laser would
  // otherwise stay lit.
  BaseShipWeapon::PauseFire();
  disableAllGuns(true);
}

void WeaponMainShip5::StartSuper() {
  disableAllGuns(true);
  BaseShipWeapon::StartSuper();
}

void WeaponMainShip5::UpgradeWeapon(int currentUpgrade) {
  BaseShipWeapon::UpgradeWeapon(currentUpgrade);
  // A level outside 0..5 keeps whatever damage the base call left.
  if (currentUpgrade >= 0 && currentUpgrade <= 5) {
    if (currentrankShip > TypeRankShip::C)
      SplitDamage(kDivisor[currentUpgrade]);
    else
      damage1Bullet = BeamDamage(baseDamageShip, currentUpgrade);
  }
  // During a super the new level only changes the damage here; ieWeaponSuper calls StartFire once
  // the super is over.
  if (isSuper) return;
  // The full stop matters because levels light different guns: going from level 4 to 5, gun 0
  // would stay lit beside guns 1 to 4.
  PauseFire();
  StartFire();
}

void WeaponMainShip5::PlayLaserSound() {
  if (laserSound) laserSound->Play();
}

Routine WeaponMainShip5::ieWeaponFire() {
  co_await Seconds(StaticVariable::delayReady);
  for (;;) {
    ActiveLaserGun();
    PlayLaserSound();
    co_await Seconds(kPulseOn);
    disableAllGuns(false);
    co_await Seconds(kPulseOff);
  }
}

Routine WeaponMainShip5::ieSkillRankB() {
  co_await Seconds(StaticVariable::delayReady * 1.5f);
  for (;;) {
    ActiveLaserGun();
    PlayLaserSound();
    co_await Seconds(kFlash1);
    disableAllGuns(false);
    co_await Seconds(kGap);
    ActiveLaserGun();
    PlayLaserSound();
    co_await Seconds(kFlash2);
    disableAllGuns(false);
    co_await Seconds(kRest);
  }
}

Routine WeaponMainShip5::ieWeaponSuper() {
  while (isSuper) co_await NextFrame();
  BaseShipWeapon::StopSuper();
  StartFire();
}

Routine WeaponMainShip5::ieOnFireNormal() { return ShootLoop(kVolleyRate); }

// Bursts run as routines of their own, so Shoot returns at once instead of waiting for the later
// rows. The longest burst takes 0.07 s, less than kVolleyRate.
void WeaponMainShip5::Shoot(int currentUpgrade) {
  if (audioShot) audioShot->Play();
  if (currentUpgrade == 0 || currentUpgrade == 1) ieNoUpgrade_Up1_Normal();
  if (currentUpgrade == 2 || currentUpgrade == 3) StartRoutine(ieUpgrade2_3Normal());
  if (currentUpgrade == 4 || currentUpgrade == 5) StartRoutine(ieUpgrade4_5Normal());
}

void WeaponMainShip5::Row(float offset) {
  Vec2 at = FirePointPosition(0);
  // Offset 0 spawns one bullet, since a pair would lie exactly on top of each other.
  if (offset == 0) {
    Spawn(BulletAt(0), at, 0);
    return;
  }
  Spawn(BulletAt(0), at + Vec2{-offset, 0}, 0);
  Spawn(BulletAt(0), at + Vec2{offset, 0}, 0);
}

void WeaponMainShip5::ieNoUpgrade_Up1_Normal() { Row(kSideStep); }

Routine WeaponMainShip5::ieUpgrade2_3Normal() {
  Row(0);
  co_await Seconds(baseDelayShot);
  Row(kSideStep);
}

// Rows at x offsets 0, 0.2 and 0.4 make 1 + 2 + 2 = 5 bullets, matching the 5 in kDivisor. Row
// reads the fire point afresh, so later rows follow a moving ship.
Routine WeaponMainShip5::ieUpgrade4_5Normal() {
  Row(0);
  co_await Seconds(baseDelayShot);
  Row(kSideStep);
  co_await Seconds(baseDelayShot);
  Row(2 * kSideStep);
}

// Only switches guns on. Indices must lie in 0..4.
void WeaponMainShip5::Light(std::initializer_list<int> guns) {
  for (int g : guns)
    if (auto& gun = laserObjects[static_cast<size_t>(g)]) gun->SetActive(true);
}

void WeaponMainShip5::NoUpgrade() { Light({0}); }
void WeaponMainShip5::Upgrade1() { Light({1, 2}); }
void WeaponMainShip5::Upgrade2() { Light({1, 2}); }
void WeaponMainShip5::Upgrade3() { Light({0, 1, 2}); }
void WeaponMainShip5::Upgrade4() { Light({0, 1, 2}); }
void WeaponMainShip5::Upgrade5() { Light({1, 2, 3, 4}); }

void WeaponMainShip5::disableAllGuns(bool forceDisable) {
  for (int i = 0; i < kGuns; ++i) {
    auto k = static_cast<size_t>(i);
    // Forcing cuts the lasers off at once; otherwise the end animation restarts from its
    // beginning, and only on guns that are lit.
    if (forceDisable) {
      if (laserObjects[k]) laserObjects[k]->SetActive(false);
    } else if (laserAnimators[k] && laserObjects[k] && laserObjects[k]->activeInHierarchy()) {
      // The fade-out state puts the gun out itself when it ends.
      laserAnimators[k]->Play(hashEndLaser, 0, 0);
    }
  }
}

SW_COMPONENT(WeaponMainShip5);

}  // namespace sw::KZV::Ship::MainShip
