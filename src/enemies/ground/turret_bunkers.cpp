/*
 * Gives five fixed turrets their attacks on top of the tanker base, replacing its break handling
 * with the bunker variant. The attack routines wait once and then loop without end, with
 * difficulty values read when the routine starts or, for the flamethrower, on enable. The two
 * spinning guns keep their angle in the fire point's rotation: one routine writes it and the shots
 * read it back. The flamethrower spawns no bullets itself but plays particle systems whose
 * duration is set beforehand.
 */
#include "enemies/ground/turret_bunkers.hpp"

#include "battle/recipes/aim.hpp"
#include "enemies/medium/medium_kit.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/sound/audio_config.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "foundation/state/transform_utils.hpp"
#include "platform/animation/animator.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw::KZV::App::Enemys {

const ByDifficulty<float> BunkerType3::kShotGap{0.3f, 0.25f, 0.2f};
const ByDifficulty<float> BunkerType3::kRest{3, 2.5f, 2};
const ByDifficulty<float> BunkerType4::kRest{3, 2.5f, 2};
const ByDifficulty<int> BunkerType5::kShots{10, 12, 14};
const ByDifficulty<float> BunkerType5::kRest{1.2f, 1, 0.8f};
const ByDifficulty<int> BunkerType6::kShots{6, 7, 8};
const ByDifficulty<float> BunkerType6::kRest{2, 1.75f, 1.5f};
const ByDifficulty<float> FireBunker::kTimeActiveGun{2, 2.25f, 2.5f};
const ByDifficulty<float> FireBunker::kDelayAttack{4, 3.7f, 3.5f};
const ByDifficulty<float> FireBunker::kRotateSpeed{1.5f, 1.7f, 2};

namespace {
constexpr float kThirdTurn = 120, kQuarterTurn = 90;
}  // namespace

// The recoil cannon.

void BunkerType3::Describe(Fields& f) {
  BaseTankerController::Describe(f);
  f("recoilAnimator", recoilAnimator, kOptional)("FirePoints", FirePoints)("Muzzles", Muzzles, kOptional);
  f("prefab_bullet", prefab_bullet)("audioShot", audioShot, kOptional);
}

void BunkerType3::OnWake() {
  BaseTankerController::OnWake();
  hashRecoil = AnimationHash("Recoil");
}

// The base's own GunBreak is not called; this takes its place rather than adding to it.
void BunkerType3::GunBreak(GunChildEnemy&) { BunkerGunBreak(); }

// At difficulty 0 the two shots are 0.3 seconds apart, and the next volley follows 0.3 + 3 seconds
// after the second.
Routine BunkerType3::ienumAttack() {
  float gap = kShotGap.Current(), rest = kRest.Current();
  co_await Seconds(kFirstWait);
  for (;;) {
    for (int i = 0; i < kShots; ++i) {
      ShakeCamera(kShakeSeconds, kShakeMagnitude, kShakePower);
      PlayIfSet(audioShot.get());
      if (recoilAnimator) recoilAnimator->Play(hashRecoil, 0, 0);
      // Flashes are separate from fire points, so a missing one does not hold back its bullet.
      for (size_t m = 0; m < 2 && m < Muzzles.size(); ++m)
        if (Muzzles[m]) Muzzles[m]->Play();
      FireFrom(prefab_bullet, FirePoints, 0);
      FireFrom(prefab_bullet, FirePoints, 1);
      co_await Seconds(gap);
    }
    co_await Seconds(rest);
  }
}

// The missile bunker.

void BunkerType4::Describe(Fields& f) {
  BaseTankerController::Describe(f);
  f("FirePoints", FirePoints)("prefab_missile", prefab_missile)("audioSignal", audioSignal, kOptional);
}

void BunkerType4::GunBreak(GunChildEnemy&) { BunkerGunBreak(); }

Routine BunkerType4::ienumAttack() {
  float rest = kRest.Current();
  co_await Seconds(kFirstWait);
  for (;;) {
    for (int i = 0; i < kPairs; ++i) {
      FireFrom(prefab_missile, FirePoints, 0);
      FireFrom(prefab_missile, FirePoints, 1);
      // Sounds together with the fourth pair, 0.6 seconds after the first, and so once a volley.
      if (i == kPairs - 1) PlayIfSet(audioSignal.get());
      co_await Seconds(kPairGap);
    }
    co_await Seconds(rest);
  }
}

// The spinning-gun bunkers.

void SpinningGunBunker::Describe(Fields& f) {
  BaseTankerController::Describe(f);
  f("FirePoint", FirePoint)("prefab_bullet", prefab_bullet)("audioShot", audioShot, kOptional);
}

void SpinningGunBunker::OnWake() {
  BaseTankerController::OnWake();
  if (GunChild)
    if (Transform* light = TransformUtils::GetTransformRecursive(GunChild->transform(), kLightName))
      lightSpark = light->object();
}

void SpinningGunBunker::StartAttack() {
  if (lightSpark) lightSpark->SetActive(true);
  OnFire();
}

void SpinningGunBunker::GunBreak(GunChildEnemy&) {
  if (lightSpark) lightSpark->SetActive(false);
  BunkerGunBreak();
}

void SpinningGunBunker::SetGunAngle(float degrees) {
  if (FirePoint) FirePoint->SetRotation(degrees);
}

// Without a fire point the angle reads as 0, and SetGunAngle does nothing.
float SpinningGunBunker::GunAngle() const { return FirePoint ? FirePoint->rotation() : 0; }

Routine BunkerType5::ie_GunRotate() {
  SetGunAngle(static_cast<float>(Random::Range(0, kStartTurns)));
  for (;;) {
    // The step is per frame: at 60 frames a second and time scale 1 the gun turns 60 degrees a
    // second, and at scale 0 it stands still.
    SetGunAngle(GunAngle() + kTurnPerFrame * Time::scale());
    co_await NextFrame();
  }
}

Routine BunkerType5::ienumAttack() {
  int shots = kShots.Current();
  float rest = kRest.Current();
  co_await Seconds(kFirstWait);
  for (;;) {
    for (int i = 0; i < shots; ++i) {
      PlayIfSet(audioShot.get());
      if (FirePoint) {
        // Read once a shot, so the three bullets stay evenly spread: 30 gives 30, 150 and 270. The
        // gun turns on between shots, which winds the volley into a spiral.
        float g = GunAngle();
        for (int k = 0; k < 3; ++k)
          Pool::Spawn(prefab_bullet, FirePoint->position(), g + kThirdTurn * static_cast<float>(k));
      }
      co_await Seconds(kShotGap);
    }
    co_await Seconds(rest);
  }
}

// Ends at once, so nothing turns the gun within a volley; the attack routine sets its angle
// instead.
Routine BunkerType6::ie_GunRotate() { co_return; }

Routine BunkerType6::ienumAttack() {
  int shots = kShots.Current();
  float rest = kRest.Current();
  co_await Seconds(kFirstWait);
  for (;;) {
    // Four arms look the same after a quarter turn, so 0 to 89 covers every whole-degree position.
    // The angle then holds for the whole volley.
    SetGunAngle(static_cast<float>(Random::Range(0, kStartTurns)));
    for (int i = 0; i < shots; ++i) {
      PlayIfSet(audioShot.get());
      if (FirePoint) {
        float g = GunAngle();
        // Each bullet draws its own jitter: with the gun at 10, the second arm aims at 100 and its
        // bullet leaves between 85 and 114.
        for (int k = 0; k < 4; ++k)
          Pool::Spawn(prefab_bullet, FirePoint->position(),
                      g + kQuarterTurn * static_cast<float>(k) + static_cast<float>(Random::Range(-kJitter, kJitter)));
      }
      co_await Seconds(kShotGap);
    }
    co_await Seconds(rest);
  }
}

// The fire bunker.

void FireBunker::Describe(Fields& f) {
  BaseTankerController::Describe(f);
  f("fireParticle", fireParticle)("sparksParticle", sparksParticle, kOptional)("tr_target", tr_target, kOptional);
  f("timeActiveGun", timeActiveGun)("delayAttack", delayAttack);
}

void FireBunker::OnEnable() {
  BaseTankerController::OnEnable();
  ResetParameter();
  // A break switches the turret object off, so a bunker enabled again must switch it back on.
  if (GunChild) GunChild->object().SetActive(true);
}

// Both particle systems get the burst length, so flame and sparks end together. It has to stay
// below delayAttack, which counts from start to start: at difficulty 0, 2 seconds of fire leave 2
// of pause.
void FireBunker::ResetParameter() {
  kTimeActiveGun.CopyCurrent(timeActiveGun);
  kDelayAttack.CopyCurrent(delayAttack);
  kRotateSpeed.CopyCurrent(rotateSpeed);
  if (fireParticle) fireParticle->main.duration = timeActiveGun;
  if (sparksParticle) sparksParticle->main.duration = timeActiveGun;
}

void FireBunker::GunBreak(GunChildEnemy&) {
  BunkerGunBreak();
  if (GunChild) GunChild->object().SetActive(false);
}

Routine FireBunker::ienumAttack() {
  // The random wait keeps bunkers that start together from burning in step.
  co_await Seconds(Random::Range(kFirstWaitMin, kFirstWaitMax));
  for (;;) {
    if (fireParticle) fireParticle->Play();
    if (sparksParticle) sparksParticle->Play();
    if (AudioManager* audio = AudioManager::instance.get(); audio && GunChild)
      audio->PlaySoundInTime(AudioConfig::fire_effect, timeActiveGun, GunChild->object());
    co_await Seconds(delayAttack);
  }
}

SW_COMPONENT(BunkerType3);
SW_COMPONENT(BunkerType4);
SW_COMPONENT(BunkerType5);
SW_COMPONENT(BunkerType6);
SW_COMPONENT(FireBunker);

}  // namespace sw::KZV::App::Enemys
