// The base of the projectiles that hurt the player's ships.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// What every enemy projectile carries: the damage that one hit passes to a ship's DecreaHealth.
class DamageBulletEnemy : public Component {
 public:
  void Describe(Fields& f) override { f("BulletDamage", BulletDamage); }

  int BulletDamage = 0;
};

}  // namespace sw
