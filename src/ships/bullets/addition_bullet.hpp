// Main ship 7's wave bullet: it grows as it flies and passes through every enemy it touches.
#pragma once

#include "platform/tween/tween.hpp"
#include "ships/bullets/base_bullet_ship.hpp"

namespace sw::KZV::MainShip::Mainship7 {

// The piercing wave bullet; its damage is fixed when it is launched.
class AdditionBullet : public Ship::Bullet::BulletMainShip {
 public:
  void Describe(Fields& f) override;
  void ScaleWaveBullet();

  Vec2 defScale{0.3f, 0.3f}, targetScale{1, 1};
  float speedScale = 2;  // scale units a second

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  int damagebullet = 0;
  Tween grow;
};

}  // namespace sw::KZV::MainShip::Mainship7
