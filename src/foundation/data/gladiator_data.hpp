// The arena ladder: arenas of levels with stakes and win requirements, and the player's wins in each.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sw {

class Fields;

// The arena document "Arena/Arena" (root "Gladiator") with the saved progress "pref_arena_xml" applied.
struct GladiatorData {
  // One round of an arena.
  struct LevelArena {
    int process = 0;                // wins at this level so far
    int betGolds = 0, betGems = 0;  // the stake of a battle
    int requireWin = 0;             // wins needed to open the next level
    int percentHasBoss = 0;         // chance that a battle brings a boss
    bool unlock = false;            // not in the document
    void Describe(Fields& f);
  };
  // One arena.
  struct ArenaData {
    std::string name;
    int claimReward = 0;
    int maxSceneLevels = 0;  // battle scenes to draw from
    std::vector<int> bossIDs;
    std::vector<LevelArena> levels;
    bool unlock = false;  // not in the document
    void Describe(Fields& f);
  };

  std::vector<ArenaData> arenas;
  void Describe(Fields& f);

  static constexpr const char* kResource = "Arena/Arena";
  static constexpr const char* kPrefKey = "pref_arena_xml";

  static std::unique_ptr<GladiatorData> data_loaded;
  // The cached document with the saved progress and the open flags, loaded on first use.
  static GladiatorData& GetData();
  // One win at that arena level: opens what it earns and saves.
  static void SaveArenaLevelWin(int index_arena, int index_level);
  // Writes the cached document to the saved progress.
  static void SaveData();

  // Takes the wins and reward states of `saved` by position; everything else stays.
  void ApplyProgress(const GladiatorData& saved);
  // Opens the first arena, every arena's first level, and whatever the wins have earned.
  void ComputeUnlocks();
};

}  // namespace sw
