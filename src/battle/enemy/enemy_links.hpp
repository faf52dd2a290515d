// What enemies need of the level runner, the end of the run, the ships and the enemy kinds above them, reached through
// calls that those parts install when they start. An empty call means the part is absent; each user says what it then
// does.
#pragma once

#include <functional>
#include <string_view>

#include "platform/engine.hpp"

namespace sw {

class HealthManager;
class Object;
class Orbit;
class Transform;

// The calls that the battle's other parts install for enemies, their parts and their projectiles.
struct EnemyLinks {
  // The level runner. `levelStartTime` is the game clock in seconds when the level began; the target list is
  // what player weapons aim at. Without a runner an enemy keeps no list, counts no kill and advances no wave.
  std::function<bool()> levelRunner;
  std::function<double()> levelStartTime;
  std::function<void(Transform&)> addTarget, removeTarget;
  std::function<void()> countKill;
  std::function<void()> checkTotalEnemyInWave;
  std::function<void(Vec2 at, int kind, int min, int max)> spawnGold;
  std::function<void(Vec2 at, int dropCode)> spawnItem;

  // The end of the run: score, and the endless missions' kill count.
  std::function<void(int)> addScore;
  std::function<void()> endlessEnemyDestroyed;

  // The local player's ship and the support ship while out, or null.
  std::function<HealthManager*()> player, supportShip;

  // Neighbours above the battle: the laser link among an enemy's children (detached and pooled), the parent
  // that carries an enemy's bullets along its orbit, the spider's end of path, the challenge's light item and
  // the arena's energy pickups (medium enemies always, small ones by chance).
  std::function<void(Object& enemy)> releaseLaserLink;
  std::function<void(Object& parentBullet, Orbit& orbit)> startParentBullet;
  std::function<void(Object& enemy)> spiderActive;
  std::function<void(Vec2 at)> spawnItemLight;
  std::function<bool()> arenaSpawner;
  std::function<void(Vec2 at, bool medium)> spawnArenaEnergy;

  static EnemyLinks& Get();

  // The player's ship or the support ship, or null while absent.
  static HealthManager* Player();
  static HealthManager* SupportShip();
  // Score and the endless missions' kill count through the calls above, or straight to the end of the run's
  // manager while no call is installed; nothing without either.
  static void AddScore(int points);
  static void EndlessEnemyDestroyed();
  // An explosion of the battle's data hub by name ("Explosion_Spark" and the others); none without a hub.
  static void Explosion(std::string_view name, Vec2 at);
};

}  // namespace sw
