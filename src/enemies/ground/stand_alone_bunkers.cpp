/*
 * Fires timed volleys from ground bunkers while their attack window is open, and turns one further
 * bunker toward a target. Each firing bunker joins the window on wake, starts a routine when it
 * opens and stops all its routines when it closes or the component is disabled; the firing loops
 * have no exit of their own and rely on that. The missile base owns the timing and leaves the
 * launch to its subclasses, while the fixed base owns the launch and leaves the timing to them.
 */
#include "enemies/ground/stand_alone_bunkers.hpp"

#include "battle/enemy/enemy.hpp"
#include "battle/recipes/aim.hpp"
#include "battle/recipes/attack_window.hpp"
#include "enemies/ground/base_tanker_controller.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/if_set.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw {

const ByDifficulty<float> Bunker2Kit::kDelayShot{0.8f, 0.65f, 0.5f};
const ByDifficulty<float> FixedBunker2::kDelaySpawn{1.7f, 1.6f, 1.5f};
const ByDifficulty<float> FixedBunker2::kDelayChangeGun{0.3f, 0.25f, 0.2f};

namespace {
constexpr float kFixedDelayBullet = 0.2f;  // seconds
constexpr float kFixedBunker1DelaySpawn = 1;

}  // namespace

// The missile bunkers.

void Bunker2Kit::OnWake() {
  m_enemy = JoinAttackWindow(*this, &Bunker2Kit::StartAttack, &Bunker2Kit::StopAttack);
  missileSound = Get<AudioSource>();
}

// The pause is copied on enable, so a change of difficulty reaches this bunker only when it is
// next enabled.
void Bunker2Kit::OnEnable() { kDelayShot.CopyCurrent(delayShot); }
void Bunker2Kit::OnDisable() { StopAllRoutines(); }
void Bunker2Kit::StartAttack() { StartRoutine(Volleys()); }
void Bunker2Kit::StopAttack() { StopAllRoutines(); }

// The pause also follows the third shot, so it adds to the rest. At 0.8 seconds, shots fall at 0,
// 0.8 and 1.6 and the next volley begins at 4.4.
Routine Bunker2Kit::Volleys() {
  co_await Seconds(kFirstWait);
  for (;;) {
    for (int i = 0; i < kShots; ++i) {
      PlayIfSet(muzzleFlash.get());
      PlayIfSet(missileSound.get());
      Launch();
      co_await Seconds(delayShot);
    }
    co_await Seconds(kRest);
  }
}

void Bunker2Controller::Describe(Fields& f) {
  f("firePoint", firePoint)("muzzleFlash", muzzleFlash, kOptional)("missile", missile);
}

void Bunker2Controller::Launch() {
  if (firePoint) Fire(missile, *firePoint);
}

void Bunker2RedController::Describe(Fields& f) {
  f("prefab_missile", prefab_missile)("FirePoints", FirePoints)("muzzleFlash", muzzleFlash, kOptional);
}

void Bunker2RedController::Launch() {
  // Uses at most the first two points and skips an unset one. Flash and sound come once per launch
  // from Volleys, not once per missile.
  for (size_t p = 0; p < 2 && p < FirePoints.size(); ++p)
    if (FirePoints[p]) Fire(prefab_missile, *FirePoints[p]);
}

// The gun bunker.

void Bunker2BlueController::Describe(Fields& f) { f("prefab_bullet", prefab_bullet)("FirePoint", FirePoint); }

void Bunker2BlueController::OnWake() {
  m_enemy = JoinAttackWindow(*this, &Bunker2BlueController::StartAttack, &Bunker2BlueController::StopAttack);
  // The spark is looked up on the fire point's own object; if there is none, the shots go on
  // without it.
  if (FirePoint)
    if (ParticleSystem* s = FirePoint->object().Get<ParticleSystem>()) spark = *s;
  shotSoundEffect = Get<AudioSource>();
}

void Bunker2BlueController::OnDisable() { StopAllRoutines(); }
// The burst count is fixed for the whole attack here; a new difficulty counts from the next
// attack.
void Bunker2BlueController::StartAttack() { StartRoutine(threadFire(kBursts.Current())); }
void Bunker2BlueController::StopAttack() { StopAllRoutines(); }

// A burst takes 6 * 0.15 + 0.3 = 1.2 seconds. With two bursts, a full round is 2.4 seconds of
// firing and 2 of rest.
Routine Bunker2BlueController::threadFire(int bursts) {
  co_await Seconds(kFirstWait);
  for (;;) {
    for (int b = 0; b < bursts; ++b) {
      for (int i = 0; i < kShotsPerBurst; ++i) {
        // A clip still playing is left to run on, so shots 0.15 seconds apart do not keep cutting
        // it back to its start.
        if (AudioSource* sound = shotSoundEffect.get(); sound && !sound->isPlaying()) sound->Play();
        PlayIfSet(spark.get());
        if (FirePoint) Fire(prefab_bullet, *FirePoint);
        co_await Seconds(kShotGap);
      }
      co_await Seconds(kBurstGap);
    }
    co_await Seconds(kRest);
  }
}

// The fixed bunkers.

void FixedBunkerKit::Describe(Fields& f) {
  f("BulletPrefabs", BulletPrefabs)("listFirePoint", listFirePoint)("delaySpawn", delaySpawn);
  f("delayBullet", delayBullet)("maxbullet1Attack", maxbullet1Attack);
}

void FixedBunkerKit::OnWake() {
  m_enemy = JoinAttackWindow(*this, &FixedBunkerKit::StartAttack, &FixedBunkerKit::StopAttack);
  audio_shot = Get<AudioSource>();
}

void FixedBunkerKit::OnDisable() { StopAllRoutines(); }
void FixedBunkerKit::StartAttack() { StartRoutine(StartSpawnBullet()); }
void FixedBunkerKit::StopAttack() { StopAllRoutines(); }

// Called again at each attack, so the carrier is the one the enemy holds at that time. Without
// one, Volley passes a null parent.
void FixedBunkerKit::TakeCarrier() {
  Enemy* enemy = m_enemy.get();
  parentBullet = enemy && enemy->tr_parentBullet ? enemy->tr_parentBullet : Ref<Transform>();
}

void FixedBunkerKit::Volley(size_t first, size_t last) {
  // The range is cut to the list: with ten points, a request for 8 to 11 fires 8 and 9 only.
  for (size_t i = first; i < last && i < listFirePoint.size(); ++i) {
    PlayIfSet(audio_shot.get());
    if (listFirePoint[i]) Fire(BulletPrefabs, *listFirePoint[i], parentBullet.get());
  }
}

void FixedBunker1::Describe(Fields& f) {
  FixedBunkerKit::Describe(f);
  f("Animator_Barrel", Animator_Barrel, kOptional);
}

// Only the number of volleys grows with difficulty, from 2 to 4; the rest between bursts stays the
// same. A difficulty out of range leaves the fields as they were.
void FixedBunker1::ResetParameter() {
  int d = CurrentDifficulty();
  if (!ByDifficulty<int>::InRange(d)) return;
  maxbullet1Attack = d + 2;
  delaySpawn = kFixedBunker1DelaySpawn;
  delayBullet = kFixedDelayBullet;
}

Routine FixedBunker1::StartSpawnBullet() {
  co_await NextFrame();
  TakeCarrier();
  for (;;) {
    for (int v = 0; v < maxbullet1Attack; ++v) {
      Volley(0, listFirePoint.size());
      // Starting from time 0 replays the recoil for each volley, even if the last one has not
      // finished.
      if (Animator_Barrel) Animator_Barrel->Play("attack", 0, 0);
      co_await Seconds(delayBullet);
    }
    co_await Seconds(delaySpawn);
  }
}

void FixedBunker2::Describe(Fields& f) {
  FixedBunkerKit::Describe(f);
  f("delayChangeGun", delayChangeGun);
}

void FixedBunker2::ResetParameter() {
  int d = CurrentDifficulty();
  if (!ByDifficulty<int>::InRange(d)) return;
  delaySpawn = kDelaySpawn.At(d);
  delayChangeGun = kDelayChangeGun.At(d);
  delayBullet = kFixedDelayBullet;
  maxbullet1Attack = d + 2;
}

// Staggers the barrels and then ends, leaving three loops on the same component, where
// StopAllRoutines still reaches them. At difficulty 0 they start about 1, 1.3 and 1.6 seconds in,
// on points 0-3, 4-7 and 8-11.
Routine FixedBunker2::StartSpawnBullet() {
  co_await NextFrame();
  TakeCarrier();
  co_await Seconds(kFirstWait);
  for (int b = 0; b < kBarrels; ++b) {
    if (b > 0) co_await Seconds(delayChangeGun);
    StartRoutine(BarrelSpawn(b * kPointsPerBarrel));
  }
}

// All barrels share the same delays, so each loop has the same period and the stagger lasts. At
// difficulty 0 that period is 2 * 0.2 + 1.7 = 2.1 seconds.
Routine FixedBunker2::BarrelSpawn(int first) {
  size_t from = static_cast<size_t>(first);
  for (;;) {
    for (int v = 0; v < maxbullet1Attack; ++v) {
      Volley(from, from + kPointsPerBarrel);
      co_await Seconds(delayBullet);
    }
    co_await Seconds(delaySpawn);
  }
}

// The turning bunker.

void BunkerRotation::Describe(Fields& f) { f("m_target", m_target, kOptional)("rotateSpeed", rotateSpeed); }

void BunkerRotation::OnWake() { m_transform = transform(); }

// Runs every frame and joins no attack window, so being off screen does not hold back the turning.
// The working angle is a member and so keeps its value between frames.
void BunkerRotation::OnFrame() { TurretAimStep(transform(), m_target, tempAngle2bullet, rotateSpeed); }

SW_COMPONENT(Bunker2Controller);
SW_COMPONENT(Bunker2RedController);
SW_COMPONENT(Bunker2BlueController);
SW_COMPONENT(FixedBunker1);
SW_COMPONENT(FixedBunker2);
SW_COMPONENT(BunkerRotation);
SW_COMPONENT(ElectricBunker);

}  // namespace sw
