// What the effects, sound and scenery components need of the battle and the run state, reached through calls
// that those parts install when they start. An empty call means the part is absent, and each user says what it
// then does (nothing, as a rule).
#pragma once

#include <functional>

#include "platform/core/math.hpp"
#include "platform/engine.hpp"

namespace sw {

class Object;

// The calls that the battle and the run state install for the components below them.
struct BattleLinks {
  // The run's pause flag: the pause menu is open.
  std::function<bool()> isPaused;
  // The current play mode (PlayMode's number) and difficulty (0 normal, 1 hard, 2 crazy).
  std::function<int()> playMode;
  std::function<int()> difficulty;
  // Half the visible width and height in world units, the screen centred on the origin.
  std::function<Vec2()> screenRange;
  // Spawns gold groups of a kind at a place, each of between min and max coins.
  std::function<void(Vec2 at, int kind, int min, int max)> spawnGolds;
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
  // The installed screen range, or else the one of the main camera's view, or else the game's standard view.
  static Vec2 ScreenRange();
};

// Play modes that the components below the battle tell apart.
inline constexpr int kPlayModeArena = 8;
inline constexpr int kPlayModeChallenge = 12;
inline constexpr int kPlayModeMiniLevel = 13;

}  // namespace sw
