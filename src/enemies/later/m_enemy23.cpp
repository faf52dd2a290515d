/*
 * Fires in a left-then-right cycle that the attack window starts and stops, and optionally puts a
 * fly-up stage before it. The plain variant only shows its flying wings on enabling and leaves the
 * rest to the window. The fly-up variant passes through a chain in which each step starts the
 * next: wait for sight, lie still, rise, land. Landing is what lets the window open, so firing
 * cannot begin earlier in that chain.
 */
#include "enemies/later/m_enemy23.hpp"

#include "battle/enemy/enemy.hpp"
#include "battle/recipes/aim.hpp"
#include "battle/recipes/attack_window.hpp"
#include "enemies/later/difficulty_records.hpp"
#include "enemies/later/fly_up.hpp"
#include "enemies/medium/medium_kit.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "platform/core/if_set.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw {

void mEnemy23::EnemyParameter::Describe(Fields& f) {
  f("delayBullet", delayBullet)("delayChangeGun", delayChangeGun)("delayWaveAttack", delayWaveAttack);
}

void mEnemy23::Describe(Fields& f) {
  f("FirePointLeft", FirePointLeft)("FirePointRight", FirePointRight)("wing_rotate", wing_rotate, kOptional);
  f("wing_idle", wing_idle, kOptional)("bulletPrefab", bulletPrefab)("isFlyUpInScreen", isFlyUpInScreen);
  f("sound_wing", sound_wing, kOptional)("parameter", parameter, kChild)("def_size", def_size);
}

void mEnemy23::OnWake() {
  if (Enemy* e = JoinAttackWindow(*this, &mEnemy23::StartAttack, &mEnemy23::StopAttack)) m_enemy = *e;
  muzzleGunLeft = SparksOf(FirePointLeft);
  muzzleGunRight = SparksOf(FirePointRight);
  def_sortingOrder = FlyUp::Order(*this);
}

// One call switches both wing objects in opposite directions, so the spinning and the idle wings
// are not shown together; either may be absent.
void mEnemy23::ShowWings(bool flying) {
  if (Object* w = wing_rotate.get()) w->SetActive(flying);
  if (Object* w = wing_idle.get()) w->SetActive(!flying);
}

void mEnemy23::OnEnable() {
  // Read once per enabling; the firing routine picks its record by this value.
  currentDifficultly = CurrentDifficulty();
  if (!isFlyUpInScreen) {
    ShowWings(true);
    PlayIfSet(sound_wing.get());
    return;
  }
  FlyUp::Wait(*this, m_enemy.get());
  StartRoutine(co_CheckMoveInScreen());
  ShowWings(false);
}

void mEnemy23::OnDisable() {
  StopAllRoutines();
  // Its next life begins untouchable again.
  if (isFlyUpInScreen) FlyUp::Arm(*this, m_enemy.get(), false);
}

Routine mEnemy23::startSpawnBullet() {
  const EnemyParameter p = RecordFor(parameter, currentDifficultly);
  co_await Seconds(kFirstWait);
  for (;;) {
    for (size_t i = 0; i < FirePointLeft.size(); ++i) {
      if (Transform* point = FirePointLeft[i].get()) Fire(bulletPrefab, *point);
      if (i < muzzleGunLeft.size()) PlayIfSet(muzzleGunLeft[i].get());
      co_await Seconds(p.delayBullet);
    }
    // This adds to the wait after the last left shot: with the default 0.2 and 0.3 s, the first
    // right shot comes 0.5 s after it.
    co_await Seconds(p.delayChangeGun);
    for (size_t i = 0; i < FirePointRight.size(); ++i) {
      if (Transform* point = FirePointRight[i].get()) Fire(bulletPrefab, *point);
      if (i < muzzleGunRight.size()) PlayIfSet(muzzleGunRight[i].get());
      co_await Seconds(p.delayBullet);
    }
    co_await Seconds(p.delayWaveAttack);
  }
}

Routine mEnemy23::co_CheckMoveInScreen() {
  co_await NextFrame();
  FlyUp::Lie(transform(), def_size);
  while (!FlyUp::InSight(transform())) co_await NextFrame();
  StartRoutine(CoroutineFlyUp());
}

Routine mEnemy23::CoroutineFlyUp() {
  co_await Seconds(Random::Range(kLieMin, kLieMax));
  PlayIfSet(sound_wing.get());
  ShowWings(true);
  // The integer range excludes its end, so the spin is 1, 2 or 3 whole turns (-360, -720 or -1080
  // degrees), which leaves the final facing unaffected by the draw.
  float spin = -360.f * static_cast<float>(Random::Range(kSpinTurnsMin, kSpinTurnsEnd));
  FlyUp::Rise(transform(), spin).OnDone(*this, [this] { FlyUpDone(); });
}

void mEnemy23::FlyUpDone() {
  // With its collider on inside the screen area, the attack window opens.
  FlyUp::Land(*this, m_enemy.get(), def_sortingOrder);
}

SW_COMPONENT(mEnemy23);

}  // namespace sw
