/*
 * Fires one missile for each entry of a launcher into the screen area, then flies that missile
 * until it hits, times out or runs out of speed. The launcher's routine is cancelled when it
 * leaves the screen. In the missile, LifeTime and Homing run side by side and share speedMove and
 * the body; whichever way the flight ends, disable() shows the explosion and despawns the object
 * after decay seconds.
 */
#include "enemies/ground/missile_launcher.hpp"

#include "battle/enemy/enemy.hpp"
#include "enemies/projectiles/hit_rule.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/state/extension_methods.hpp"
#include "platform/animation/animator.hpp"
#include "platform/render/scene/trail_renderer.hpp"

namespace sw {

namespace {
constexpr int kRingTurns = 90;  // a base angle from 0 to 89 degrees

// The eight bullets of a ring: offset from the missile and turn from the base angle.
struct RingShot {
  Vec2 offset;
  float turn;
};
// Each turn points the up axis along its own offset when the base angle is 0: a turn of 90 faces
// (-1, 0), one of 225 faces (1, -1). The base angle is added to the turn alone, so at 30 the
// bullets start from the same places but head 30 degrees further round.
constexpr RingShot kRing[] = {{{-1, 0}, 90}, {{1, 0}, -90},   {{0, 1}, 0},    {{0, -1}, 180},
                              {{1, 1}, -45}, {{-1, -1}, 135}, {{1, -1}, 225}, {{-1, 1}, 45}};
}  // namespace

// The launcher.

void MissileLauncherController::Describe(Fields& f) {
  f("m_animator", m_animator, kOptional)("prefab_missle", prefab_missle)("SOS_Signal", SOS_Signal, kOptional);
  f("minWaitTime", minWaitTime)("maxWaitTime", maxWaitTime);
}

void MissileLauncherController::OnWake() {
  hashOpenLid = AnimationHash("OpenLid");
  hashDefault = AnimationHash("DefaultLid");
}

void MissileLauncherController::OnEnable() {
  // The lid is left open by a shot, so it is set back for each new use.
  if (m_animator) m_animator->Play(hashDefault, 0, 0);
}

void MissileLauncherController::OnDisable() { StopAllRoutines(); }

void MissileLauncherController::OnTriggerEnter(Collider& other) {
  if (other.object().layer() == Enemy::kScreenAreaLayer) StartAttack();
}

void MissileLauncherController::OnTriggerExit(Collider& other) {
  if (other.object().layer() == Enemy::kScreenAreaLayer) StopAttack();
}

void MissileLauncherController::StartAttack() { StartRoutine(ienumAttack()); }
void MissileLauncherController::StopAttack() { StopAllRoutines(); }

// There is no loop, so one entry gives at most one missile. A drawn wait of 10 s fires 11.2 s
// after the entry, and leaving the screen before that cancels the shot.
Routine MissileLauncherController::ienumAttack() {
  co_await Seconds(ExtensionMethods::RandomSystem(minWaitTime, maxWaitTime, 0));
  if (m_animator) m_animator->Play(hashOpenLid, 0, 0);
  co_await Seconds(kLidSeconds);
  PlayIfSet(SOS_Signal.get());
  Pool::Spawn(prefab_missle, transform().position(), transform().rotation());
}

// The missile.

void MissileLauch_main::Describe(Fields& f) {
  DamageBulletEnemy::Describe(f);
  f("m_explosion", m_explosion)("m_renderer", m_renderer)("m_trail", m_trail, kOptional)("speed", speed);
  f("deltaSpeed", deltaSpeed)("damage", damage)("lifeTime", lifeTime)("decay", decay);
  f("audioEffect", audioEffect, kOptional)("prefab_small_bullet", prefab_small_bullet, kOptional);
  f("bScaleRenderer", bScaleRenderer);
}

void MissileLauch_main::OnWake() {
  m_transform = transform();
  m_collider = Get<Collider>();
  m_rigid = Get<Body>();
  if (m_renderer) tf_renderer = m_renderer->transform();
}

void MissileLauch_main::OnEnable() {
  BulletDamage = damage;
  // speedMove is the working copy that Homing changes; resetting it gives a reused missile its
  // full starting speed.
  speedMove = speed;
  StartRoutine(LifeTime(lifeTime));
  homing_ = StartRoutine(Homing());
}

// Puts back what disable() switched off, so the next use starts visible and able to hit. Clearing
// the trail keeps it from stretching from the old place to the new one.
void MissileLauch_main::OnDisable() {
  StopAllRoutines();
  if (m_explosion) m_explosion->SetActive(false);
  if (m_renderer) m_renderer->SetActive(true);
  if (m_collider) m_collider->SetEnabled(true);
  if (m_rigid) m_rigid->WakeUp();
  ClearTrail(m_trail.get());
}

Routine MissileLauch_main::LifeTime(float seconds) {
  co_await Seconds(seconds);
  // Homing sets the velocity each frame and would push the missile on after disable() had stopped
  // it. It is stopped through its handle because StopAllRoutines would also end this routine.
  StopRoutine(homing_);  // the spent missile stays where it bursts
  co_await disable();
}

// Nothing here steers toward a target: the velocity follows the missile's own up axis.
Routine MissileLauch_main::Homing() {
  float s = kStartScale;
  if (bScaleRenderer && tf_renderer) tf_renderer->SetLocalScale({s, s});
  for (;;) {
    // This end needs a negative deltaSpeed, as the default only adds speed. From 5 with -0.05 a
    // frame it comes after about a hundred frames, if lifeTime has not run out first.
    if (speedMove <= 0) {
      if (m_rigid) m_rigid->SetAngularVelocity(0);
      // The rings run beside disable(), so decay has to be longer than kRingGap for the second one
      // to appear before the missile is despawned.
      if (prefab_small_bullet) StartRoutine(SpawnSmallBullet());
      co_await disable();
      co_return;
    }
    if (bScaleRenderer && tf_renderer) {
      // At time scale 1 the sprite goes from 0.2 to 0.5 in about 60 frames and then holds.
      s = std::clamp(s + kGrowth * Time::scale(), kStartScale, kEndScale);
      tf_renderer->SetLocalScale({s, s});
    }
    speedMove += deltaSpeed * Time::scale();
    if (m_rigid) m_rigid->SetVelocity(transform().up() * speedMove);
    co_await NextFrame();
  }
}

Routine MissileLauch_main::disable() {
  if (m_collider) m_collider->SetEnabled(false);
  if (m_renderer) m_renderer->SetActive(false);
  if (Body* body = m_rigid.get()) {
    body->SetVelocity({0, 0});
    body->Sleep();
  }
  if (m_explosion) m_explosion->SetActive(true);
  co_await Seconds(decay);
  Pool::Despawn(object());
}

Routine MissileLauch_main::SpawnSmallBullet() {
  // One base angle serves both rings, so the second repeats the directions of the first.
  float r = static_cast<float>(Random::Range(0, kRingTurns));
  for (int ring = 0; ring < 2; ++ring) {
    if (ring > 0) co_await Seconds(kRingGap);
    PlayIfSet(audioEffect.get());
    Vec2 at = transform().position();
    for (const RingShot& shot : kRing) Pool::Spawn(prefab_small_bullet, at + shot.offset * kRingOffset, r + shot.turn);
  }
}

void MissileLauch_main::OnTriggerEnter(Collider& other) {
  Vec2 at = transform().position();
  if (!HitTarget(TargetRule::Standard, other, at)) return;
  // Ending Homing here means that a missile that hits releases no small bullets.
  StopAllRoutines();
  StartRoutine(disable());
  ShakeCamera(kShakeSeconds, kShakeMagnitude, kShakePower);
  HitShip(TargetRule::Standard, other, at, BulletDamage);
}

SW_COMPONENT(MissileLauncherController);
SW_COMPONENT(MissileLauch_main);

}  // namespace sw
