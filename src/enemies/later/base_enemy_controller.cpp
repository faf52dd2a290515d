/*
 * Paces an enemy's volleys by comparing the game clock with a deadline that enabling, each volley
 * and a stop order all set through the one field _timer.
 */
#include "enemies/later/base_enemy_controller.hpp"

#include "enemies/projectiles/shot_kit.hpp"

namespace sw::KZV::ChallengeUpdateNew::Scripts::BaseController {

namespace {
constexpr float kFirstShare = 0.5f;  // of a period before the first volley
}

void BaseEnemyController::Describe(Fields& f) {
  f("limitAngle", limitAngle)("intensity", intensity)("smoothing", smoothing)("IsLookAtPlayer", IsLookAtPlayer);
  f("OrientationIsChild", OrientationIsChild)("OrientateTransform", OrientateTransform, kOptional);
  f("fireRate", fireRate);
}

void BaseEnemyController::OnWake() { m_transform = transform(); }

void BaseEnemyController::OnEnable() { _timer = Time::time() + kFirstShare / fireRate; }

void BaseEnemyController::OnStart() {
  if (Transform* ship = PlayerTransform()) m_target = *ship;
}

void BaseEnemyController::OnFrame() {
  if (Time::time() <= _timer) return;
  // Counted from now, not from the old deadline, so a slow frame delays later volleys but never
  // causes a burst to catch up.
  _timer = Time::time() + 1 / fireRate;
  OnShot();
}

void BaseEnemyController::OnStopFire() {
  _timer = Time::time() + kStopSeconds;
  StopAllRoutines();
}

}  // namespace sw::KZV::ChallengeUpdateNew::Scripts::BaseController
