// Tiny ship 2's homing bullet: pushed forward, it steers at a random visible enemy of its main ship for a while,
// flies straight as long again, then fades out; a hit jumps to the fade.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace sw {
class Body;
class Sprite;
class CircleCollider;
class TrailRenderer;
}  // namespace sw

namespace sw::KZV::Ship::Bullet {

// The homing bullet.
class BulletTiny2 : public Component {
 public:
  void Describe(Fields& f) override;

  Ref<Transform> target;
  float rotatingSpeed = 1000;  // steering gain
  float timeHoming = 0.8f;     // seconds of steering
  float speed = 10;            // units a second
  bool isBulletOtherPlayer = false;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine AddForce();
  Routine Disable();
  void PickTarget();
  Ref<Body> m_rigid;
  Ref<Sprite> m_renderer;
  Ref<CircleCollider> m_collider;
  Ref<TrailRenderer> m_trail;
};

}  // namespace sw::KZV::Ship::Bullet
