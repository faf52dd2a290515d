/*
 * Builds the arena ladder from its resource, lays the saved wins over it and works out which
 * arenas and levels are open. GetData does this in that order on first use; the result stays in
 * data_loaded, which SaveArenaLevelWin changes and SaveData writes out whole. The open flags are
 * absent from the Describe methods, so they are rebuilt from the wins at load.
 */
#include "foundation/data/gladiator_data.hpp"

#include <algorithm>
#include <limits>

#include "foundation/data/cached_document.hpp"
#include "foundation/data/saved_document.hpp"

namespace sw {
namespace {

constexpr const char* kRoot = "Gladiator";

bool Cleared(const GladiatorData::LevelArena& level) { return level.process >= level.requireWin; }

}  // namespace

std::unique_ptr<GladiatorData> GladiatorData::data_loaded;

void GladiatorData::LevelArena::Describe(Fields& f) {
  f("Process", process, kChild)("BetGolds", betGolds, kChild)("BetGems", betGems, kChild);
  f("RequireWin", requireWin, kChild)("PercentHasBoss", percentHasBoss, kChild);
}

void GladiatorData::ArenaData::Describe(Fields& f) {
  f("name", name)("ClaimReward", claimReward, kChild)("MaxScenesLevel", maxSceneLevels, kChild);
  f("ListBossID/BossID", bossIDs)("Level", levels);
}

void GladiatorData::Describe(Fields& f) { f("Arena", arenas); }

// The shorter list sets the limit: with three saved levels against five in the document, the last
// two keep the document's wins.
void GladiatorData::ApplyProgress(const GladiatorData& saved) {
  size_t arenaCount = std::min(arenas.size(), saved.arenas.size());
  for (size_t i = 0; i < arenaCount; ++i) {
    auto& arena = arenas[i];
    const auto& from = saved.arenas[i];
    size_t levelCount = std::min(arena.levels.size(), from.levels.size());
    for (size_t j = 0; j < levelCount; ++j) arena.levels[j].process = from.levels[j].process;
    arena.claimReward = from.claimReward;
  }
}

// Each flag depends only on the level before it: with requireWin 3, two wins keep the next level
// closed and three open it. An arena without levels keeps the next arena closed.
void GladiatorData::ComputeUnlocks() {
  for (size_t i = 0; i < arenas.size(); ++i) {
    auto& arena = arenas[i];
    if (i == 0) arena.unlock = true;
    for (size_t j = 0; j < arena.levels.size(); ++j) {
      if (j == 0) arena.levels[j].unlock = true;
      if (j + 1 < arena.levels.size()) arena.levels[j + 1].unlock = Cleared(arena.levels[j]);
    }
    if (i + 1 < arenas.size()) arenas[i + 1].unlock = !arena.levels.empty() && Cleared(arena.levels.back());
  }
}

GladiatorData& GladiatorData::GetData() {
  if (data_loaded) return *data_loaded;
  // Cached before the saved progress is read, as the resource alone is still a valid ladder.
  CachedDocument(data_loaded, kResource);
  // Read into a separate record, so a save that fails halfway leaves the ladder untouched.
  GladiatorData saved;
  if (ReadSavedDocument(kPrefKey, saved)) data_loaded->ApplyProgress(saved);
  data_loaded->ComputeUnlocks();
  return *data_loaded;
}

void GladiatorData::SaveArenaLevelWin(int index_arena, int index_level) {
  auto& data = GetData();
  auto& arena = At(data.arenas, index_arena);
  auto& level = At(arena.levels, index_level);
  // Stops at the largest int, as signed overflow is undefined.
  if (level.process < std::numeric_limits<int>::max()) level.process += 1;
  if (index_level + 1 < static_cast<int>(arena.levels.size()) && Cleared(level))
    arena.levels[index_level + 1].unlock = true;
  if (index_arena + 1 < static_cast<int>(data.arenas.size()) && Cleared(arena.levels.back()))
    data.arenas[index_arena + 1].unlock = true;
  SaveData();
}

void GladiatorData::SaveData() {
  if (!data_loaded) return;
  Engine::prefs().SetString(kPrefKey, WriteXml(*data_loaded, kRoot));
}

}  // namespace sw
