#include "ships/main/weapon_main_ship1.hpp"

#include "battle/player/player_links.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/registry.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw::KZV::Ship::MainShip {

namespace {
constexpr int kLevels = 6;
constexpr int kAdditionCount = 6;
constexpr float kAdditionAngles[kAdditionCount] = {-3, 3, -9, 9, -15, 15};
}  // namespace

void WeaponMainShip1::Describe(Fields& f) {
  BaseShipWeapon::Describe(f);
  f("AdditionBulletPrefab", AdditionBulletPrefab);
}

void WeaponMainShip1::getAllComponents() {
  muzzleSpawn.clear();
  for (auto& effect : spawnEffects) muzzleSpawn.emplace_back(effect ? effect->Get<ParticleSystem>() : nullptr);
}

void WeaponMainShip1::OnStart() { baseFireRate = kFireRate; }

void WeaponMainShip1::UpgradeWeapon(int currentUpgrade) {
  BaseShipWeapon::UpgradeWeapon(currentUpgrade);
  if (currentUpgrade >= 0 && currentUpgrade < kLevels) damage1Bullet = baseDamageShip / kDivisor[currentUpgrade];
}

void WeaponMainShip1::Shoot(int currentUpgrade) {
  PlayerLinks::PlayShot();
  switch (currentUpgrade) {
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

void WeaponMainShip1::Spawn(const Template& bullet, int firePoint, float angle) {
  auto i = static_cast<size_t>(firePoint);
  if (i >= firePoints.size() || !firePoints[i] || !bullet) return;
  Pool::Spawn(bullet, firePoints[i]->position(), angle);
}

void WeaponMainShip1::Flash(int i) {
  auto k = static_cast<size_t>(i);
  if (k < muzzleSpawn.size() && muzzleSpawn[k]) muzzleSpawn[k]->Play();
}

void WeaponMainShip1::Pair(int pair, int templateIndex, float angle) {
  static const Template kNone;
  auto t = static_cast<size_t>(templateIndex);
  const Template& bullet = t < baseBulletPrefabs.size() ? baseBulletPrefabs[t] : kNone;
  Spawn(bullet, 2 * pair, angle);
  Spawn(bullet, 2 * pair + 1, -angle);
  Flash(2 * pair);
  Flash(2 * pair + 1);
}

void WeaponMainShip1::NoUpgrade() { Pair(0, 0, 0), Pair(1, 0, 1); }
void WeaponMainShip1::Upgrade1() { Pair(0, 1, 0), Pair(1, 0, 1); }
void WeaponMainShip1::Upgrade2() { Pair(0, 1, 0), Pair(1, 0, 1), Pair(2, 0, 2); }
void WeaponMainShip1::Upgrade3() { Pair(0, 1, 0), Pair(1, 1, 1), Pair(2, 0, 2); }
void WeaponMainShip1::Upgrade4() { Pair(0, 1, 0), Pair(1, 1, 1), Pair(2, 0, 2), Pair(3, 0, 3); }
void WeaponMainShip1::Upgrade5() { Pair(0, 1, 0), Pair(1, 1, 1), Pair(2, 1, 2), Pair(3, 0, 3); }

Routine WeaponMainShip1::ieWeaponFire() {
  co_await Seconds(StaticVariable::delayReady);
  for (;;) {
    Shoot(booster);
    co_await Seconds(baseFireRate);
  }
}

Routine WeaponMainShip1::ieSkillRankB() {
  co_await Seconds(StaticVariable::delayReady);
  for (;;) {
    for (int i = 0; i < kAdditionCount; ++i) Spawn(AdditionBulletPrefab, i, kAdditionAngles[i]);
    co_await Seconds(firerateAdditionWeapon);
  }
}

Routine WeaponMainShip1::ieWeaponSuper() {
  static constexpr float kAngles[4] = {1, 3, 6, 9};
  static constexpr float kLastAngle = 14;
  while (isSuper) {
    PlayerLinks::PlayShot();
    for (int pair = 0; pair < 4; ++pair) Pair(pair, 1, kAngles[pair]);
    if (baseBulletPrefabs.size() > 1) {
      Spawn(baseBulletPrefabs[1], 6, kLastAngle);
      Spawn(baseBulletPrefabs[1], 7, -kLastAngle);
    }
    co_await Seconds(kSuperInterval);
  }
  BaseShipWeapon::StopSuper();
  BaseShipWeapon::StartFire();
}

SW_COMPONENT(WeaponMainShip1);

}  // namespace sw::KZV::Ship::MainShip
