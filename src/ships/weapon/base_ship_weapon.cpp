/*
 * Drives a main ship's fire as up to three routines: the normal loop, the rank-B addition and the
 * super. Enabling the ship starts the normal fire and applies the current booster; a super stops
 * both of the other loops and, when its own loop ends, starts them again. `isSuper` is the shared
 * switch: `SuperLoop` runs while it is set, and a `ShootLoop` can hold its fire on it. The
 * remaining helpers turn a booster level into damage and volleys, and skip templates, fire points
 * and effects that are absent.
 */
#include "ships/weapon/base_ship_weapon.hpp"

#include <utility>

#include "battle/player/player_links.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/pool.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw::KZV::Ship::MainShip {

namespace {
constexpr float kBoosterStep = 0.5f;
}

void BaseShipWeapon::Describe(Fields& f) {
  BaseMainShip::Describe(f);
  f("baseBulletPrefabs", baseBulletPrefabs)("firePoints", firePoints)("spawnEffects", spawnEffects)(
      "superEffect", superEffect, kOptional)("testSkillrankB", testSkillrankB);
}

void BaseShipWeapon::OnWake() {
  BaseMainShip::OnWake();
  // Whatever value the flag had before waking is dropped, so a test has to set it afterwards.
  testSkillrankB = false;
  getAllComponents();
}

void BaseShipWeapon::OnEnable() {
  BaseMainShip::OnEnable();
  StartFire();
  UpgradeWeapon(booster);
}

void BaseShipWeapon::OnDisable() {
  StopAllRoutines();
  // Clears `isSuper` along with the routines. Left set, it would keep a `ShootLoop` with
  // `holdInSuper` waiting after the ship is enabled again, with no super loop left to clear it.
  StopSuper();
}

bool BaseShipWeapon::AdditionAllowed() const {
  return testSkillrankB || StaticVariable::playmode() == PlayMode::TRIAL ||
         StaticVariable::playmode() == PlayMode::ARENA || currentrankShip > TypeRankShip::C;
}

void BaseShipWeapon::StartFire() {
  // A loop that still runs is replaced, never doubled (a resume after a pause, a super ending twice).
  StopRoutine(corouWeaponFire);
  StopRoutine(corouWeaponAddition);
  // `corouWeaponSuper` is left alone on purpose of order: `SuperLoop` calls `StartFire` from
  // inside that very routine.
  corouWeaponFire = StartRoutine(ieWeaponFire());
  if (AdditionAllowed()) corouWeaponAddition = StartRoutine(ieSkillRankB());
}

// Unlike `StartFire`, the caller decides on the rank, and `AdditionAllowed` is not asked. Below
// rank B `rankBFire` is not started.
void BaseShipWeapon::StartFireByRank(bool rankB, Routine rankBFire) {
  StopRoutine(corouWeaponFire);
  StopRoutine(corouWeaponAddition);
  if (rankB) {
    corouWeaponAddition = StartRoutine(ieSkillRankB());
    corouWeaponFire = StartRoutine(std::move(rankBFire));
  } else {
    corouWeaponFire = StartRoutine(ieWeaponFire());
  }
}

void BaseShipWeapon::PauseFire() {
  StopAllRoutines();
  StopSuper();
}

void BaseShipWeapon::StartSuper() {
  // Set before the routine starts, since `SuperLoop` tests it on entry and would otherwise go
  // straight to its end.
  isSuper = true;
  if (superEffect) superEffect->SetActive(true);
  StopRoutine(corouWeaponFire);
  StopRoutine(corouWeaponAddition);
  StopRoutine(corouWeaponSuper);
  corouWeaponSuper = StartRoutine(ieWeaponSuper());
}

// Only lowers the flag and hides the effect. A running `SuperLoop` notices at its next turn and
// then restarts the normal fire, whereas `PauseFire` stops the routines first, so nothing
// restarts.
void BaseShipWeapon::StopSuper() {
  isSuper = false;
  if (superEffect) superEffect->SetActive(false);
}

// Each booster level adds half of the static base. Level 3 with a base of 25 gives 2.5 * 25 =
// 62.5, cut to 62. Starting from `baseDamageStatic` keeps repeated calls from compounding.
void BaseShipWeapon::UpgradeWeapon(int b) {
  booster = b;
  baseDamageShip =
      static_cast<int>((static_cast<float>(b) * kBoosterStep + 1.f) * static_cast<float>(baseDamageStatic));
}

const Template& BaseShipWeapon::BulletAt(size_t i) const {
  // Static, so that the returned reference stays valid when the index is out of range; `Spawn`
  // then skips the empty template.
  static const Template kNone;
  return i < baseBulletPrefabs.size() ? baseBulletPrefabs[i] : kNone;
}

bool BaseShipWeapon::HasFirePoint(int i) const {
  return i >= 0 && static_cast<size_t>(i) < firePoints.size() && firePoints[static_cast<size_t>(i)];
}

// Falls back to the ship's own position. The `Spawn` that takes a fire point does not use this
// fallback, as it checks `HasFirePoint` first.
Vec2 BaseShipWeapon::FirePointPosition(int i) const {
  return HasFirePoint(i) ? firePoints[static_cast<size_t>(i)]->position() : transform().position();
}

void BaseShipWeapon::Spawn(const Template& bullet, Vec2 at, float angle) {
  if (bullet) Pool::Spawn(bullet, at, angle);
}

void BaseShipWeapon::Spawn(const Template& bullet, int firePoint, float angle, Vec2 offset) {
  if (HasFirePoint(firePoint)) Spawn(bullet, FirePointPosition(firePoint) + offset, angle);
}

void BaseShipWeapon::CollectMuzzles() {
  muzzles.clear();
  // An entry without an effect still takes a null slot, so that index i means the same in
  // `muzzles` and `spawnEffects`; `Flash` skips the null.
  for (auto& effect : spawnEffects) muzzles.emplace_back(effect ? effect->Get<ParticleSystem>() : nullptr);
}

void BaseShipWeapon::Flash(int i) {
  auto k = static_cast<size_t>(i);
  if (i >= 0 && k < muzzles.size() && muzzles[k]) muzzles[k]->Play();
}

Routine BaseShipWeapon::SuperLoop(float pause, bool pauseFirst) {
  // The flag is tested only here, so a round or pause under way is finished. With `pauseFirst`, a
  // flag cleared during the pause still lets one more round fire.
  while (isSuper) {
    if (pauseFirst) co_await Seconds(pause);
    co_await SuperRound();
    if (!pauseFirst) co_await Seconds(pause);
  }
  // The qualified name calls this class's version even if a weapon overrides `StopSuper`, so an
  // override does not run when the loop ends by itself.
  BaseShipWeapon::StopSuper();
  StartFire();
}

Routine BaseShipWeapon::ShootLoop(float interval, bool holdInSuper) {
  co_await Seconds(StaticVariable::delayReady);
  for (;;) {
    while (holdInSuper && isSuper) co_await NextFrame();
    // `booster` is read anew for each volley, so an upgrade changes the pattern without a restart
    // of the loop.
    Shoot(booster);
    co_await Seconds(interval);
  }
}

void BaseShipWeapon::Volley(int level) {
  switch (level) {
    case 0:
      NoUpgrade();
      break;
    case 1:
      Upgrade1();
      break;
    case 2:
      Upgrade2();
      break;
    case 3:
      Upgrade3();
      break;
    case 4:
      Upgrade4();
      break;
    case 5:
      Upgrade5();
      break;
    default:
      break;
  }
}

// The remainder is lost: 62 split by 4 gives 15 per bullet, 60 in total. Negative divisors count
// as 1 too.
void BaseShipWeapon::SplitDamage(int divisor) { damage1Bullet = baseDamageShip / (divisor > 0 ? divisor : 1); }

void BaseShipWeapon::SplitDamage(const int (&divisors)[6], int level) {
  if (level >= 0 && level <= 5) SplitDamage(divisors[level]);
}

}  // namespace sw::KZV::Ship::MainShip
