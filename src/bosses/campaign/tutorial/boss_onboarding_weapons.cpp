/*
 * Fires the tutorial boss's three weapons: sweeping small guns, a main cannon with missiles and a
 * laser, and arm cannons with a scattered burst. Each public fire method starts a routine on its
 * own component and returns at once, so stopping that component's routines ends its fire. The
 * laser goes through a charge before the beam lights, and StopLaserFire can end either phase.
 */
#include "bosses/campaign/tutorial/boss_onboarding_weapons.hpp"

#include "bosses/campaign/common/barrel_sweep.hpp"
#include "bosses/campaign/common/missile_fan.hpp"
#include "foundation/effects/camera_shake.hpp"
#include "modes/tutorials/onboarding_manager.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/if_set.hpp"
#include "platform/engine.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw::Boss4::Manager {

SW_COMPONENT(BOSS_Onboarding_SmallGun);
SW_COMPONENT(BOSS_Onboarding_MainCannon);
SW_COMPONENT(BOSS_Onboarding_CannonAirm);
SW_ACTION(BOSS_Onboarding_SmallGun, OnFireState1);
SW_ACTION(BOSS_Onboarding_MainCannon, MissileFire);
SW_ACTION(BOSS_Onboarding_MainCannon, LaserFire);
SW_ACTION(BOSS_Onboarding_CannonAirm, OnFire);

// ---- Small gun block.

void BOSS_Onboarding_SmallGun::Describe(Fields& f) {
  f("prefab_bullet_1", prefab_bullet_1)("_Guns", _Guns)("MuzzleFlashs", MuzzleFlashs)("audioShot", audioShot);
}

void BOSS_Onboarding_SmallGun::OnFireState1() {
  StartRoutine(BarrelSweep::Sweep(this, _Guns, [this](int barrel) { Shot(barrel); }));
}

void BOSS_Onboarding_SmallGun::Shot(int barrel) {
  // There may be fewer flashes than barrels; a barrel without one still fires.
  if (barrel < static_cast<int>(MuzzleFlashs.size())) PlayIfSet(MuzzleFlashs[static_cast<size_t>(barrel)].get());
  PlayIfSet(audioShot.get());
  // The barrel must be a valid index into _Guns with its reference set, as neither is checked
  // here.
  const Transform& gun = *_Guns[static_cast<size_t>(barrel)];
  Pool::Spawn(prefab_bullet_1, BarrelSweep::Muzzle(gun, kMuzzleBack), gun.rotation());
}

// ---- Main cannon.

void BOSS_Onboarding_MainCannon::Describe(Fields& f) {
  f("prefab_missile", prefab_missile)("FirePoint", FirePoint)("audioMissileLauch", audioMissileLauch)(
      "audioChargeLaser", audioChargeLaser)("audioImpactLaser", audioImpactLaser)("partEnergyCharge", partEnergyCharge)(
      "partMuzzleLaser", partMuzzleLaser)("laserLine", laserLine)("LaserAnimator", LaserAnimator);
}

// Hashed once on waking, so StopLaserFire need not look the trigger up by name.
void BOSS_Onboarding_MainCannon::OnWake() { hashTriggerExitLaser = AnimationHash("Exit"); }

// The fans keep the normal difficulty's rhythm on every difficulty.
void BOSS_Onboarding_MainCannon::MissileFire() {
  StartRoutine(MissileFan::Salvos(prefab_missile, FirePoint, audioMissileLauch, kFanGap, kSalvoPause));
}

void BOSS_Onboarding_MainCannon::LaserFire() { StartRoutine(ienumLaserFire()); }

Routine BOSS_Onboarding_MainCannon::ienumLaserFire() {
  co_await Seconds(kLaserDelay);
  PlayIfSet(audioChargeLaser.get());
  PlayIfSet(partEnergyCharge.get());
  co_await Seconds(kChargeSeconds);
  // From here on the ship takes every hit in full, so the beam ends the tutorial.
  if (OnboardingManager::instanceExists()) OnboardingManager::instance()->isHurt = true;
  if (CameraShake* shake = CameraShake::instance.get()) shake->Shake(kShakeSeconds, kShakeMagnitude, kShakePower);
  // The charge effects end as the impact sound starts, which marks the change from warning to
  // beam.
  StopIfSet(audioChargeLaser.get());
  PlayIfSet(audioImpactLaser.get());
  StopIfSet(partEnergyCharge.get());
  // Comes last, so isHurt is already set when the beam can first touch the ship.
  laserLine->SetActive(true);
}

// The beam's own animation closes it and switches it off.
void BOSS_Onboarding_MainCannon::StopLaserFire() {
  // Called during the charge, this also cancels the pending beam. The routine then no longer
  // reaches its own clean-up, so the charge sound and particles are stopped by hand.
  StopAllRoutines();
  StopIfSet(partEnergyCharge.get());
  StopIfSet(audioChargeLaser.get());
  StopIfSet(partMuzzleLaser.get());
  // A beam that was not lit has no closing animation to play, so the trigger is set only while it
  // is active.
  if (Animator* beam = LaserAnimator.get(); beam && beam->object().activeInHierarchy())
    beam->SetTrigger(hashTriggerExitLaser);
}

// ---- Arm cannon.

void BOSS_Onboarding_CannonAirm::Describe(Fields& f) {
  f("prefab_bullet", prefab_bullet)("FirePoint", FirePoint)("MuzzleFlash", MuzzleFlash)("audioSignal", audioSignal);
}

void BOSS_Onboarding_CannonAirm::OnFire() { StartRoutine(ienumOnFire()); }

Routine BOSS_Onboarding_CannonAirm::ienumOnFire() {
  for (int i = 0; i < kShots; ++i) {
    // The signal sounds on the first shot, where i is 0, and again after every kSignalEvery shots.
    if (i % kSignalEvery == 0) PlayIfSet(audioSignal.get());
    PlayIfSet(MuzzleFlash.get());
    // One draw moves both axes, so the muzzle positions scatter along a diagonal. The angle has a
    // draw of its own around zero and ignores the fire point's rotation, so the boss's turn does
    // not steer these bullets.
    const float r = Random::Range(-kScatter, kScatter);
    Pool::Spawn(prefab_bullet, FirePoint->position() + Vec2{r, r}, Random::Range(-kSpread, kSpread));
    co_await Seconds(kGap);
  }
}

}  // namespace sw::Boss4::Manager
