#include "bosses/campaign/common/boss_part_gold.hpp"

#include "foundation/data/general_data.hpp"
#include "platform/engine.hpp"

namespace sw {

namespace {

struct Run {
  int kind, min, max;
};

// Normal, hard and crazy; an empty run (max 0) ends a row.
constexpr Run kRuns[3][3] = {
    {{0, 6, 10}, {1, 3, 6}, {}},
    {{0, 8, 15}, {1, 5, 9}, {}},
    {{0, 8, 15}, {1, 5, 9}, {2, 4, 8}},
};

}  // namespace

void BossPartGold::Pay(GeneralData& hub, Vec2 at, int difficulty) {
  if (difficulty < 0 || difficulty > 2) return;
  for (const Run& run : kRuns[difficulty])
    if (run.max > 0) hub.SpawnGolds(at, run.kind, run.min, run.max);
}

}  // namespace sw
