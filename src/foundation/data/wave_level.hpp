// The wave documents that script a battle: waves of path groups, each spawning enemies and scenery in order.
#pragma once

#include <string>
#include <vector>

#include "platform/core/ref.hpp"

namespace sw {
class Fields;
class Object;
}  // namespace sw

namespace sw::DataXMl {

// One spawn of a path group: an enemy template by index, or a gap when the id is negative.
struct EnemyData {
  int id = 0;                    // index into the hub's enemy templates; 500 the black hole; below 0 a gap
  int typeItemSpawn = 0;         // drop code, carried only in the difficulties of difficultlySpawn
  std::string difficultlySpawn;  // comma-separated difficulties 0 to 2
  int orbitConnect = -1, id_InOrbitConnect = -1;  // the enemy joined to this one by a laser; below 0 none
  float speedParentMove = -1;  // 0 or more: carried down by a moving parent at this speed (units a second)
  float startAngle = 0;        // degrees
  float duration = -1;
  void Describe(Fields& f);

  bool IsGap() const { return id < 0; }
  // The drop code the enemy carries at a difficulty: typeItemSpawn when difficultlySpawn lists it, else 0.
  int ItemAt(int difficulty) const;
};

// One scenery object that moves along the group's path.
struct EnviromentData {
  int id = 0;  // index into the hub's scenery templates
  float startScaleX = 1, startScaleY = 1;
  float startAngle = 0;        // degrees
  float speedParentMove = -1;  // above 0: carried down by a moving parent at this speed (units a second)
  void Describe(Fields& f);
};

// One path group of a wave, run by its own timed spawner.
struct OrbitData {
  int id = 0;           // index of the path object in the wave's path set
  float timeStart = 0;  // seconds from the wave's start to the first spawn
  float timeDelay = 0;  // seconds between two spawns
  int increaseEnemyHard = 0, increaseEnemyCrazy = 0;
  int idChild = 0;  // above 0: enemies go under the latest carrier enemy with this child id
  std::vector<EnemyData> enemys;
  std::vector<EnviromentData> environments;
  // Set after loading: the path object, and the objects spawned on this group so far (gaps hold empty handles).
  Ref<Object> orbit;
  std::vector<Ref<Object>> enemyInOrbit;
  void Describe(Fields& f);
};

// One wave: its path groups, rescue-box times and its endless segment kind.
struct WaveData {
  int id = 0;                // index of the wave's path set in the battle scene
  std::string timeSpawnBox;  // comma-separated seconds from the wave's start, ascending
  int mapType = 0;           // endless segment kind, 0 to 6
  int fixedMapEndless = 0;
  std::vector<OrbitData> orbits;
  int totalEnemyInwave = 0;  // not in the document: counted after loading
  void Describe(Fields& f);

  // The rescue-box times in seconds; none when the attribute is absent or empty. Throws on a bad number.
  std::vector<float> SpawnBoxTimes() const;
  // Enemy entries with an id of 0 or more over all path groups.
  int CountEnemies() const;
};

// A wave document (root "root").
struct WaveLevel {
  float increaseHealthHardMode = 3.0f;   // enemy health factor at hard difficulty
  float increaseHealthCrazyMode = 5.0f;  // and at crazy
  std::vector<WaveData> waves;
  void Describe(Fields& f);
};

// The path objects of one wave id, placed in the battle scene.
struct WaveOrbit {
  std::vector<Ref<Object>> orbit;
  void Describe(Fields& f);
};

}  // namespace sw::DataXMl
