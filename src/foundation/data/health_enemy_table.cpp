/*
 * Reads the enemy health table from its text resource at every Load and keeps no copy.
 */
#include "foundation/data/health_enemy_table.hpp"

#include "foundation/data/text_resources.hpp"

namespace sw {

void HealthEnemyTable::Describe(Fields& f) { f("Level", rows, kChild); }

HealthEnemyTable HealthEnemyTable::Load() {
  HealthEnemyTable table;
  ReadXml(TextResources::Load(kResource), table, kResource);
  return table;
}

}  // namespace sw
