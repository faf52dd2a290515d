/*
 * Runs boss 3's weapons as endless routines that alternate waits with pooled shots or with a laser
 * switched on and off. StartFire on a gun or cannon arms its part through ArmBoss3Part, then
 * starts the firing loop. Main cannon 1 keeps two routines side by side, one aiming and one
 * firing, joined by the isRotate flag, while the laser's damage is dealt on contact by a component
 * of its own. Main cannon 2 trades its first loop for two parallel ones when nextStateFire is
 * called. OnWake has to come before StartFire, because it looks up the health manager and the
 * difficulty's values.
 */
#include "bosses/campaign/boss3/boss3_weapons.hpp"

#include <algorithm>

#include "battle/enemy/enemy_links.hpp"
#include "battle/level/level_manager.hpp"
#include "bosses/campaign/boss3/boss3_health_manager.hpp"
#include "bosses/campaign/common/boss_aim.hpp"
#include "enemies/projectiles/hit_rule.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/state/game_config.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/core/if_set.hpp"
#include "platform/engine.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw {

SW_COMPONENT(Gun1Boss3Controller);
SW_COMPONENT(MainCannon1Boss3);
SW_COMPONENT(LaserCannon1Boss3);
SW_ACTION(LaserCannon1Boss3, DisableParrent);
SW_COMPONENT(MainCannon2Boss3);

// The flag is set on each call, but the list is searched by address first, so a transform already
// in it is not added again. With no level manager there is no list to search and the target goes
// straight to the addTarget hook, if one is set.
void ArmBoss3Part(Boss3HealthManager* part, Transform& target) {
  if (part) part->isHurt = true;
  if (LevelManager* level = LevelManager::instance.get()) {
    const auto& list = level->listEnemy;
    if (std::any_of(list.begin(), list.end(), [&](const Ref<Transform>& r) { return r.get() == &target; })) return;
  }
  if (const auto& add = EnemyLinks::Get().addTarget) add(target);
}

// Front gun.

void Gun1Boss3Controller::Describe(Fields& f) {
  f("bullet", bullet)("spark", spark, kOptional)("spawnPoints", spawnPoints);
}

void Gun1Boss3Controller::OnWake() {
  shot_sound_effect = Ref<AudioSource>(Get<AudioSource>());
  health_manager = Ref<Boss3HealthManager>(Get<Boss3HealthManager>());
}

void Gun1Boss3Controller::StartFire() {
  ArmBoss3Part(health_manager.get(), transform());
  StartRoutine(threadFire());
}

Routine Gun1Boss3Controller::threadFire() {
  for (;;) {
    co_await Seconds(Random::Range(kRestMin, kRestMax));
    PlayIfSet(spark.get());
    PlayIfSet(shot_sound_effect.get());
    // The pair needs two muzzles. With fewer, the spark and sound still play and the loop goes
    // back to its rest, which keeps it from spinning.
    if (spawnPoints.size() < 2) continue;
    const float angle = spawnPoints[0]->rotation();  // both shots leave along the first muzzle
    Pool::Spawn(bullet, spawnPoints[0]->position(), angle);
    Pool::Spawn(bullet, spawnPoints[1]->position(), angle);
  }
}

// Main cannon 1.

void MainCannon1Boss3::Describe(Fields& f) {
  f("rotateSpeed", rotateSpeed)("_laser", _laser)("accumulation", accumulation, kOptional)("spark", spark, kOptional);
  f("powerupSwoosh", powerupSwoosh, kOptional)("impactLaser", impactLaser, kOptional);
}

float MainCannon1Boss3::PauseFor(int difficulty) {
  switch (difficulty) {
    case 0:
      return 1;
    case 1:
      return 0.8f;
    case 2:
      return 0.65f;
    default:
      return 0;
  }
}

void MainCannon1Boss3::OnWake() {
  m_transform = Ref<Transform>(&transform());
  if (HealthManager* ship = EnemyLinks::Player()) m_target = Ref<Transform>(&ship->transform());
  wait4fire = PauseFor(StaticVariable::Choose_difficultly);
  health_manager = Ref<Boss3HealthManager>(Get<Boss3HealthManager>());
}

void MainCannon1Boss3::OnEnable() {
  isRotate = true;
  rotation_ = StartRoutine(ienumRotation());
}

// The loop ends by itself at the first check after isRotate turns false, which is what freezes the
// aim. Turning it again therefore takes a new routine, not just the flag.
Routine MainCannon1Boss3::ienumRotation() {
  while (isRotate) {
    // The ship may not have existed at wake, so the lookup is repeated each frame until it yields
    // a target.
    if (!m_target)
      if (HealthManager* ship = EnemyLinks::Player()) m_target = Ref<Transform>(&ship->transform());
    // While the time scale is zero the cannon holds its angle, though the routine keeps ticking.
    if (m_target && Time::scale() > 0) {
      const float angle = BossAim::DownAt(transform().position(), m_target->position());
      tempAngle2bullet = {0, angle};
      transform().SetRotation(BossAim::Blend(transform().rotation(), angle, rotateSpeed, Time::delta()));
    }
    co_await NextFrame();
  }
}

void MainCannon1Boss3::StartFire() {
  ArmBoss3Part(health_manager.get(), transform());
  StartRoutine(ienumFire());
}

Routine MainCannon1Boss3::ienumFire() {
  for (;;) {
    // One attack cycle is this pause, the 1.2 s charge and the 0.8 s laser. With a pause of 0.8 s
    // that makes 2.8 s; with a pause of 0 it is 2 s and one frame.
    if (wait4fire > 0)
      co_await Seconds(wait4fire);
    else
      co_await NextFrame();
    PlayIfSet(accumulation.get());
    PlayIfSet(powerupSwoosh.get());
    co_await Seconds(kChargeSeconds);
    PlayIfSet(spark.get());
    if (AudioSource* swoosh = powerupSwoosh.get()) swoosh->Stop();
    PlayIfSet(impactLaser.get());
    ShakeCamera(kShakeSeconds, kShakeMagnitude, kShakePower);
    // Cleared before the laser comes on, so the beam keeps the charge's last aim for its whole 0.8
    // s instead of sweeping after the ship.
    isRotate = false;
    if (_laser) _laser->SetActive(true);
    co_await Seconds(kLaserSeconds);
    if (ParticleSystem* s = spark.get()) s->Stop();
    if (_laser) _laser->SetActive(false);
    isRotate = true;
    // Stopping the old handle first leaves one aiming routine at most; two would both turn the
    // cannon in the same frame.
    StopRoutine(rotation_);
    rotation_ = StartRoutine(ienumRotation());
  }
}

void MainCannon1Boss3::disableLaser() {
  if (_laser) _laser->SetActive(false);
}

// Stopping the routines can cut ienumFire between switching the laser on and off, so the laser is
// put out by hand afterwards. The aiming routine ends here too.
void MainCannon1Boss3::StopFire() {
  StopAllRoutines();
  disableLaser();
  SetEnabled(false);
}

// The laser's damage.

void LaserCannon1Boss3::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("spark", spark, kOptional);
}

void LaserCannon1Boss3::OnWake() { BulletDamage = GameConfig::DamageBulletEnemy[kDamageIndex]; }

void LaserCannon1Boss3::OnTriggerEnter(Collider& other) {
  // A contact that HitShip does not count as a hit leaves the spark alone. On a hit the spark
  // moves to the touched collider's own position.
  if (!HitShip(TargetRule::Standard, other, transform().position(), BulletDamage)) return;
  if (ParticleSystem* s = spark.get()) {
    s->transform().SetPosition(other.transform().position());
    s->Play();
  }
}

void LaserCannon1Boss3::DisableParrent() {
  if (Transform* parent = transform().parent()) parent->object().SetActive(false);
}

// Main cannon 2.

void MainCannon2Boss3::Describe(Fields& f) {
  f("soundEffect", soundEffect, kOptional)("shot2Effect", shot2Effect, kOptional)("prefab_bullet", prefab_bullet);
  f("prefab_bullet_2", prefab_bullet_2)("m_animator", m_animator, kOptional)("angleFire2", angleFire2)("fireRate",
                                                                                                       fireRate);
}

void MainCannon2Boss3::OnWake() {
  m_transform = Ref<Transform>(&transform());
  // The spark is taken by position, as the second child, so reordering the children changes what
  // is found. With fewer than two children it stays unset.
  if (transform().childCount() > 1) spark = Ref<ParticleSystem>(transform().child(1).object().Get<ParticleSystem>());
  hashOpen = AnimationHash("MainCannon2Open");
  health_manager = Ref<Boss3HealthManager>(Get<Boss3HealthManager>());
  const int d = StaticVariable::Choose_difficultly;
  // Also keeps d within the two three-entry tables below.
  if (d < 0 || d > 2) return;  // keeps the template's values
  static constexpr float kAngles[] = {28, 30, 32};
  static constexpr int kRates[] = {4, 5, 6};
  angleFire2 = kAngles[d];
  fireRate = kRates[d];
}

void MainCannon2Boss3::StartFire() {
  ArmBoss3Part(health_manager.get(), transform());
  StartRoutine(threadFire());
}

// threadFire has to end first, or its turned rings would go on among the new ones. The two
// routines started here share no state and keep their own time.
void MainCannon2Boss3::nextStateFire() {
  StopAllRoutines();
  if (health_manager) health_manager->isHurt = true;
  StartRoutine(ienumNextStateFire());
  StartRoutine(ienumNextStateFire2());
}

// Nine shots 40 degrees apart close a full circle: an offset of 4 gives 4, 44, 84 and so on up to
// 324.
void MainCannon2Boss3::Ring(float offset) {
  const Vec2 at = transform().position();
  for (int i = 0; i < kRingBullets; ++i) Pool::Spawn(prefab_bullet, at, static_cast<float>(i) * kRingStep + offset);
}

// One series: the spark and the sound, then `fireRate` rings, each after a short gap, turned 4 degrees further
// each and `step` x `j` degrees further for the series.
Routine MainCannon2Boss3::Series(float step, int j) {
  PlayIfSet(spark.get());
  PlayIfSet(soundEffect.get());
  for (int k = 0; k < fireRate; ++k) {
    co_await Seconds(kRingGap);
    // With a step of 5, the fourth ring (k = 3) of the third series (j = 2) is turned 5 x 2 + 4 x
    // 3 = 22 degrees.
    Ring(step * static_cast<float>(j) + 4 * static_cast<float>(k));
  }
}

Routine MainCannon2Boss3::threadFire() {
  static constexpr int kSeries = 3;
  static constexpr float kSeriesStep = 5;  // degrees a series
  if (m_animator) m_animator->Play(hashOpen, 0, 0);
  co_await Seconds(2);
  for (;;) {
    co_await Seconds(2);
    co_await Seconds(0.5f);
    // The first series starts 4.5 s after the call. The three begin at 0, 5 and 10 degrees, and
    // awaiting each one keeps them from overlapping.
    for (int j = 0; j < kSeries; ++j) {
      if (j > 0) co_await Seconds(0.5f);
      co_await Series(kSeriesStep, j);
    }
  }
}

Routine MainCannon2Boss3::ienumNextStateFire() {
  static constexpr int kSeries = 6;
  if (m_animator) m_animator->Play(hashOpen, 0, 0);
  co_await Seconds(1.2f);
  co_await Seconds(1.2f);
  for (;;) {
    co_await Seconds(0.8f);
    for (int j = 0; j < kSeries; ++j) {
      if (j > 0) co_await Seconds(0.8f);
      // A step of 0 cancels j, so the six series repeat the same angles, unlike those of
      // threadFire.
      co_await Series(0, j);
    }
    co_await Seconds(1.2f);
  }
}

// The first fan comes 6 s in, after the ring routine has begun. Five fans leave 0.3 s apart, then
// 3.3 s pass before the next five.
Routine MainCannon2Boss3::ienumNextStateFire2() {
  co_await Seconds(3);
  co_await Seconds(3);
  for (;;) {
    for (int n = 0; n < kFans; ++n) {
      if (n > 0) co_await Seconds(0.3f);
      const Vec2 at = transform().position();
      for (int i = 0; i < kFanBullets; ++i) {
        // Eight shots 45 degrees apart go all the way round: from 28 degrees they leave at 28, 73
        // and so on up to 343.
        Pool::Spawn(prefab_bullet_2, at, angleFire2 + static_cast<float>(i) * kFanStep);
        PlayIfSet(shot2Effect.get());
      }
    }
    co_await Seconds(0.3f);
    co_await Seconds(3);
  }
}

}  // namespace sw
