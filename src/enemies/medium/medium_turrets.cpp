/*
 * Turns two kinds of turret toward the player's ship and runs their fire as endless coroutines.
 * Waking collects the particle systems and the sound that go with the fire points; enabling starts
 * the firing loop and disabling stops it. The frame step turns the body independently of that
 * loop, so a shot leaves along whatever angle the turret has reached by then. Waking has to come
 * before enabling, because the loop reads the lists filled there.
 */
#include "enemies/medium/medium_turrets.hpp"

#include "enemies/addons/rotate_to_player.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "platform/core/if_set.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw {

const ByDifficulty<float> MediumEnemy5RedController::kDelayShot{0.6f, 0.5f, 0.4f};
const ByDifficulty<float> MediumEnemy5RedController::kFireRate{3, 4, 5};

// The red turret.

void MediumEnemy5RedController::Describe(Fields& f) {
  f("rotateSpeed", rotateSpeed)("delayShot", delayShot)("fireRate", fireRate)("prefab_bullet", prefab_bullet);
}

void MediumEnemy5RedController::OnWake() {
  m_transform = transform();
  if (Transform* ship = PlayerTransform()) m_target = *ship;
  if (transform().childCount() > kGunsChild) {
    Transform& guns = transform().child(kGunsChild);
    // Takes two points at most; with fewer children the list is shorter, and Volley returns early
    // for an index that has no point.
    for (int i = 0; i < 2 && i < guns.childCount(); ++i) FirePoints.emplace_back(guns.child(i));
  }
  for (const Ref<Transform>& p : FirePoints) {
    ParticleSystem* s = p->object().Get<ParticleSystem>();
    // A point without a particle system still gets an empty entry, so Sparks[i] belongs to
    // FirePoints[i]. Skipping it would move the second point's spark to the first.
    Sparks.push_back(s ? Ref<ParticleSystem>(*s) : Ref<ParticleSystem>());
  }
  shotSoundEffect = Get<AudioSource>();
}

void MediumEnemy5RedController::OnEnable() {
  kDelayShot.CopyCurrent(delayShot);
  kFireRate.CopyCurrent(fireRate);
  StartRoutine(threadFire());
}

void MediumEnemy5RedController::OnDisable() { StopAllRoutines(); }

void MediumEnemy5RedController::OnFrame() {
  if (TargetPlayer(m_target)) TrackTarget(transform(), *m_target, -kLimit, kLimit, rotateSpeed);
}

void MediumEnemy5RedController::Volley(size_t point) {
  if (point >= FirePoints.size()) return;
  if (point < Sparks.size()) PlayIfSet(Sparks[point].get());
  PlayIfSet(shotSoundEffect.get());
  const Transform& p = *FirePoints[point];
  // A point turned to 10 degrees sends its shots at 10, 25 and -5.
  for (float turn : {0.f, kSpread, -kSpread}) Pool::Spawn(prefab_bullet, p.position(), p.rotation() + turn);
}

Routine MediumEnemy5RedController::threadFire() {
  co_await Seconds(kFirstWait);
  for (;;) {
    // A rate of 3 runs i = 0, 1, 2: six volleys 0.6 s apart, 3.6 s in all, before the rest is
    // added. A fraction counts as a whole round, so 2.5 also gives three.
    for (int i = 0; fireRate > static_cast<float>(i); ++i) {
      Volley(0);
      co_await Seconds(delayShot);
      Volley(1);
      co_await Seconds(delayShot);
    }
    co_await Seconds(kRest);
  }
}

// The twin-shot turret.

void MediumEnemy2::Describe(Fields& f) {
  f("bullet", bullet)("FirePoints", FirePoints)("rotateSpeed", rotateSpeed)("minAngle", minAngle);
  f("maxAngle", maxAngle);
}

void MediumEnemy2::OnWake() {
  m_transform = transform();
  if (Transform* ship = PlayerTransform()) m_target = *ship;
  muzzleParts.resize(FirePoints.size());
  for (size_t i = 0; i < 2 && i < FirePoints.size(); ++i) {
    ParticleSystem* s = FirePoints[i]->object().Get<ParticleSystem>();
    if (s) muzzleParts[i] = *s;
  }
  soundShotEffect = Get<AudioSource>();
}

void MediumEnemy2::OnEnable() {
  // The pace is difficulty + 1; a difficulty outside the table is held to it rather than dividing by 0 or less.
  StartRoutine(cycleShoot(std::clamp(CurrentDifficulty(), 0, 2) + 1));
}

void MediumEnemy2::OnDisable() { StopAllRoutines(); }

void MediumEnemy2::OnFrame() {
  // Without a target the turret keeps its angle and looks for the ship on one frame in three. The
  // return means turning starts on the frame after the ship is found.
  if (!m_target) {
    if (Time::frame() % kSearchEveryFrames == 0) TargetPlayer(m_target);
    return;
  }
  tempAngle2bullet = {0, 0, TrackTarget(transform(), *m_target, minAngle, maxAngle, rotateSpeed)};
}

void MediumEnemy2::Shoot() {
  PlayIfSet(soundShotEffect.get());
  for (const Ref<ParticleSystem>& m : muzzleParts) PlayIfSet(m.get());
  for (size_t i = 0; i < 2 && i < FirePoints.size(); ++i)
    Pool::Spawn(bullet, FirePoints[i]->position(), transform().rotation());  // along the body's aim
}

Routine MediumEnemy2::cycleShoot(int pace) {
  co_await Seconds(kFirstWait);
  float v = static_cast<float>(pace);
  // At pace 1 a burst takes 0.4 + 3 × 0.3 = 1.3 s and a cycle 3 × 1.3 + 3 = 6.9 s; at pace 3 the
  // cycle takes 2.3 s. The first wait is not scaled.
  float delayShoot = kShotGap / v, delayFire = kBurstGap / v, wait4Fire = kCycleRest / v;
  for (;;) {
    for (int burst = 0; burst < kBursts; ++burst) {
      co_await Seconds(delayFire);
      for (int shot = 0; shot < kShotsPerBurst; ++shot) {
        Shoot();
        co_await Seconds(delayShoot);
      }
    }
    co_await Seconds(wait4Fire);
  }
}

SW_COMPONENT(MediumEnemy5RedController);
SW_COMPONENT(MediumEnemy2);

}  // namespace sw
