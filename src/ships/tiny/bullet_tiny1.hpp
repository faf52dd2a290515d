// Tiny ship 1's bullet: a tiny-ship bullet whose streak is cleared each time it leaves the pool.
#pragma once

#include "ships/bullets/base_bullet_ship.hpp"

namespace sw {
class TrailRenderer;
}

namespace sw::KZV::Ship::Bullet {

// The escort's slim shot.
class BulletTiny1 : public BaseBulletTinyShip {
 public:
  void Describe(Fields& f) override;
  Ref<TrailRenderer> _trail;

 protected:
  void OnEnable() override;
};

}  // namespace sw::KZV::Ship::Bullet
