/*
 * Gives three tanks their firing patterns on top of a shared tanker base. Each attack routine
 * reads its difficulty values once, waits briefly and then loops over volley and rest without end,
 * so it must be stopped from outside. The second tank runs a flame routine beside its cannon
 * routine, and therefore extends the base's fire, stop and break hooks to cover both.
 */
#include "enemies/ground/tanks.hpp"

#include "battle/recipes/aim.hpp"
#include "enemies/medium/medium_kit.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "platform/animation/animator.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw::KZV::App::Enemys {

const ByDifficulty<float> Tank1Controller::kShotGap{1, 0.85f, 0.7f};
const ByDifficulty<float> Tank1Controller::kRest{3, 2.75f, 2.5f};
const ByDifficulty<int> Tank2Controller::kPairs{3, 4, 5};
const ByDifficulty<int> Tank2Controller::kPuffs{25, 35, 45};
const ByDifficulty<float> Tank2Controller::kShotGap{1.2f, 1, 0.8f};
const ByDifficulty<float> Tank2Controller::kFlameRest{3, 2.5f, 2};
const ByDifficulty<float> Tank3Controller::kRest{2.5f, 2.1f, 1.7f};

void Tank1Controller::Describe(Fields& f) {
  BaseTankerController::Describe(f);
  f("FirePoints", FirePoints)("objPrefabBullet", objPrefabBullet)("audioSignal", audioSignal, kOptional);
}

// At difficulty 0 twin shots fall at 0.5, 1.5 and 2.5 seconds; the last gap and the rest then add
// up, so the next volley starts at 6.5.
Routine Tank1Controller::ienumAttack() {
  float gap = kShotGap.Current(), rest = kRest.Current();
  co_await Seconds(kFirstWait);
  for (;;) {
    for (int i = 0; i < kShots; ++i) {
      FireFrom(objPrefabBullet, FirePoints, 0);
      FireFrom(objPrefabBullet, FirePoints, 1);
      PlayIfSet(audioSignal.get());
      co_await Seconds(gap);
    }
    co_await Seconds(rest);
  }
}

void Tank2Controller::Describe(Fields& f) {
  BaseTankerController::Describe(f);
  f("FirePoints", FirePoints)("objPrefabBullet", objPrefabBullet)("audioShot", audioShot, kOptional);
  f("objPrefabFlame", objPrefabFlame)("sparkPart", sparkPart, kOptional)("audioFlame", audioFlame, kOptional);
}

void Tank2Controller::OnFire() {
  // The check stands before both starts, so a broken gun sets off neither cannon nor flame.
  if (!GunWhole()) return;
  BaseTankerController::OnFire();
  StartRoutine(ienumFlameAttack());
}

// A flame routine stopped in mid-burst never reaches its own call to this method, and the spark
// and sound would play on. The stop and break hooks therefore call it too.
void Tank2Controller::QuietFlame() {
  if (sparkPart) sparkPart->Stop();
  if (audioFlame) audioFlame->Stop();
}

void Tank2Controller::OnStopFire() {
  BaseTankerController::OnStopFire();
  QuietFlame();
}

void Tank2Controller::GunBreak(GunChildEnemy& part) {
  BaseTankerController::GunBreak(part);
  QuietFlame();
}

Routine Tank2Controller::ienumAttack() {
  int pairs = kPairs.Current();
  float gap = kShotGap.Current();
  co_await Seconds(kFirstWait);
  for (;;) {
    // The shots of a pair are spaced like all the others: three pairs mean six single shots, 1.2
    // seconds apart at difficulty 0. They leave from point 1, as point 0 is the burner.
    for (int i = 0; i < pairs * 2; ++i) {
      PlayIfSet(audioShot.get());
      FireFrom(objPrefabBullet, FirePoints, 1);
      co_await Seconds(gap);
    }
    co_await Seconds(kRest);
  }
}

Routine Tank2Controller::ienumFlameAttack() {
  int puffs = kPuffs.Current();
  float rest = kFlameRest.Current();
  co_await Seconds(kFlameFirstWait);
  for (;;) {
    if (sparkPart) sparkPart->Play();
    PlayIfSet(audioFlame.get());
    for (int i = 0; i < puffs; ++i) {
      if (!FirePoints.empty() && FirePoints[0]) {
        // Position and rotation are read for each puff, so a burst follows the burner as it moves
        // and turns.
        const Transform& point = *FirePoints[0];
        Pool::Spawn(objPrefabFlame, point.position(), point.rotation() + Random::Range(-kPuffSpread, kPuffSpread));
      }
      co_await Seconds(kPuffGap);
    }
    QuietFlame();
    co_await Seconds(rest);
  }
}

void Tank3Controller::Describe(Fields& f) {
  BaseTankerController::Describe(f);
  f("animGun", animGun, kOptional)("psEnergyCharge", psEnergyCharge, kOptional)("psMuzzleFlash", psMuzzleFlash);
  f("objPrefabBullet", objPrefabBullet)("audioShot", audioShot, kOptional);
}

void Tank3Controller::OnWake() {
  BaseTankerController::OnWake();
  // The bullet leaves from the muzzle flash's transform; with no flash set there is no fire point,
  // and the tank charges without shooting.
  if (psMuzzleFlash) FirePoint = psMuzzleFlash->transform();
  hashStopAnim = AnimationHash("Stop");
  hashGunAnim = AnimationHash("Tank_3_Gun");
}

// The charge is part of every round: the first shot comes after 0.5 + 1 seconds, later ones every
// 1 + 2.5 at difficulty 0.
Routine Tank3Controller::ienumAttack() {
  float rest = kRest.Current();
  co_await Seconds(kFirstWait);
  for (;;) {
    if (psEnergyCharge) psEnergyCharge->Play();
    if (animGun) animGun->Play(hashGunAnim, 0, 0);
    co_await Seconds(kCharge);
    if (animGun) animGun->SetTrigger(hashStopAnim);
    if (psEnergyCharge) psEnergyCharge->Stop();
    if (psMuzzleFlash) psMuzzleFlash->Play();
    PlayIfSet(audioShot.get());
    if (FirePoint) Fire(objPrefabBullet, *FirePoint);
    co_await Seconds(rest);
  }
}

SW_COMPONENT(Tank1Controller);
SW_COMPONENT(Tank2Controller);
SW_COMPONENT(Tank3Controller);

}  // namespace sw::KZV::App::Enemys
