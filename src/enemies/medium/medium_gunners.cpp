/*
 * Fires the guns of four medium enemies from routines that start at enabling, wait once, then loop
 * over shots and pauses until disabling stops them. Three of the enemies first copy the current
 * difficulty's pause range into `minRandom` and `maxRandom`, because their loops draw a new pause
 * from those fields each time round. The two-gun ship instead rests for a fixed time that it reads
 * when it wakes.
 */
#include "enemies/medium/medium_gunners.hpp"

#include "battle/recipes/aim.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "platform/core/if_set.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw {

// The first braces hold the shortest pauses and the second the longest, by difficulty 0, 1 and 2:
// at difficulty 1 this ship draws from 2 to 3 s.
const PauseRange MediumEnemy1::kPauses{{3.0f, 2.0f, 1.5f}, {4.0f, 3.0f, 2.0f}};
const PauseRange MediumEnemy3::kPauses{{3.5f, 2.5f, 1.5f}, {4.0f, 3.0f, 2.5f}};
const PauseRange MediumEnemy8::kPauses{{3.5f, 2.5f, 1.5f}, {4.0f, 3.0f, 2.5f}};
const ByDifficulty<float> MediumEnemy5PinkController::kRest{3.5f, 2.8f, 2.0f};

namespace {
Routine Wait(float min, float max) { co_await Seconds(Random::Range(min, max)); }
}  // namespace

// The nine-gun ship.

void MediumEnemy1::Describe(Fields& f) {
  f("BulletPrefabs", BulletPrefabs)("FirePointLeft", FirePointLeft)("FirePointRight", FirePointRight);
  f("FirePointCenter", FirePointCenter)("minRandom", minRandom)("maxRandom", maxRandom);
}

// The sparks are looked up once and kept for later enablings. Each list has one entry per fire
// point, so an index into the points also fits the sparks.
void MediumEnemy1::OnWake() {
  FirePointSparkLeft = SparksOf(FirePointLeft);
  FirePointSparkRight = SparksOf(FirePointRight);
  if (FirePointCenter) FirePointSparkCenter = SparkOf(*FirePointCenter);
  soundShotEffect = Get<AudioSource>();
}

void MediumEnemy1::OnEnable() {
  ResetFireRate();
  StartRoutine(StartFire());
}

void MediumEnemy1::OnDisable() { StopAllRoutines(); }

// Each burst runs as a routine of its own, so the waits here count from a burst's start, not its
// end. Inner volleys leave at 0 and 0.2 s, outer ones at 1 and 1.1 s, and a drawn pause of 3 s
// brings the next inner volley at 4 s.
Routine MediumEnemy1::StartFire() {
  co_await Wait(kFirstMin, kFirstMax);
  for (;;) {
    StartRoutine(SpawnBulletTurn1(kTurns, kInnerGap));
    co_await Seconds(kOuterAfter);
    StartRoutine(SpawnBulletTurn2(kTurns, kOuterGap));
    co_await Wait(minRandom, maxRandom);
  }
}

Routine MediumEnemy1::SpawnBulletTurn1(int total_turn, float fire_rate_turn) {
  for (int turn = 0; turn < total_turn; ++turn) {
    PlayIfSet(soundShotEffect.get());
    // The `at` calls need both sides to have all their points: indexes 0 and 1 are the inner guns
    // used here, 2 and 3 the outer ones of the second burst.
    Ref<Transform> points[] = {FirePointCenter, FirePointLeft.at(0), FirePointLeft.at(1), FirePointRight.at(0),
                               FirePointRight.at(1)};
    FireFromEach(BulletPrefabs, points);
    for (ParticleSystem* s :
         {FirePointSparkCenter.get(), FirePointSparkLeft.at(0).get(), FirePointSparkLeft.at(1).get(),
          FirePointSparkRight.at(0).get(), FirePointSparkRight.at(1).get()})
      PlayIfSet(s);
    co_await Seconds(fire_rate_turn);
  }
}

Routine MediumEnemy1::SpawnBulletTurn2(int total_turn, float fire_rate_turn) {
  for (int turn = 0; turn < total_turn; ++turn) {
    PlayIfSet(soundShotEffect.get());
    Ref<Transform> points[] = {FirePointLeft.at(2), FirePointLeft.at(3), FirePointRight.at(2), FirePointRight.at(3)};
    FireFromEach(BulletPrefabs, points);
    for (ParticleSystem* s : {FirePointSparkLeft.at(2).get(), FirePointSparkLeft.at(3).get(),
                              FirePointSparkRight.at(2).get(), FirePointSparkRight.at(3).get()})
      PlayIfSet(s);
    co_await Seconds(fire_rate_turn);
  }
}

// The missile carrier with wing guns.

void MediumEnemy3::Describe(Fields& f) {
  f("MissileBullet", MissileBullet)("smallBullet", smallBullet)("firePoint", firePoint);
  f("firePoint_left", firePoint_left)("firePoint_right", firePoint_right);
  f("FireEffect_left", FireEffect_left, kOptional)("FireEffect_right", FireEffect_right, kOptional);
  f("ShotEffect", ShotEffect, kOptional)("MissileEffect", MissileEffect, kOptional);
  f("minRandom", minRandom)("maxRandom", maxRandom);
}

void MediumEnemy3::OnEnable() {
  ResetFireRate();
  StartRoutine(SpawnBullet());
  // The two routines share one pause range but draw from it separately, so missiles and bullet
  // pairs drift in and out of step.
  StartRoutine(SpawnSmallBullet());
}

Routine MediumEnemy3::SpawnBullet() {
  co_await Wait(kMissileFirstMin, kMissileFirstMax);
  for (;;) {
    PlayIfSet(MissileEffect.get());
    // The missile rides with the enemy until it lets go by itself.
    Pool::Spawn(MissileBullet, firePoint->position(), kMissileTurn, &transform());
    co_await Wait(minRandom, maxRandom);
  }
}

void MediumEnemy3::FirePair() {
  Fire(smallBullet, *firePoint_left);
  Fire(smallBullet, *firePoint_right);
  PlayIfSet(FireEffect_left.get());
  PlayIfSet(FireEffect_right.get());
  PlayIfSet(ShotEffect.get());
}

Routine MediumEnemy3::SpawnSmallBullet() {
  co_await Wait(kPairFirstMin, kPairFirstMax);
  for (;;) {
    FirePair();
    co_await Seconds(kPairGap);
    FirePair();
    // Drawn after the second pair: with a pause of 2 s, the next first pair comes 2.15 s after the
    // last one.
    co_await Wait(minRandom, maxRandom);
  }
}

void MediumEnemy3::OnDisable() {
  StopAllRoutines();
  // Missiles still riding on the enemy go back to the pool with it, rather than wait on it switched off.
  std::vector<Transform*> children = transform().children();
  // Walks a copy of the child list, because detaching a missile shortens the real one. With eight
  // children, indexes 6 and 7 go back to the pool. `kOwnChildren` must match the template: too low
  // a count would despawn the enemy's own parts, too high a count would leave missiles attached.
  for (size_t i = kOwnChildren; i < children.size(); ++i) {
    Object& missile = children[i]->object();
    missile.transform().SetParent(nullptr, true);
    Pool::Despawn(missile);
  }
}

// The recoiling gunner.

void MediumEnemy8::Describe(Fields& f) {
  f("firePoint", firePoint)("BulletPrefabs", BulletPrefabs)("_animator", _animator, kOptional);
  f("soundShotEffect", soundShotEffect, kOptional)("minRandom", minRandom)("maxRandom", maxRandom);
}

void MediumEnemy8::OnEnable() {
  ResetFireRate();
  // Clears any turn left from an earlier enabling, since the bullet takes its direction from the
  // fire point's pose.
  transform().SetRotation(0);
  StartRoutine(SpawnBullet());
}

void MediumEnemy8::OnDisable() { StopAllRoutines(); }

Routine MediumEnemy8::SpawnBullet() {
  co_await Wait(kFirstMin, kFirstMax);
  for (;;) {
    PlayIfSet(soundShotEffect.get());
    Fire(BulletPrefabs, *firePoint);
    if (Animator* a = _animator.get()) a->Play("attack", 0, 0);
    co_await Wait(minRandom, maxRandom);
  }
}

// The two-gun ship.

void MediumEnemy5PinkController::Describe(Fields& f) {
  f("FirePoints", FirePoints)("muzzleFlashs", muzzleFlashs)("prefab_bullet", prefab_bullet);
}

// Read once at waking, while the other gunners copy their ranges at every enabling, so a later
// change of difficulty does not reach this ship.
void MediumEnemy5PinkController::OnWake() { kRest.CopyCurrent(wait4fire); }

void MediumEnemy5PinkController::OnEnable() { StartRoutine(ienumShot()); }

void MediumEnemy5PinkController::OnDisable() { StopAllRoutines(); }

// The two lists are checked separately, so a gun without a flash still fires.
void MediumEnemy5PinkController::ShootFrom(size_t gun) {
  if (gun < muzzleFlashs.size()) PlayIfSet(muzzleFlashs[gun].get());
  if (gun < FirePoints.size() && FirePoints[gun]) Fire(prefab_bullet, *FirePoints[gun]);
}

// Counted from enabling at difficulty 0, gun 0 fires at 1.5 s, gun 1 at 1.8 s, and gun 0 again at
// 5.3 s, after a rest of 3.5 s.
Routine MediumEnemy5PinkController::ienumShot() {
  co_await Seconds(kFirstWait);
  for (;;) {
    ShootFrom(0);
    co_await Seconds(kBetween);
    ShootFrom(1);
    co_await Seconds(wait4fire);
  }
}

SW_COMPONENT(MediumEnemy1);
SW_COMPONENT(MediumEnemy3);
SW_COMPONENT(MediumEnemy8);
SW_COMPONENT(MediumEnemy5PinkController);

}  // namespace sw
