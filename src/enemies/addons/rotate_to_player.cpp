/*
 * Two ways of turning toward the ship. One component runs a routine that starts a separate tween
 * at each interval and ends for good if the path does the turning; the other blends a share of the
 * way in each frame through the tracking function, which outside callers can also use with uneven
 * limits.
 */
#include "enemies/addons/rotate_to_player.hpp"

#include "battle/enemy/enemy.hpp"
#include "enemies/projectiles/shot_kit.hpp"
#include "foundation/scenery/orbit.hpp"
#include "foundation/state/static_funtion.hpp"

namespace sw {

namespace {

constexpr float kQuarterTurn = 90;  // degrees between the direction angle and the down axis' turn

// The turn of a normalised blend of two turns about z, `t` of the way, taken the short way round.
float BlendTurn(float from, float to, float t) {
  // Half angles make each turn a unit pair (cos, sin), where a pair and its negative mean the same
  // turn. Flipping one when the dot product is negative takes the short way: 170 to -170 at t 0.5
  // gives 180, not 0.
  float a = from * kDegToRad / 2, b = to * kDegToRad / 2;
  float ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
  if (ca * cb + sa * sb < 0) cb = -cb, sb = -sb;
  float c = ca + (cb - ca) * t, s = sa + (sb - sa) * t;
  return 2 * std::atan2(s, c) * kRadToDeg;
}

}  // namespace

float DownAimTurn(Vec2 from, Vec2 target, float limit) {
  return std::clamp(StaticFuntion::GetAngle2Vector(from, target) + kQuarterTurn, -limit, limit);
}

bool TargetPlayer(Ref<Transform>& target) {
  if (target) return true;
  if (Transform* ship = PlayerTransform()) target = *ship;
  return false;
}

float TrackTarget(Transform& self, const Transform& target, float lo, float hi, float k) {
  // Taken from target to self, so a ship straight below gives 90 - 90 = 0, and one level to the
  // right gives 180 - 90 = 90 before the clamp.
  Vec2 away = (self.position() - target.position()).Normalized();
  float aim = std::clamp(std::atan2(away.y, away.x) * kRadToDeg - kQuarterTurn, lo, hi);
  float t = std::clamp(k * Time::delta(), 0.f, 1.f);
  self.SetRotation(BlendTurn(self.rotation(), aim, t));
  return aim;
}

void EnemyRotateToPlayer::Describe(Fields& f) {
  f("delayRotate", delayRotate)("limitAngle", limitAngle)("duration", duration);
}

void EnemyRotateToPlayer::OnEnable() { StartRoutine(RotateToPlayer()); }

Routine EnemyRotateToPlayer::RotateToPlayer() {
  // The orbit is read a frame after enabling, so one assigned just after that still counts.
  co_await NextFrame();
  if (Enemy* enemy = Get<Enemy>(); enemy && enemy->_Orbit && enemy->_Orbit->RotateToPath) co_return;
  for (;;) {
    co_await Seconds(delayRotate);
    if (Transform* ship = PlayerTransform())
      Tween::Rotate(transform(), DownAimTurn(transform().position(), ship->position(), limitAngle), duration);
  }
}

// The tween runs apart from the routine, so a turn already under way has to be killed too.
void EnemyRotateToPlayer::OnDisable() {
  StopAllRoutines();
  Tween::Kill(transform());
}

void RotateFollowPlayer::Describe(Fields& f) {
  f("m_target", m_target, kOptional)("rotateSpeed", rotateSpeed)("limitAngle", limitAngle);
}

void RotateFollowPlayer::OnWake() { m_transform = transform(); }

void RotateFollowPlayer::OnStart() {
  if (Transform* ship = PlayerTransform()) m_target = *ship;
}

void RotateFollowPlayer::OnFrame() {
  if (!TargetPlayer(m_target)) return;
  tempAngle2bullet = {0, 0, TrackTarget(transform(), *m_target, -limitAngle, limitAngle, rotateSpeed)};
}

SW_COMPONENT(EnemyRotateToPlayer);
SW_COMPONENT(RotateFollowPlayer);

}  // namespace sw
