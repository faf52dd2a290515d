// Main ship 2's bullets: the wave shot that grows from nothing as it leaves the gun, and the spray shot whose
// lifetime is spread at random.
#pragma once

#include "ships/bullets/base_bullet_ship.hpp"

namespace sw::KZV::Ship::Bullet {

// The wave shot: starts at scale zero on every launch and grows to full size.
class BulletMainShip2 : public BulletMainShip {
 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  float scaleSpeed = 20;  // scale units a second
};

// The spray shot: lives its template lifetime give or take `deltaDelay` seconds.
class AdditionBulletMainShip2 : public BulletMainShip {
 public:
  void Describe(Fields& f) override;
  float deltaDelay = 0;  // seconds

 protected:
  Routine ieLifeTime(float delaytime) override;
};

}  // namespace sw::KZV::Ship::Bullet
