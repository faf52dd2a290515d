// The rate-timed enemy base of the challenge modes, and the stop-fire interface of the enemies that answer it.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// An enemy weapon that can be told to stop firing.
class IEnemyAtk {
 public:
  virtual ~IEnemyAtk() = default;
  virtual void OnStopFire() = 0;
};

namespace KZV::ChallengeUpdateNew::Scripts::BaseController {

// Runs its kind's volley `fireRate` times a second from half a period after it is enabled, aimed by the kind at
// the player's ship, which it takes at its first frame.
class BaseEnemyController : public Component, public IEnemyAtk {
 public:
  static constexpr float kStopSeconds = 3600;

  void Describe(Fields& f) override;
  // Puts the next volley an hour off and stops every routine.
  void OnStopFire() override;

  Ref<Transform> m_transform, m_target;
  float limitAngle = 360;  // degrees
  float intensity = 2;
  float smoothing = 0;
  bool IsLookAtPlayer = false;
  bool OrientationIsChild = false;
  Ref<Transform> OrientateTransform;
  double _timer = 0;   // game clock of the next volley, seconds
  float fireRate = 1;  // volleys a second

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override {}
  // One volley of the kind.
  virtual void OnShot() = 0;
};

}  // namespace KZV::ChallengeUpdateNew::Scripts::BaseController
}  // namespace sw
