/*
 * Drives the arm and wing cannons, where isRight decides which of two attacks an object runs.
 * OnFire opens the part and starts a repeating attack. Three of the attacks are endless routines
 * of waits and spawns; the right wing instead chains tweens, each swing starting a stream and
 * booking the next swing. A wing must therefore end its tween as well as its routines when it
 * stops.
 */
#include "bosses/campaign/boss5/boss5_cannons.hpp"

#include "bosses/campaign/boss5/boss5_health_manager.hpp"
#include "platform/core/if_set.hpp"
#include "platform/engine.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw::Boss4::Manager {

SW_COMPONENT(Boss5_CannonAirm);
SW_COMPONENT(Boss5_CannonWing);
SW_ACTION(Boss5_CannonAirm, OnFireRight);
SW_ACTION(Boss5_CannonAirm, OnFireLeft);
SW_ACTION(Boss5_CannonWing, OnFireLeft);
SW_ACTION(Boss5_CannonWing, PauseFireRight);

// ---- Arm cannon.

void Boss5_CannonAirm::Describe(Fields& f) {
  f("prefab_bullet_right", prefab_bullet_right)("isRight", isRight)("FirePoints", FirePoints)("GunLeft", GunLeft);
  f("EmberParticle", EmberParticle, kOptional)("audioShot", audioShot)("prefab_blame", prefab_blame);
}

void Boss5_CannonAirm::OnWake() {
  Boss5Part::OnWake();
  m_transform = transform();
}

void Boss5_CannonAirm::OnFire() {
  Open();
  if (isRight) {
    OnFireRight();
    StartRoutine(rotateFollowPlayer(m_transform, kAimLimit, kAimRate));
  } else {
    OnFireLeft();
    GunLeft->SetActive(true);
  }
}

void Boss5_CannonAirm::OnFireRight() { StartRoutine(ienumOnFireRight()); }
void Boss5_CannonAirm::OnFireLeft() { StartRoutine(ienumOnFireLeft()); }

Routine Boss5_CannonAirm::ienumOnFireRight() {
  for (;;) {
    co_await Seconds(kBurstPause);
    const int shots = kBurstShots.Current();
    for (int i = 0; i < shots; ++i) {
      PlayIfSet(audioShot.get());
      // A muzzle is drawn for each shot, so FirePoints must hold at least one entry.
      const Transform& muzzle = *FirePoints[static_cast<size_t>(Random::Range(0, static_cast<int>(FirePoints.size())))];
      Pool::Spawn(prefab_bullet_right, muzzle.position(),
                  muzzle.rotation() + Random::Range(-kShotScatter, kShotScatter));
      co_await Seconds(kShotGap.Current());
    }
  }
}

Routine Boss5_CannonAirm::ienumOnFireLeft() {
  for (;;) {
    co_await Seconds(kFlamePause.Current());
    const int sweeps = kSweeps.Current();
    for (int i = 0; i < sweeps; ++i) {
      if (ParticleSystem* ember = EmberParticle.get()) ember->Play();
      // The puffs run beside the turns below. Their routine has no end of its own, so its handle
      // is kept; left running, it would add a second stream at the next sweep.
      coroutineBlameFire = StartRoutine(ienumOnSpawnBlame());
      PlayIfSet(audioShot.get());
      // At 40 degrees a second for 0.75 s a turn covers up to 30 degrees, just the span from 15 to
      // -15.
      co_await rotateTo(kSweepAngle);
      co_await rotateTo(-kSweepAngle);
      if (ParticleSystem* ember = EmberParticle.get()) ember->Stop();
      StopRoutine(coroutineBlameFire);
      if (AudioSource* sound = audioShot.get()) sound->Stop();
      co_await Seconds(kSweepRest.Current());
    }
  }
}

Routine Boss5_CannonAirm::ienumOnSpawnBlame() {
  for (;;) {
    const Transform& nozzle = GunLeft->transform();
    Pool::Spawn(prefab_blame, nozzle.position(), nozzle.rotation() + Random::Range(-kPuffScatter, kPuffScatter));
    co_await Seconds(kPuffGap);
  }
}

// A turn of at most the turn rate a frame toward `angle`, for the turn's time; the first step comes at once.
Routine Boss5_CannonAirm::rotateTo(float angle) {
  for (float left = kTurnSeconds; left > 0;) {
    const float dt = Time::delta();
    left -= dt;
    m_transform->SetRotation(MoveTowardsAngle(m_transform->rotation(), angle, kTurnRate * dt));
    co_await NextFrame();
  }
}

void Boss5_CannonAirm::OnStopFire() {
  StopAllRoutines();
  // The routine may have been cut off in mid-sweep, before its own stops for sound and ember.
  if (AudioSource* sound = audioShot.get()) sound->Stop();
  if (ParticleSystem* ember = EmberParticle.get()) ember->Stop();
  ReportLoss();
}

// ---- Wing cannon.

void Boss5_CannonWing::Describe(Fields& f) {
  f("isRight", isRight)("prefab_bullet_right", prefab_bullet_right)("prefab_bullet_left", prefab_bullet_left);
  f("FirePoint", FirePoint)("audioShot", audioShot);
}

void Boss5_CannonWing::OnWake() {
  Boss5Part::OnWake();
  m_transform = transform();
}

void Boss5_CannonWing::OnFire() {
  Open();
  if (isRight) {
    OnFireRight();
  } else {
    OnFireLeft();
    StartRoutine(rotateFollowPlayer(m_transform, 0, kAimRate));
  }
}

void Boss5_CannonWing::OnFireRight() {
  // With isHurt false no further swing is booked, and the chain rests until OnFireRight is called
  // again.
  if (!healthManager->isHurt) return;
  const bool up = Random::Range(0, 2) == 1;
  const float angle = up ? Random::Range(kSwingMin, kSwingMax) : Random::Range(-kSwingMax, -kSwingMin);
  Tween::Rotate(*m_transform, angle, kSwingRate)
      .BySpeed()
      .Delay(kSwingDelay.Current())
      .Ease(Easing::InOutSine)
      .OnDone(*this, [this] {
        StartRoutine(ienumOnFireRight());
        // Booked at once, but the next swing waits at least 2 s while the stream takes 12 * 0.08 =
        // 0.96 s, so the two do not overlap.
        OnFireRight();
      });
}

void Boss5_CannonWing::OnFireLeft() { StartRoutine(ienumOnFireLeft()); }

// Killing the tween keeps a swing under way from finishing and starting another stream. The part
// is not reported lost, so OnFireRight can take up the attack again.
void Boss5_CannonWing::PauseFireRight() {
  StopAllRoutines();
  Tween::Kill(*m_transform);
}

Routine Boss5_CannonWing::ienumOnFireRight() {
  PlayIfSet(audioShot.get());
  for (int i = 0; i < kStreamShots; ++i) {
    Pool::Spawn(prefab_bullet_right, FirePoint->position(), FirePoint->rotation());
    co_await Seconds(kStreamGap);
  }
}

Routine Boss5_CannonWing::ienumOnFireLeft() {
  co_await Seconds(kSpreadFirst);
  for (;;) {
    const int spreads = kSpreads.Current();
    for (int i = 0; i < spreads; ++i) {
      PlayIfSet(audioShot.get());
      // One scatter serves all five shots, so the fan keeps its 15-degree steps: with r = 5 and
      // the muzzle at 0 they leave at 5, 20, 35, -10 and -25.
      const float r = Random::Range(-kSpreadScatter, kSpreadScatter);
      const float g = FirePoint->rotation();
      for (float k : kSpreadOffsets) Pool::Spawn(prefab_bullet_left, FirePoint->position(), g + r + k);
      co_await Seconds(kSpreadGap.Current());
    }
    co_await Seconds(kSpreadRest);
  }
}

void Boss5_CannonWing::OnStopFire() {
  StopAllRoutines();
  Tween::Kill(*m_transform);
  ReportLoss();
}

}  // namespace sw::Boss4::Manager
