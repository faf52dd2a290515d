/*
 * Runs the attacks of boss 5's centre cannon and small gun blocks as routines on each component.
 * OnFire picks the attack from `state`, and UpdateMyState raises that number and fires again for
 * the next phase. The laser and the second-state gun attacks loop without an end of their own, so
 * they run until StopAllRoutines, which a break reaches through OnStopFire and the laser also
 * through StopLaserFire.
 */
#include "bosses/campaign/boss5/boss5_main_weapons.hpp"

#include "bosses/campaign/boss5/boss5_health_manager.hpp"
#include "bosses/campaign/common/barrel_sweep.hpp"
#include "bosses/campaign/common/missile_fan.hpp"
#include "foundation/effects/camera_shake.hpp"
#include "platform/core/if_set.hpp"
#include "platform/engine.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw::Boss4::Manager {

SW_COMPONENT(Boss5_MainCannon);
SW_COMPONENT(Boss5_SmallGunLeft);
SW_ACTION(Boss5_MainCannon, OnLaserFinal);
SW_ACTION(Boss5_MainCannon, LaserFire);
SW_ACTION(Boss5_SmallGunLeft, OnFireState1);

// ---- Main cannon.

void Boss5_MainCannon::Describe(Fields& f) {
  f("prefab_missile", prefab_missile)("FirePoint", FirePoint)("state", state)("audioMissileLauch", audioMissileLauch);
  f("audioChargeLaser", audioChargeLaser)("audioImpactLaser", audioImpactLaser)("energyCharge", energyCharge);
  f("muzzleFlash", muzzleFlash)("laserLine", laserLine)("LaserAnimator", LaserAnimator);
}

void Boss5_MainCannon::OnWake() {
  Boss5Part::OnWake();
  hashTriggerExitLaser = AnimationHash("Exit");
}

void Boss5_MainCannon::OnFire() {
  if (state == 2 || state == 3)
    LaserFire();
  else
    MissileFire();
}

void Boss5_MainCannon::MissileFire() {
  Open();
  StartRoutine(
      MissileFan::Salvos(prefab_missile, FirePoint, audioMissileLauch, kFanGap.Current(), kSalvoPause.Current()));
}

// The cannon is not opened again: destroyed in the first state, it fires on untouchable.
void Boss5_MainCannon::UpdateMyState() {
  // From 1 this gives 2, so OnFire goes to the laser and not to the missiles. LaserFire starts a
  // new loop and ends none that is already running.
  ++state;
  DeactiveBurnEffect();
  OnFire();
}

void Boss5_MainCannon::LaserFire() { StartRoutine(LaserFireLoop()); }

void Boss5_MainCannon::OnLaserFinal() { StartRoutine(ienumLaserFinal()); }

Routine Boss5_MainCannon::LaserFireLoop() {
  for (;;) {
    // The gap comes before the shot, so the first beam burns 3.5 to 6.5 seconds after the loop
    // starts: 2 to 5 of gap and 1.5 of charge.
    co_await Seconds(Random::Range(kLaserGapMin, kLaserGapMax));
    co_await ienumLaserFire();
  }
}

Routine Boss5_MainCannon::ienumLaserFire() { return LaserShot(kChargeSeconds); }

// One shot: the charge glows and hums, then the beam burns for its second and closes.
Routine Boss5_MainCannon::LaserShot(float charge) {
  PlayIfSet(muzzleFlash.get());
  PlayIfSet(audioChargeLaser.get());
  co_await Seconds(charge);
  BeamOn();
  co_await Seconds(kBeamSeconds);
  BeamOff();
}

Routine Boss5_MainCannon::ienumLaserFinal() {
  co_await Seconds(kFinalDelay);
  for (;;) {
    // Each round takes 1 second of charge, 1 of beam and 0.2 to 0.8 of gap, so beams start 2.2 to
    // 2.8 seconds apart.
    co_await LaserShot(kFinalChargeSeconds);
    co_await Seconds(Random::Range(kFinalGapMin, kFinalGapMax));
  }
}

void Boss5_MainCannon::BeamOn() {
  if (CameraShake* camera = CameraShake::instance.get()) camera->Shake(kShakeSeconds, kShakeMagnitude, kShakePower);
  StopIfSet(audioChargeLaser.get());
  PlayIfSet(audioImpactLaser.get());
  PlayIfSet(energyCharge.get());
  laserLine->SetActive(true);
}

// The beam's own animation narrows it after "Exit" and switches it off.
void Boss5_MainCannon::BeamOff() {
  StopIfSet(muzzleFlash.get());
  StopIfSet(energyCharge.get());
  // Already silent after a full shot; this matters when StopLaserFire comes during the charge,
  // before BeamOn has stopped the hum.
  StopIfSet(audioChargeLaser.get());
  StopIfSet(audioImpactLaser.get());
  if (Animator* beam = LaserAnimator.get(); beam && beam->isActiveAndEnabled()) beam->SetTrigger(hashTriggerExitLaser);
}

void Boss5_MainCannon::StopLaserFire() {
  // Stopping the routines cuts LaserShot off before its own BeamOff, so the beam and its sounds
  // have to be closed here.
  StopAllRoutines();
  BeamOff();
}

void Boss5_MainCannon::OnStopFire() {
  StopAllRoutines();
  ReportLoss();
}

// ---- Small gun block.

void Boss5_SmallGunLeft::Describe(Fields& f) {
  f("prefab_bullet_1", prefab_bullet_1)("_Guns", _Guns)("state", state)("isRight", isRight)("audioShot1", audioShot1);
  f("audioShot2", audioShot2, kOptional)("prefab_bullet_right", prefab_bullet_right)("prefab_bullet_left",
                                                                                     prefab_bullet_left);
}

void Boss5_SmallGunLeft::OnFire() {
  Open();
  if (state == 2)
    OnFireState2();
  else
    OnFireState1();
}

void Boss5_SmallGunLeft::OnFireState1() {
  StartRoutine(
      BarrelSweep::Sweep(this, _Guns, [this](int barrel) { Shoot(prefab_bullet_1, barrel, 0, audioShot1.get()); }));
}

void Boss5_SmallGunLeft::OnFireState2() {
  StartRoutine(isRight ? ienumFireState2nd_Right() : ienumFireState2nd_Left());
  // Barrel 0 is turned and the rest copy its angle, so `_Guns` must hold at least one barrel here.
  std::vector<Ref<Transform>> followers(_Guns.begin() + 1, _Guns.end());
  StartRoutine(rotateFollowPlayer(_Guns[0], kAimLimit, kAimRate, std::move(followers)));
}

// The bar may then show up to 125 % on the next hit, as the start health stays.
void Boss5_SmallGunLeft::UpdateMyState() {
  ++state;
  Boss5_HealthManager& h = *healthManager;
  h.health = RoundToInt(static_cast<float>(h.BaseHealth) * kSecondLifeHealth);
  h.isHurt = true;
  OnFire();
}

void Boss5_SmallGunLeft::Shoot(const Template& bullet, int barrel, float spread, AudioSource* sound) {
  PlayIfSet(sound);
  const Transform& gun = *_Guns[static_cast<size_t>(barrel)];
  // With a spread the shot leaves its own barrel but takes barrel 0's aim: at 20 degrees and a
  // spread of 10 it gets an angle from 10 to 30.
  const float angle = spread == 0 ? gun.rotation() : _Guns[0]->rotation() + Random::Range(-spread, spread);
  Pool::Spawn(bullet, BarrelSweep::Muzzle(gun, kMuzzleBack), angle);
}

Routine Boss5_SmallGunLeft::ienumFireState2nd_Right() {
  for (;;) {
    const int shots = kRightShots.Current();
    for (int barrel = 0; barrel < static_cast<int>(_Guns.size()); ++barrel) {
      auto shot = [this](int i) { Shoot(prefab_bullet_right, i, kRightSpread, audioShot1.get()); };
      StartRoutine(BarrelSweep::Stream(barrel, static_cast<float>(barrel) * kRightBarrelDelay, shots, kRightGap, shot));
    }
    // The streams run beside this loop, so the cycle time counts from their launch and not from
    // their last shot.
    co_await Seconds(kRightCycle.Current());
  }
}

Routine Boss5_SmallGunLeft::ienumFireState2nd_Left() {
  for (;;) {
    for (int barrel = 0; barrel < static_cast<int>(_Guns.size()); ++barrel) {
      if (barrel > 0) co_await Seconds(kLeftGap.Current());
      for (int i = 0; i < kLeftShots; ++i) {
        PlayIfSet(audioShot2.get());
        // Read for each shot, because the aim routine goes on turning the barrels during a burst.
        const Transform& gun = *_Guns[static_cast<size_t>(barrel)];
        Pool::Spawn(prefab_bullet_left, BarrelSweep::Muzzle(gun, kMuzzleBack),
                    gun.rotation() + Random::Range(-kLeftSpread, kLeftSpread));
        co_await Seconds(kLeftShotGap);
      }
    }
    // With three barrels and the first listed times a cycle is about 8.25 seconds: 3 bursts of
    // 0.75, 2 gaps of 1 and this pause of 4.
    co_await Seconds(kLeftPause.Current());
  }
}

void Boss5_SmallGunLeft::OnStopFire() {
  StopAllRoutines();
  ReportLoss();
}

}  // namespace sw::Boss4::Manager
