/*
 * Fires four medium gunners from looping routines, each a chain of timed waits. The fan gunship
 * and the ring burster start and stop theirs through the attack window they join on waking, the
 * machine gun starts when enabled, and the twin gun starts a short routine whenever its base's
 * timer calls OnShot. Tuning comes from difficulty tables, either read when a routine begins or
 * copied into fields beforehand. Stopping a routine cuts it off at its current wait, so whatever
 * it switched on stays on until other code resets it.
 */
#include "enemies/later/later_gunners.hpp"

#include "battle/enemy/enemy.hpp"
#include "battle/recipes/aim.hpp"
#include "battle/recipes/attack_window.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "platform/core/if_set.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw {

const ByDifficulty<float> mEnemy13Controller::kRest{2.5f, 2.0f, 1.5f};
const ByDifficulty<float> MEnemy14::kTimeAttack{0.4f, 0.7f, 1.0f};
const ByDifficulty<float> MEnemy14::kTimeDelaySpawn{3, 4, 5};
const ByDifficulty<int> MEnemy14::kBullets{5, 7, 9};
const ByDifficulty<float> mEnemy9Controller::kDelayShot{1.0f, 0.9f, 0.8f};
const ByDifficulty<int> mEnemy9Controller::kShotTime{2, 2, 3};

namespace {

// The two fire routines of the fan gunship by difficulty; any other difficulty plays the normal values.
struct Cycle {
  int fireRate;
  float wait4fire, delayShot, delay2gun, firstWait;
};
constexpr ByDifficulty<Cycle> kSmall{
    {3, 3.0f, 0.1f, 0.2f, 0.5f}, {4, 2.5f, 0.1f, 0.2f, 0.5f}, {4, 2.0f, 0.1f, 0.2f, 0.5f}};
constexpr ByDifficulty<Cycle> kFans{
    {2, 4.0f, 0.2f, 0.3f, 1.5f}, {2, 3.5f, 0.2f, 0.25f, 1.5f}, {2, 3.0f, 0.2f, 0.2f, 1.5f}};

Ref<AudioSource> OwnSound(const Component& c) {
  AudioSource* a = c.Get<AudioSource>();
  return a ? Ref<AudioSource>(*a) : Ref<AudioSource>();
}

// An unset point only skips the shot; the caller's sounds and waits go on, so the rhythm holds.
void FireAt(const Template& bullet, const Ref<Transform>& point) {
  if (point) Fire(bullet, *point);
}

}  // namespace

// The fan gunship.

void mEnemy25Controller::Describe(Fields& f) {
  f("MuzzleFlashs", MuzzleFlashs)("FirePoints", FirePoints)("prefab_small_bullet", prefab_small_bullet);
  f("prefab_huge_bullet", prefab_huge_bullet)("audioShot1", audioShot1, kOptional)("audioShot2", audioShot2, kOptional);
}

void mEnemy25Controller::OnWake() {
  // The window calls these two methods, so nothing else here starts the fire routines.
  if (Enemy* e = JoinAttackWindow(*this, &mEnemy25Controller::StartAttack, &mEnemy25Controller::StopAttack))
    m_enemy = *e;
}

void mEnemy25Controller::OnStart() {
  if (Enemy* e = m_enemy.get()) e->minMoveSpeed = kRoamMin, e->maxMoveSpeed = kRoamMax;
}

void mEnemy25Controller::OnFire() {
  // The two routines run side by side with their own waits, so small shots and fans drift against
  // each other.
  StartRoutine(ienumOnFire_1());
  StartRoutine(ienumOnFire_2());
}

// Plays both sides twice, then rests. At normal a side takes 3 x 0.1 + 0.2 = 0.5 s, so four bursts
// take 2 s and the whole cycle 5 s for 12 bullets.
Routine mEnemy25Controller::ienumOnFire_1() {
  const Cycle c = kSmall.Current();
  co_await Seconds(c.firstWait);
  for (;;) {
    for (int round = 0; round < 2; ++round) {
      for (size_t side = 0; side < 2; ++side) {
        for (int i = 0; i < c.fireRate; ++i) {
          PlayIfSet(audioShot1.get());
          if (side < FirePoints.size()) FireAt(prefab_small_bullet, FirePoints[side]);
          co_await Seconds(c.delayShot);
        }
        co_await Seconds(c.delay2gun);
      }
    }
    co_await Seconds(c.wait4fire);
  }
}

void mEnemy25Controller::Fan(size_t point) {
  if (point >= FirePoints.size() || !FirePoints[point]) return;
  const Transform& p = *FirePoints[point];
  // The turns form four groups of three, 10 degrees apart: ahead, to both sides and behind. A
  // point at 30 degrees sends its first three bullets at 30, 20 and 40.
  for (float turn : kFanTurns) Pool::Spawn(prefab_huge_bullet, p.position(), p.rotation() + turn);
}

Routine mEnemy25Controller::ienumOnFire_2() {
  const Cycle c = kFans.Current();
  co_await Seconds(c.firstWait);
  for (;;) {
    for (size_t side = 0; side < 2; ++side) {
      for (int i = 0; i < c.fireRate; ++i) {
        if (side < MuzzleFlashs.size()) PlayIfSet(MuzzleFlashs[side].get());
        PlayIfSet(audioShot2.get());
        // Fans use fire points 2 and 3, as 0 and 1 belong to the small bullets, while the muzzle
        // flashes count from 0.
        Fan(2 + side);
        co_await Seconds(c.delayShot);
      }
      // The second side goes straight into the long rest. At normal the cycle is 0.4 + 0.3 + 0.4 +
      // 4 = 5.1 s.
      co_await Seconds(side == 0 ? c.delay2gun : c.wait4fire);
    }
  }
}

// The ring burster.

void mEnemy13Controller::Describe(Fields& f) { f("prefab_bullet", prefab_bullet); }

void mEnemy13Controller::OnWake() {
  m_transform = transform();
  if (transform().childCount() > kSparkChild)
    if (ParticleSystem* s = transform().child(kSparkChild).object().Get<ParticleSystem>()) spark = *s;
  soundEffect = OwnSound(*this);
  if (Enemy* e = JoinAttackWindow(*this, &mEnemy13Controller::StartAttack, &mEnemy13Controller::StopAttack))
    m_enemy = *e;
}

// At normal a volley takes 0.35 + 4 x 0.05 = 0.55 s, so three and the 2.5 s rest make a cycle of
// 4.15 s after the first second.
Routine mEnemy13Controller::threadFire() {
  co_await Seconds(kFirstWait);
  for (;;) {
    for (int volley = 0; volley < kVolleys; ++volley) {
      co_await Seconds(kVolleyWait);
      PlayIfSet(spark.get());
      PlayIfSet(soundEffect.get());
      for (int k = 0; k < kRings; ++k) {
        co_await Seconds(kRingGap);
        // The turn restarts with k, so each volley repeats the offsets 0, 3, 6 and 9 degrees.
        Ring(prefab_bullet, transform().position(), kRingBullets, kRingStep * static_cast<float>(k));
      }
    }
    co_await Seconds(wait4fire);
  }
}

// The machine gun.

void MEnemy14::Describe(Fields& f) {
  f("machineGunAnimator", machineGunAnimator, kOptional)("bodyAnimator", bodyAnimator, kOptional);
  f("firePoint", firePoint)("bulletPrefabs", bulletPrefabs)("rangefirepoint", rangefirepoint);
  f("minSpeedAnimator", minSpeedAnimator)("maxSpeedAnimator", maxSpeedAnimator)("timeAttack", timeAttack);
  f("totalbullet1Attack", totalbullet1Attack)("timeDelaySpawn", timeDelaySpawn)("muzzle", muzzle, kOptional);
}

void MEnemy14::OnWake() { audio_shot = OwnSound(*this); }

void MEnemy14::ResetParameter() {
  kTimeAttack.CopyCurrent(timeAttack);
  kBullets.CopyCurrent(totalbullet1Attack);
  kTimeDelaySpawn.CopyCurrent(timeDelaySpawn);
}

void MEnemy14::OnEnable() {
  // A burst cut off by OnDisable never reaches the line that hides the muzzle, so it is hidden
  // here before the next one.
  if (Object* m = muzzle.get()) m->SetActive(false);
  ResetParameter();
  StartRoutine(StartAttack());
}

Routine MEnemy14::StartAttack() {
  for (;;) {
    // The burst is not waited for, so the period has to outlast it: at normal about 1 s up, 0.4 s
    // of fire and 1 s down fit into 3 s. Overlapping bursts would both drive the same animators.
    StartRoutine(SpawnBullet(kSpinUpSeconds));
    co_await Seconds(timeDelaySpawn);
  }
}

Routine MEnemy14::SpawnBullet(float timeDelay) {
  Animator* barrel = machineGunAnimator.get();
  Animator* body = bodyAnimator.get();
  if (barrel) barrel->Play("gunrotate", 0, 0);
  // The step is fixed from one frame's length, so a spin takes about `timeDelay` at a steady frame rate; a frame
  // in which no time passes (paused) would fix no step at all, so the spin waits for one that does.
  while (Time::delta() <= 0) co_await NextFrame();
  // With the default speeds 1 and 6, a 1 s spin at 60 frames a second gives a step of 5/60, about
  // 0.083 a frame.
  float step = Time::delta() * (maxSpeedAnimator - minSpeedAnimator) / timeDelay;
  float pace = minSpeedAnimator;
  while (pace < maxSpeedAnimator) {
    if (barrel) barrel->speed = pace;
    pace += step;
    co_await NextFrame();
  }
  // The burst length is shared among the bullets: at normal 0.4 / 5 = 0.08 s, which plays the body
  // at 0.1 / 0.08 = 1.25 speed. More bullets in the same time mean a faster body.
  float gap = timeAttack / static_cast<float>(totalbullet1Attack);
  if (body) {
    body->speed = kBodyPace / gap;
    body->Play("gunattack", 0, 0);
  }
  PlayIfSet(audio_shot.get());
  if (Object* m = muzzle.get()) m->SetActive(true);
  for (int i = 0; i < totalbullet1Attack && firePoint; ++i) {
    Vec2 at = firePoint->position() + Vec2{Random::Range(-rangefirepoint, rangefirepoint), 0};
    Pool::Spawn(bulletPrefabs, at, firePoint->rotation());
    co_await Seconds(gap);
  }
  if (Object* m = muzzle.get()) m->SetActive(false);
  if (body) body->Play("default", 0, 0);
  // Goes on from the pace the spin-up reached and with the same step, so slowing down takes about
  // as many frames.
  while (pace > minSpeedAnimator) {
    if (barrel) barrel->speed = pace;
    pace -= step;
    co_await NextFrame();
  }
  if (barrel) barrel->Play("default", 0, 0);
}

// The rate-timed twin gun.

void mEnemy9Controller::Describe(Fields& f) {
  BaseEnemyController::Describe(f);
  f("FirePoints", FirePoints)("Sparks", Sparks)("prefab_bullet", prefab_bullet);
}

void mEnemy9Controller::OnWake() {
  // Replaces the base's wake step.
  shotEffect = OwnSound(*this);
  kDelayShot.CopyCurrent(delayShot);
  kShotTime.CopyCurrent(shotTime);
}

void mEnemy9Controller::ShootFrom(size_t point) {
  // Drawn anew for each shot, so the two guns of a pair do not fire in parallel.
  angle = Random::Range(-kSpread, kSpread);
  if (point < Sparks.size()) PlayIfSet(Sparks[point].get());
  PlayIfSet(shotEffect.get());
  if (point < FirePoints.size() && FirePoints[point]) {
    const Transform& p = *FirePoints[point];
    Pool::Spawn(prefab_bullet, p.position(), p.rotation() + angle);
  }
}

// A rate of 2.5 gives three pairs, since 0, 1 and 2 lie below it. Both shots are followed by
// delayShot, so a pair takes 2 s at normal.
Routine mEnemy9Controller::threadFire() {
  // As many pairs as the volleys a second of its timer: one for a rate up to 1.
  for (int pair = 0; static_cast<float>(pair) < fireRate; ++pair) {
    ShootFrom(0);
    co_await Seconds(delayShot);
    ShootFrom(1);
    co_await Seconds(delayShot);
  }
}

SW_COMPONENT(mEnemy25Controller);
SW_COMPONENT(mEnemy13Controller);
SW_COMPONENT(MEnemy14);
SW_COMPONENT(mEnemy9Controller);

}  // namespace sw
