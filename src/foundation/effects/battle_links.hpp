// What the effects and scenery components need of the battle's enemies and projectiles, reached through calls
// that the battle installs when it starts. An empty call means the battle has not installed it, and each user
// says what it then does (nothing, as a rule).
#pragma once

#include <functional>

#include "platform/core/math.hpp"
#include "platform/engine.hpp"

namespace sw {

class Object;

// The calls that the battle installs for the components below it.
struct BattleLinks {
  // The current health of the enemy on this object; empty when it carries none.
  std::function<float(Object& enemy)> enemyHealth;
  // Makes the enemy on this object stop firing and only turn toward the player.
  std::function<void(Object& enemy)> stopAllFire;
  // For the clean-up boundary: whether a parent carries enemy bullets along an orbit, whether an object is a
  // splitting enemy projectile or one pushed by forces, and the challenge's rule for a lock-weapon bullet that
  // leaves (a fresh orb when its modifier is on).
  std::function<bool(Object& parent)> carriesEnemyBullets;
  std::function<bool(Object& o)> isSplittingProjectile;
  std::function<bool(Object& o)> isPushedProjectile;
  std::function<void(Object& o)> lockWeaponLeft;

  static BattleLinks& Get();
  // Half the visible width and height in world units: the battle data hub's, or before it has measured them,
  // the main camera's view, or else the game's standard view.
  static Vec2 ScreenRange();
};

}  // namespace sw
