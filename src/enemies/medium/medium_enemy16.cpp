/*
 * Runs a stream-firing enemy on three routines: one pours the weapon's stream with a pause
 * between, one waits out the enabling frame to set the roaming speeds, and then starts the third,
 * which eases the body toward the player frame by frame. Enabling draws a weapon from the pool and
 * disabling gives it up, so `weapon_script` holds for one enabled period only.
 */
#include "enemies/medium/medium_enemy16.hpp"

#include "battle/enemy/enemy.hpp"
#include "battle/recipes/by_difficulty.hpp"
#include "enemies/addons/rotate_to_player.hpp"
#include "enemies/projectiles/follower_stream.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw {

float MediumEnemy16::DelayShotFor(int difficulty) {
  constexpr float kNormal = 2.5f, kHard = 2, kCrazy = 1;  // seconds
  switch (difficulty) {
    case 0:
      return kNormal;
    case 2:
      return kCrazy;
    default:
      return kHard;
  }
}

void MediumEnemy16::Describe(Fields& f) {
  f("Muzzle", Muzzle, kOptional)("_curve", _curve, kOptional)("weapon_laser", weapon_laser)("rotateSpeed", rotateSpeed);
  f("limitAngle", limitAngle);
}

void MediumEnemy16::OnWake() {
  m_transform = transform();
  m_rigid = Get<Body>();
}

void MediumEnemy16::OnEnable() {
  delayShot = DelayShotFor(CurrentDifficulty());
  StartRoutine(OnShooting());
  StartRoutine(DelayMoveRandom());
}

void MediumEnemy16::OnDisable() {
  Tween::Kill(transform());
  StopAllRoutines();
  if (mEnemy16_weapon* weapon = weapon_script.get()) weapon->OnDespawn();
  weapon_script = {};  // that weapon belonged to this life
}

Routine MediumEnemy16::DelayMoveRandom() {
  // Written at the end of the enabling frame, the speeds replace whatever was set on the Enemy
  // earlier in that frame.
  co_await EndOfFrame();
  if (Enemy* e = Get<Enemy>()) e->minMoveSpeed = kRoamMin, e->maxMoveSpeed = kRoamMax;
  StartRoutine(rotate());
}

Routine MediumEnemy16::rotate() {
  for (;;) {
    if (TargetPlayer(m_target)) TrackTarget(transform(), *m_target, -limitAngle, limitAngle, rotateSpeed);
    co_await NextFrame();
  }
}

Routine MediumEnemy16::OnShooting() {
  Object& weapon = Pool::Spawn(weapon_laser, {0, 0}, 0);
  if (mEnemy16_weapon* script = weapon.Get<mEnemy16_weapon>()) {
    weapon_script = *script;
    script->tf_parrent = transform();
  }
  co_await Seconds(kFirstWait);
  for (;;) {
    if (ParticleSystem* m = Muzzle.get()) m->Play();
    if (mEnemy16_weapon* script = weapon_script.get()) {
      Routine stream = script->CoroutineOnFire();
      co_await stream;  // one whole stream; stopping this routine stops it too
    }
    if (ParticleSystem* m = Muzzle.get()) m->Stop();
    // The pause counts from the end of the awaited stream: on normal, 2.5 s pass between streams,
    // however long each one lasts.
    co_await Seconds(delayShot);
  }
}

SW_COMPONENT(MediumEnemy16);

}  // namespace sw
