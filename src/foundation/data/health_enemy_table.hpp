// The base enemy health per campaign level, "Enemy/HealthEnemy": one row element per level, each holding a number.
#pragma once

#include <vector>

namespace sw {

class Fields;

// Row i belongs to campaign level i + 1.
struct HealthEnemyTable {
  static constexpr const char* kResource = "Enemy/HealthEnemy";
  std::vector<int> rows;
  void Describe(Fields& f);
  // The table from the game data; throws when it is missing or a row holds no whole number.
  static HealthEnemyTable Load();
};

}  // namespace sw
