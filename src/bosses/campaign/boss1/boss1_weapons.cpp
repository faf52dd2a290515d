// The fire patterns of boss 1's two forms.
#include "battle/recipes/by_difficulty.hpp"
#include "bosses/campaign/boss1/boss1_manager.hpp"
#include "bosses/campaign/common/gun_boss_kit.hpp"
#include "foundation/sound/audio_config.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "platform/engine.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw {

namespace {

// These waits stagger the weapons, and they run again whenever the routines are started anew, as
// after a bomb run.
constexpr float kFirstMiniGunWait = 1, kFirstWingGunWait = 4, kFirstWaveV1Wait = 5, kFirstWaveV2Wait = 3;
constexpr float kWingStep = 11;                             // degrees between the burst angles of one gun's shots
constexpr float kWaveAimEvery = 0.3f;                       // seconds
constexpr float kHeadAimEvery = 0.2f, kHeadAimTurn = 0.7f;  // seconds
constexpr float kHeadLimit = 60;                            // degrees either way
constexpr float kFireBallAnimSpeed = 0.3f;
constexpr int kFireBallScatter = 15;  // degrees, drawn from -15 to 14
constexpr float kIdleHalfSwing = 1, kPreAttackSeconds = 0.5f, kHandAttackSeconds = 1.5f;
constexpr float kBone1Share = 0.07f, kBone2Share = 0.93f;

// The idle swing of each bone of each hand: first angle, then the other.
constexpr float kIdleAngles[2][3][2] = {{{-9, 0}, {-3, 0}, {9, -5}}, {{-9, 0}, {-3, 0}, {5, -9}}};

void PlayKey(std::string_view key) {
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(key);
}

}  // namespace

Routine Boss1Manager::MiniGunAttack() {
  co_await Seconds(kFirstMiniGunWait);
  for (;;) {
    // The guns fire one after another, and a broken gun keeps its slot in silence, so the rhythm
    // does not quicken as guns are lost. Six guns with three shots at 0.2 seconds take 3.6
    // seconds, then comes the pause.
    for (int i = 0; i < static_cast<int>(ListMiniGun.size()); ++i)
      for (int s = 0; s < MiniGunMaxBullet; ++s) {
        MiniGunFire(i);
        co_await Seconds(MiniGunDelay1);
      }
    co_await Seconds(MiniGunDelay2);
  }
}

void Boss1Manager::MiniGunFire(int i) {
  // MiniGunBroken has kMiniGuns entries, so an index beyond them is turned away before the lookup.
  if (i >= kMiniGuns || MiniGunBroken[static_cast<size_t>(i)]) return;
  const Transform& point = *FirePointMiniGun[static_cast<size_t>(i)];
  Pool::Spawn(BulletMiniGunPrefabs, point.position(), point.rotation());
  if (Animator* a = AnimatorMiniGun[static_cast<size_t>(i)].get()) a->Play("MiniGunfire", 0, 0);
}

Routine Boss1Manager::WingGunAttack() {
  co_await Seconds(kFirstWingGunWait);
  // Start angle and turning direction are drawn once for each run of this routine, so both guns
  // repeat the same burst angles until it is started again.
  const float start = static_cast<float>(Random::Range(0, 360));
  const float step = Random::Range(0, 2) == 0 ? kWingStep : -kWingStep;
  for (;;) {
    for (int i = 0; i < static_cast<int>(ListWingGun.size()); ++i) {
      for (int j = 0; j < WingGunMaxBullet; ++j) {
        // From a start of 40 with a step of 11, three shots burst at 40, 51 and 62 degrees.
        GunWingFire(i, start + step * static_cast<float>(j));
        co_await Seconds(WingGunDelay1);
      }
      co_await Seconds(WingGunDelay2);
    }
    co_await Seconds(WingGunDelay3);
  }
}

void Boss1Manager::GunWingFire(int i, float angle) {
  if (i >= 2 || WingGunBroken[static_cast<size_t>(i)]) return;
  const Transform& point = *FirePointWingGun[static_cast<size_t>(i)];
  Object& bullet = Pool::Spawn(BulletGunWingPrefabs, point.position(), point.rotation());
  // Turns the bullet's first child and not the bullet, which keeps flying along the fire point.
  // BulletGunWing::SpawnMiniBullet reads this angle when it bursts.
  if (bullet.transform().childCount() > 0) bullet.transform().child(0).SetRotation(angle);
  PlayKey(AudioConfig::smallbullet);
}

Routine Boss1Manager::GunWaveAttackType1() {
  co_await Seconds(kFirstWaveV1Wait);
  for (;;) {
    for (int i = 0; i < static_cast<int>(ListGunWave.size()) && i < 2; ++i) {
      // Stops the gun's aiming before its burst, so no new turn begins between the shots. Aiming
      // starts again after the burst and lasts until this gun's next one.
      if (aim_[static_cast<size_t>(i)]) StopRoutine(aim_[static_cast<size_t>(i)]);
      for (int s = 0; s < GunWaveV1MaxBullet; ++s) {
        SpawnBulletWave(i);
        co_await Seconds(GunWaveV1Delay1);
      }
      // The two guns aim within mirrored ranges, the first from -60 to -10 and the second from 10
      // to 60 degrees.
      const float lo = i == 0 ? -60.f : 10.f, hi = i == 0 ? -10.f : 60.f;
      aim_[static_cast<size_t>(i)] =
          StartRoutine(RotateToPlayer(ListGunWave[static_cast<size_t>(i)]->transform(), lo, hi, i));
      co_await Seconds(GunWaveV1Delay2);
    }
    co_await Seconds(GunWaveV1Delay3);
  }
}

void Boss1Manager::SpawnBulletWave(int i) {
  if (WaveGunBroken[static_cast<size_t>(i)]) return;
  Animator* a = AnimatorWaveGun[static_cast<size_t>(i)].get();
  // RotateToPlayer leaves the animator off, so it is turned on again for the attack animation.
  if (a) a->SetEnabled(true);
  const Transform& point = *FirePointGunWave[static_cast<size_t>(i)];
  Pool::Spawn(BulletWaveSoundPrefabs, point.position(), point.rotation());
  if (a) a->Play("attack", 0, 0);
}

Routine Boss1Manager::RotateToPlayer(Transform& gun, float minAngle, float maxAngle, int i) {
  // The animator is off while the gun aims, so that it cannot drive the gun against these turns.
  if (Animator* a = AnimatorWaveGun[static_cast<size_t>(i)].get()) a->SetEnabled(false);
  for (;;) {
    float angle = 0;
    // Without a usable angle the gun stays as it is and asks again 0.3 seconds later.
    if (GunBossKit::AimAngle(gun, minAngle, maxAngle, angle)) Tween::Rotate(gun, angle, kWaveAimEvery).Local();
    co_await Seconds(kWaveAimEvery);
  }
}

Routine Boss1Manager::GunHeadRotateToPlayer(Transform& head, float minAngle, float maxAngle) {
  for (;;) {
    co_await Seconds(kHeadAimEvery);
    float angle = 0;
    // A turn takes 0.7 seconds while a new aim is taken every 0.2, so the next turn begins before
    // the last one is done.
    if (GunBossKit::AimAngle(head, minAngle, maxAngle, angle)) Tween::Rotate(head, angle, kHeadAimTurn).Local();
  }
}

// Has no opening wait, so the head is the first weapon of the second form to fire. Once the head
// is broken the loop keeps running, but SpawnBulletGunHead does nothing.
Routine Boss1Manager::GunHeadAttack() {
  for (;;) {
    for (int s = 0; s < GunHeadMaxBullet; ++s) {
      SpawnBulletGunHead();
      co_await Seconds(GunHeadDelay1);
    }
    co_await Seconds(GunHeadDelay2);
  }
}

void Boss1Manager::SpawnBulletGunHead() {
  if (GunHeadBroken) return;
  PlayKey(AudioConfig::smallbullet);
  for (const Ref<Transform>* p : {&FirePointGunHead1, &FirePointGunHead2})
    Pool::Spawn(BulletGunHeadPrefabs, (*p)->position(), (*p)->rotation());
}

// Starts no aiming, unlike GunWaveAttackType1; the change of form has ended the earlier aim
// routines, and the spread comes from the scatter in SpawnBulletFireBall.
Routine Boss1Manager::GunWaveAttackType2() {
  co_await Seconds(kFirstWaveV2Wait);
  for (;;) {
    for (int i = 0; i < static_cast<int>(ListGunWave.size()) && i < 2; ++i) {
      for (int s = 0; s < GunWaveV2MaxBullet; ++s) {
        SpawnBulletFireBall(i);
        co_await Seconds(GunWaveV2Delay1);
      }
      co_await Seconds(GunWaveV2Delay2);
    }
    co_await Seconds(GunWaveV2Delay3);
  }
}

void Boss1Manager::SpawnBulletFireBall(int i) {
  if (WaveGunBroken[static_cast<size_t>(i)]) return;
  PlayKey(AudioConfig::smallexplosion);
  Animator* a = AnimatorWaveGun[static_cast<size_t>(i)].get();
  if (a) {
    a->speed = kFireBallAnimSpeed;
    a->SetEnabled(true);
  }
  const Transform& point = *FirePointGunWave[static_cast<size_t>(i)];
  const float r = static_cast<float>(Random::Range(-kFireBallScatter, kFireBallScatter));
  // A fire point at 180 degrees with a scatter of 5 sends the ball off at 95.
  Pool::Spawn(BulletFireBallPrefabs, point.position(), point.rotation() + r - 90);
  if (a) a->Play("attack", 0, 0);
}

// The change of form stopped the first form's routines, so the mini guns have to be started again
// here. The wing guns are not, since the change comes only after both are broken.
void Boss1Manager::BossV2Attack() {
  StartRoutine(GunHeadRotateToPlayer(GunHead->transform(), -kHeadLimit, kHeadLimit));
  StartRoutine(GunHeadAttack());
  StartRoutine(GunWaveAttackType2());
  StartRoutine(MiniGunAttack());
  StartHandV2Idle(0);
  StartHandV2Idle(1);
  StartRoutine(ThreatHandAttack());
}

// A hand's bones move in one routine at a time, its idle swing or its attack; stopping the hand ends it.
void Boss1Manager::HandMoves(int hand, Routine moves) {
  RoutineHandle& running = handMoves_[static_cast<size_t>(hand)];
  StopRoutine(running);
  running = StartRoutine(std::move(moves));
}

void Boss1Manager::StartHandV2Idle(int hand) { HandMoves(hand, HandIdle(hand)); }

// The three bones swing together between their two idle angles, each half swing taking the same time.
Routine Boss1Manager::HandIdle(int hand) {
  for (int end = 0;; end = 1 - end) {
    // Ends up holding the last bone's tween. The three take the same time, so awaiting that one
    // waits for all of them.
    Tween swing;
    for (int b = 0; b < 3; ++b)
      swing = Tween::Rotate(*Bones(hand)[static_cast<size_t>(b)], kIdleAngles[hand][b][end], kIdleHalfSwing)
                  .Local()
                  .Ease(Easing::InOutSine);
    co_await swing;
  }
}

// Ends the routine before the tweens, so it cannot start another swing. The bones' tweens are
// killed one by one because the routine awaits just one of them.
void Boss1Manager::StopHandV2Idle(int hand) {
  if (ParticleSystem* flame = FireHandParticle[static_cast<size_t>(hand)].get()) flame->Stop();
  StopRoutine(handMoves_[static_cast<size_t>(hand)]);
  for (const Ref<Transform>& bone : Bones(hand))
    if (bone) Tween::Kill(*bone);
}

Routine Boss1Manager::ThreatHandAttack() {
  for (;;) {
    // Counted from the start of one attack to the next. A sweep takes 0.5 + 1.5 = 2 seconds, so it
    // is over well before the shortest delay of the difficulty table, 4.5.
    co_await Seconds(delayhandAttack);
    int pattern = Random::Range(0, 4);
    // The lowest difficulty draws from the first two patterns, in which a single hand sweeps; the
    // other two use both hands.
    if (CurrentDifficulty() == 0) pattern = Random::Range(0, 2);
    switch (pattern) {
      case 0:
        StartHandAttackType1(0, kHandAttackSeconds, -25, 30);
        break;
      case 1:
        StartHandAttackType1(1, kHandAttackSeconds, -25, 30);
        break;
      case 2:
        StartHandAttackType2(0, kHandAttackSeconds, -20, 20);
        StartHandAttackType2(1, kHandAttackSeconds, -20, 20);
        break;
      default:
        StartHandAttackType2(0, kHandAttackSeconds, 20, -20);
        StartHandAttackType2(1, kHandAttackSeconds, 20, -20);
        break;
    }
  }
}

// Stops both hands, so the other one hangs still during the sweep; Start2HandV2Idle sets both
// swinging again afterwards.
void Boss1Manager::StartHandAttackType1(int hand, float time, float from, float to) {
  StopHandV2Idle(0);
  StopHandV2Idle(1);
  HandAttack(hand, time, from, to);
}

// Stops its own hand alone, because it is called once for each hand: stopping both would cut off
// the sweep the first call has just begun.
void Boss1Manager::StartHandAttackType2(int hand, float time, float from, float to) {
  StopHandV2Idle(hand);
  HandAttack(hand, time, from, to);
}

void Boss1Manager::HandAttack(int hand, float time, float from, float to) {
  if (HandGunBroken[static_cast<size_t>(hand)]) return;
  HandMoves(hand, HandSweep(hand, time, from, to));
}

// The upper two bones turn to the sweep's start (the tip straightens), then sweep to its end in `time` seconds
// with the flame on; both hands idle again after.
Routine Boss1Manager::HandSweep(int hand, float time, float from, float to) {
  auto& bones = Bones(hand);
  // Splits an angle between the two bones in whole degrees that still add up: -25 gives -2 and
  // -23, and 30 gives 2 and 28.
  auto share = [](float a, float s) { return static_cast<float>(RoundToInt(a * s)); };
  Transform& upper = *bones[0];
  Transform& lower = *bones[1];
  Tween::Kill(upper);
  Tween::Rotate(upper, share(from, kBone1Share), kPreAttackSeconds).Local().Ease(Easing::Linear);
  Tween::Kill(lower);
  Tween ready = Tween::Rotate(lower, share(from, kBone2Share), kPreAttackSeconds).Local().Ease(Easing::Linear);
  Tween::Rotate(*bones[2], 0, kPreAttackSeconds).Local();
  co_await ready;
  Tween::Rotate(upper, share(to, kBone1Share), time).Local().Ease(Easing::Linear);
  // Lit only now, after the half second of getting ready, and for as long as the sweep lasts.
  ActiveFireHand(hand, time);
  Tween sweep = Tween::Rotate(lower, share(to, kBone2Share), time).Local().Ease(Easing::Linear);
  co_await sweep;
  // Stays last, because HandMoves stops whatever runs in this hand's slot, and that is this
  // routine.
  Start2HandV2Idle();
}

void Boss1Manager::Start2HandV2Idle() {
  StartHandV2Idle(0);
  StartHandV2Idle(1);
}

void Boss1Manager::ActiveFireHand(int hand, float t) {
  // Asked again although HandAttack did so, since the hand may have been broken while it was
  // getting ready.
  if (HandGunBroken[static_cast<size_t>(hand)]) return;
  ParticleSystem* flame = FireHandParticle[static_cast<size_t>(hand)].get();
  if (!flame) return;
  // The duration is set on a stopped flame only; one already playing keeps the duration it started
  // with.
  if (!flame->isPlaying()) flame->main.duration = t;
  if (AudioManager* audio = AudioManager::instance.get())
    audio->PlaySoundInTime(AudioConfig::fire_effect, t, flame->object());
  flame->Play();
}

}  // namespace sw
