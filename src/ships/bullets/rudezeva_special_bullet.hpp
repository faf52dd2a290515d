// Rudezeva's special bullet: a missile kicked forward, then homing at constant speed on a target picked at
// random from the ship's visible targets, giving up after a time that grows with its distance to it.
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace sw {
class Body;
class TrailRenderer;
}  // namespace sw

namespace sw::KZV::Api::MainShip::Bullet {

// One homing special bullet.
class RudezevaSpecialBullet : public Component {
 public:
  static constexpr float kKick = 5, kCoastSeconds = 0.3f, kLinger = 0.5f;
  static constexpr float kShakeSeconds = 0.2f, kShakeMagnitude = 0.2f, kShakePower = 0.2f;

  void Describe(Fields& f) override;

  Ref<Transform> m_transform, target;
  float rotatingSpeed = 500, timeHoming = 1, speed = 10;
  Ref<Body> m_rigid;
  Ref<Object> m_renderer, m_explosion;
  Ref<Collider> m_collider;
  std::vector<Ref<TrailRenderer>> m_trail;
  float tempY = 0, baseSpeed = 18, deltaRotateSpeed = 120;
  bool isImpact = false, isShakeImpact = true;
  float paramDamage = 0.5f;
  bool isEnableTrailBefore = false, isBulletOtherPlayer = false;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine AddForce();
  Routine Disable();
  void EnableOrDisableTrail(bool value);
  int getDamageBullet();
  bool PickTarget();
};

}  // namespace sw::KZV::Api::MainShip::Bullet
