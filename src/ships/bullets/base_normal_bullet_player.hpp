// Player bullets with an impact phase: one contact only, then the impact shows for a moment before the bullet
// returns to the pool; and the support ship's bullet.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace sw {
class Body;
class TrailRenderer;
}  // namespace sw

namespace sw::KZV::Ship::Bullet {

// A main-ship bullet that stops at its first contact and shows its impact.
class BaseNormalBulletPlayer : public Component {
 public:
  void Describe(Fields& f) override;

  float speed = 12, time2despawn = 1.5f, decay = 0.2f;  // units a second; seconds
  Ref<Object> renderer, explosion;
  Ref<TrailRenderer> m_trail;
  bool bShakeImpact = false;
  bool isImpact = false;
  bool isBulletOtherPlayer = false;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine EndRoutine();
  Ref<Body> rigid;
  Ref<Collider> collider;
};

// The support ship's bullet: a fifth of the battle's base enemy health per hit.
class BulletSpShip : public Component {
 public:
  void Describe(Fields& f) override;
  Ref<Body> rigibody;
  float speed = 12;  // units a second
  int damage = 0;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace sw::KZV::Ship::Bullet
