/*
 * Fires main ship 2's two barrels in randomly scattered waves. WaveLength turns the booster level
 * into both the pairs per wave and the damage divisor, so longer waves carry weaker bullets. Rank
 * B sprays from its own list of points, and the super sends short bursts spread over consecutive
 * frames.
 */
#include "ships/main/weapon_main_ship2.hpp"

#include "battle/player/player_links.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/random.hpp"

namespace sw::KZV::Ship::MainShip {

void WeaponMainShip2::Describe(Fields& f) {
  BaseShipWeapon::Describe(f);
  f("additionBulletPrefab", additionBulletPrefab)("firePointsAdditionWeapon", firePointsAdditionWeapon, kOptional);
}

void WeaponMainShip2::getAllComponents() { CollectMuzzles(); }

void WeaponMainShip2::UpgradeWeapon(int currentUpgrade) {
  BaseShipWeapon::UpgradeWeapon(currentUpgrade);
  // Uses booster, the value the firing loop reads, so divisor and wave length agree. Levels 0 to 5
  // give 3, 4, 6, 7, 9 and 10.
  SplitDamage(WaveLength(booster));
}

Routine WeaponMainShip2::ieWeaponFire() {
  co_await Seconds(StaticVariable::delayReady);
  for (;;) {
    // The length is read once as a wave begins, so a level gained during a wave counts from the
    // next one.
    co_await spawnWaveBullet(WaveLength(booster));
    co_await Seconds(kWavePause);
  }
}

Routine WeaponMainShip2::spawnWaveBullet(int maxBullet) {
  for (int i = 0; i < maxBullet; ++i) {
    PlayerLinks::PlayShot();
    Flash(0);
    Flash(1);
    // The whole-number Range leaves out its upper bound, hence the + 1 to reach +5. Each barrel
    // draws its own angle.
    Spawn(BulletAt(0), 0, static_cast<float>(Random::Range(-kSpreadDegrees, kSpreadDegrees + 1)));
    Spawn(BulletAt(0), 1, static_cast<float>(Random::Range(-kSpreadDegrees, kSpreadDegrees + 1)));
    co_await Seconds(kPairInterval);
  }
}

Routine WeaponMainShip2::ieSkillRankB() {
  co_await Seconds(StaticVariable::delayReady);
  for (;;) {
    // Each point sends two bullets with separate scatter about its own rotation. With no points
    // set the loop still reaches the wait below, so it does not spin.
    for (auto& point : firePointsAdditionWeapon) {
      if (!point) continue;
      for (int k = 0; k < 2; ++k)
        Spawn(additionBulletPrefab, point->position(), point->rotation() + Random::Range(-deltaAngle, deltaAngle));
    }
    co_await Seconds(fireRateAdditionWeapon);
  }
}

Routine WeaponMainShip2::ieWeaponSuper() { return SuperLoop(kSuperPause); }

void WeaponMainShip2::SuperStep() {
  for (int k = 0; k < kSuperBulletsPerStep; ++k) Spawn(BulletAt(0), k % 2, Random::Range(kSuperMin, kSuperMax));
}

Routine WeaponMainShip2::spawnWaveBulletSuper() {
  PlayerLinks::PlayShot();
  Flash(0);
  Flash(1);
  SuperStep();
  // Starts at 1 because the first step has already fired with the flash. Three steps of four
  // bullets, alternating between the barrels, make 12 over three frames, so the burst's length
  // follows the frame rate.
  for (int step = 1; step < kSuperSteps; ++step) {
    co_await NextFrame();
    SuperStep();
  }
}

SW_COMPONENT(WeaponMainShip2);

}  // namespace sw::KZV::Ship::MainShip
