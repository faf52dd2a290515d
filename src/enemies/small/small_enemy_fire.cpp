/*
 * Drives a small enemy's gun with a coroutine that alternates random pauses with Shoot. Each
 * kind's Shoot calls back into ShootFrom for its fire points, and ShootFrom picks the bullets'
 * carrier before firing. Enabling and the attack window both start the loop, and StopAttack or
 * disabling ends every running copy.
 */
#include "enemies/small/small_enemy_fire.hpp"

#include "battle/recipes/aim.hpp"
#include "battle/recipes/attack_window.hpp"

namespace sw {

void SmallEnemyFire::Describe(Fields& f) {
  f("BulletPrefabs", BulletPrefabs)("minRandom", minRandom)("maxRandom", maxRandom);
}

void SmallEnemyFire::ResetFireRate() {
  timing_.minRandom.CopyCurrent(minRandom);
  timing_.maxRandom.CopyCurrent(maxRandom);
}

void SmallEnemyFire::StartAttack() { StartRoutine(StartFire()); }
void SmallEnemyFire::StopAttack() { StopAllRoutines(); }

void SmallEnemyFire::OnWake() {
  m_enemy = JoinAttackWindow(*this, &SmallEnemyFire::StartAttack, &SmallEnemyFire::StopAttack);
}

void SmallEnemyFire::OnEnable() {
  // Overwrites the template's pauses before the routine that draws from them starts.
  ResetFireRate();
  StartRoutine(StartFire());
}

void SmallEnemyFire::OnDisable() { StopAllRoutines(); }

Routine SmallEnemyFire::StartFire() {
  co_await Seconds(Random::Range(0.f, timing_.firstWaitMax));
  for (;;) {
    if (timing_.shootFirst) Shoot();
    // Drawn anew for each pause, so shots keep no fixed rhythm.
    co_await Seconds(Random::Range(minRandom, maxRandom));
    if (!timing_.shootFirst) Shoot();
  }
}

void SmallEnemyFire::ShootFrom(const Transform& point) {
  // An enemy that carries its bullets along its orbit hands them to the carrier while it flies.
  Transform* carrier = nullptr;
  if (Enemy* enemy = m_enemy.get(); enemy && enemy->BulletIsChild)
    if (Transform* t = enemy->tr_parentBullet.get(); t && t->object().activeInHierarchy()) carrier = t;
  Fire(BulletPrefabs, point, carrier);
}

}  // namespace sw
