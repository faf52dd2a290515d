/*
 * Fires main ship 3's mirrored twin shots in bursts, with the burst length and damage divisor both
 * derived from Rounded. Ordinary fire leaves from fire point 0, while the rank-B rocket and the
 * super fan start at the ship's own position with angles measured from 0.
 */
#include "ships/main/weapon_main_ship3.hpp"

#include <cmath>

#include "battle/player/player_links.hpp"
#include "foundation/sound/sound_controller.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/random.hpp"

namespace sw::KZV::Ship::MainShip {

namespace {
constexpr float kForwardMin = 0.1f, kForwardMax = 0.3f;  // units ahead of the muzzle
constexpr int kAngleMin = -6, kAngleMax = 5;             // whole degrees, both included

void PlayShot3() {
  if (SoundController::instance) SoundController::instance->playShot3();
}
}  // namespace

int WeaponMainShip3::Rounded(int booster) {
  // In the default rounding mode halves go to the even number, so levels 0 to 5 give 0, 2, 3, 4, 6
  // and 8. std::round would make level 3 (4.5) a 5 and change both the burst and the divisor.
  return static_cast<int>(std::nearbyint(1.5f * static_cast<float>(booster)));
}

void WeaponMainShip3::Describe(Fields& f) {
  BaseShipWeapon::Describe(f);
  f("superBulletPrefab", superBulletPrefab)("addtionBulletPrefab", addtionBulletPrefab);
}

void WeaponMainShip3::UpgradeWeapon(int currentUpgrade) {
  BaseShipWeapon::UpgradeWeapon(currentUpgrade);
  SplitDamage(Divisor(booster));
}

Routine WeaponMainShip3::ieWeaponFire() {
  co_await Seconds(StaticVariable::delayReady);
  for (;;) {
    co_await Shoot();
    co_await Seconds(kBurstPause);
  }
}

Routine WeaponMainShip3::Shoot() {
  // Fixed for the whole burst: 4 pairs at level 0 and 12 at level 5, where the divisors are 1 and
  // 9.
  const int pairs = PairsPerBurst(booster);
  for (int i = 0; i < pairs; ++i) {
    // One angle and one forward offset serve both bullets, so the twins stay level and mirror each
    // other. A positive angle spreads them and a negative one makes them cross.
    auto a = static_cast<float>(Random::Range(kAngleMin, kAngleMax + 1));
    float forward = Random::Range(kForwardMin, kForwardMax);
    Spawn(BulletAt(0), 0, a, {-kSideOffset, forward});
    Spawn(BulletAt(0), 0, -a, {kSideOffset, forward});
    PlayShot3();
    co_await Seconds(baseFireRate);
  }
}

Routine WeaponMainShip3::ieSkillRankB() {
  co_await Seconds(StaticVariable::delayReady);
  // A second wait before the loop holds back the first rocket by a full interval as well as the
  // ready delay.
  co_await Seconds(firerateAdditionWeapon);
  for (;;) {
    Spawn(addtionBulletPrefab, transform().position(), 0);
    co_await Seconds(firerateAdditionWeapon);
  }
}

Routine WeaponMainShip3::ieWeaponSuper() { return SuperLoop(kSuperPause); }

Routine WeaponMainShip3::SuperRound() {
  PlayShot3();
  Vec2 at = transform().position();
  Spawn(superBulletPrefab, at, 0);
  for (int k = 1; k <= kFanSteps; ++k) {
    auto fk = static_cast<float>(k);
    // Left bullets turn by plus and right ones by minus, so the fan opens outwards. Step 10 sits
    // 0.5 units out at 50 degrees, and 1 + 2 x 10 gives 21 bullets.
    Spawn(superBulletPrefab, at + Vec2{-kFanStep * fk, 0}, kFanAngle * fk);
    Spawn(superBulletPrefab, at + Vec2{kFanStep * fk, 0}, -kFanAngle * fk);
  }
  co_return;
}

SW_COMPONENT(WeaponMainShip3);

}  // namespace sw::KZV::Ship::MainShip
