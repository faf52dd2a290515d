// The weapons on boss 2's body: two lasers that track the ship and fire in turn, and two mini guns that fire
// short turned bursts in the first form and spin round spraying bullets in the second.
#include "bosses/campaign/boss2/boss2_manager.hpp"
#include "bosses/campaign/common/gun_boss_kit.hpp"
#include "enemies/projectiles/laser_enemy.hpp"
#include "foundation/sound/audio_config.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "platform/engine.hpp"

namespace sw {

namespace {

void PlayKey(std::string_view key) {
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(key);
}

void PlayState(Animator* a, std::string_view state) {
  if (a) a->Play(state, 0, 0);
}

}  // namespace

// Lasers, first form.

Routine Boss2Manager::RotateToPlayer(Ref<Transform> t, float minAngle, float maxAngle, float d) {
  Tween::Kill(*t);
  for (;;) {
    co_await Seconds(kAimEvery);
    // With no ship to follow the laser holds where it points.
    if (float a = 0; t && GunBossKit::AimAngle(*t, minAngle, maxAngle, a)) Tween::Rotate(*t, a, d).Local();
  }
}

void Boss2Manager::StartLaserAim(int i) {
  laserAim_[static_cast<size_t>(i)] = StartRoutine(
      RotateToPlayer(ListLaserGun[static_cast<size_t>(i)], -kLaserLimit, kLaserLimit, durationrotateLaser));
}

Routine Boss2Manager::LaserAttackType1() {
  for (int i = 0; i < 2 && i < static_cast<int>(ListLaserGun.size()); ++i)
    if (!LaserGunBroken[static_cast<size_t>(i)]) StartLaserAim(i);
  co_await Seconds(timelaserDelay1);
  for (;;) {
    LaserGunActive(0, timelaserActive);
    co_await Seconds(timelaserDelay2);
    LaserGunActive(1, timelaserActive);
    co_await Seconds(timelaserDelay1);
  }
}

void Boss2Manager::LaserGunActive(int i, float t) {
  if (i >= static_cast<int>(ListLaserGun.size()) || LaserGunBroken[static_cast<size_t>(i)]) return;
  StartRoutine(ThreatLaserActive(i, t));
}

Routine Boss2Manager::ThreatLaserActive(int i, float t) {
  const size_t k = static_cast<size_t>(i);
  if (laserAim_[k]) {
    StopRoutine(laserAim_[k]);
    Tween::Kill(*ListLaserGun[k]);  // it stays pointed where it was
  }
  if (LaserGunBroken[k]) co_return;
  PlayState(AnimatorLaserGun[k].get(), "LaserWarning");
  co_await Seconds(kLaserWarning);
  PlayState(AnimatorLaserGun[k].get(), "LaserPreActive");
  co_await Seconds(kLaserPreActive);
  PlayKey(AudioConfig::laseractive);
  PlayState(AnimatorLaserGun[k].get(), "LaserActive");
  co_await Seconds(t - kLaserRampShare);
  PlayState(AnimatorLaserGun[k].get(), "LaserEndActive");
  co_await Seconds(kLaserEnd);
  if (!LaserGunBroken[k]) StartLaserAim(i);
  if (LaserEnemy* beam = LaserBoss[k].get()) beam->SetLaserToDefault();
}

// Mini guns, first form: each gun turns to a random angle and fires a burst, again and again; the two share a
// budget of bursts, and the gun that finds it spent rests before its next turn.

void Boss2Manager::MiniGunAttackType1(int i) {
  if (i >= static_cast<int>(ListMiniGun.size())) return;
  Transform& gun = *ListMiniGun[static_cast<size_t>(i)];
  const float angle = static_cast<float>(Random::Range(kMiniGunTurnMin, kMiniGunTurnMax));
  Tween::Rotate(gun, angle, MiniGunTimeRotate).Local().Ease(Easing::Linear).OnDone(*this, [this, i] {
    StartRoutine(SpawnBulletMiniGun(i, maxMiniBullet, 0, MiniGunTimeAttack / static_cast<float>(maxMiniBullet)));
  });
}

void Boss2Manager::FireMiniGun(int i, const Template& bullet) {
  auto& points = i == 0 ? FirePointMiniGun1 : FirePointMiniGun2;
  PlayState(AnimatorMiniGun[static_cast<size_t>(i)].get(), "MiniGunfire");
  const float rotation = points[0]->rotation();
  for (const Ref<Transform>& p : points) Pool::Spawn(bullet, p->position(), rotation);
}

Routine Boss2Manager::SpawnBulletMiniGun(int i, int shots, float firstDelay, float gap) {
  --fireRateType1;
  co_await Seconds(firstDelay);
  for (int s = 0; s < shots; ++s) {
    PlayKey(AudioConfig::smallbullet);
    FireMiniGun(i, BulletMiniGunPrefab);
    co_await Seconds(gap);
  }
  if (fireRateType1 <= 0) {
    co_await Seconds(delayType1);
    fireRateType1 = baseFireRateType1;
  }
  MiniGunAttackType1(i);
}

// Mini guns, second form: each spins round several times, spraying bullets for all but the last turn.

Routine Boss2Manager::StartMiniGunAttackType2() {
  co_await Seconds(kSprayFirstWait);
  for (;;) {
    MiniGunAttackType2(0);
    co_await Seconds(kSprayGunGap);
    MiniGunAttackType2(1);
    co_await Seconds(MiniGunTimeRotateType2 + MiniGunTimeIdle);
  }
}

void Boss2Manager::MiniGunAttackType2(int i) {
  if (i >= static_cast<int>(ListMiniGun.size()) || MiniGunBroken[static_cast<size_t>(i)]) return;
  Transform& gun = *ListMiniGun[static_cast<size_t>(i)];
  // Full turns, as the boss asks for an end angle of whole circles below zero.
  Tween::Rotate(gun, -360.f * static_cast<float>(totalCircle), MiniGunTimeRotateType2)
      .Local()
      .FullTurns()
      .Ease(Easing::Linear);
  StartRoutine(SpawnBulletMiniGunType2(i, SprayShots(), 0, SprayGap()));
}

Routine Boss2Manager::SpawnBulletMiniGunType2(int i, int shots, float firstDelay, float gap) {
  co_await Seconds(firstDelay);
  for (int s = 0; s < shots; ++s) {
    if (s > 0 && MiniGunBroken[static_cast<size_t>(i)]) {
      Tween::Kill(*ListMiniGun[static_cast<size_t>(i)]);
      co_return;
    }
    FireMiniGun(i, BulletMiniGunPrefab_2);
    co_await Seconds(gap);
  }
}

void Boss2Manager::ReportMiniGunBreak(int i) {
  if (i < 0 || i >= 2) return;
  MiniGunBroken[static_cast<size_t>(i)] = true;
  if (MiniGunBroken[0] && MiniGunBroken[1] && miniGunType2_) StopRoutine(miniGunType2_);
}

}  // namespace sw
