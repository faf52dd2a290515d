// The bullets of tiny ships 5, 6 and 8. Ship 5's may also clear enemy bullets; ship 6's are moved by their
// emitter and pass through enemies; ship 8's bounce off each enemy they strike. All read the escort's damage at
// the hit.
#pragma once

#include "ships/bullets/base_bullet_ship.hpp"

namespace sw {
class TrailRenderer;
}

namespace sw::KZV::Ship::Bullet {

// Tiny ship 5's bullet.
class BulletTinyship5 : public BaseBulletTinyShip {
 public:
  void Describe(Fields& f) override;
  bool isClearBullet = false;

 protected:
  void OnTriggerEnter(Collider& other) override;
};

// A tiny-ship bullet that stays in play when it strikes an enemy.
class PiercingTinyBullet : public BaseBulletTinyShip {
 protected:
  // The boss-event count, the hit effect and the damage, without the return to the pool.
  void Strike(Object& enemy);
};

// Tiny ship 6's particle bullet.
class BulletTinyship6 : public PiercingTinyBullet {
 protected:
  void startMove() override {}
  void OnTriggerEnter(Collider& other) override;
};

// Tiny ship 8's bouncing bullet.
class BulletTinyship8 : public PiercingTinyBullet {
 public:
  void Describe(Fields& f) override;
  Ref<TrailRenderer> trail;

 protected:
  void OnTriggerEnter(Collider& other) override;
  void OnDisable() override;
};

}  // namespace sw::KZV::Ship::Bullet
