// The one reader of the game's data documents: the level table with saved progress, waves, ships, spin rewards.
#pragma once

#include <string>
#include <string_view>

#include "foundation/data/data_level.hpp"
#include "foundation/data/ship_data.hpp"
#include "foundation/data/spin_reward_data.hpp"
#include "foundation/data/wave_level.hpp"

namespace sw::DataXMl {

// Process-wide, created on first use; creating it loads the level table. Main thread only.
class XMLManager {
 public:
  static constexpr const char* kLevelTable = "leveldata";
  static constexpr const char* kLevelTableV2 = "leveldata_v2";
  static constexpr const char* kLevelPrefKey = "leveldata";
  static constexpr const char* kLevelRoot = "AllLevel";

  static XMLManager& GetInstance();

  // The name of the level-table resource in use (the second one while the remote configuration says so), and
  // its text.
  static std::string LevelDataName();
  static std::string GetLevelData();

  // The level table with the progress saved under `key_prefs` applied; read once per process, later calls
  // return the same table whatever they pass. Damaged saved progress counts as absent and is kept under the
  // key + ".damaged"; saved levels beyond the table are ignored.
  DataLevel::RootData& LoadDataLevelMap(std::string_view xmlResource, std::string_view key_prefs);
  // Stores the table under `key_pref` and brings the last-level-done mark forward.
  void SaveDataLevelMap(DataLevel::RootData& data, std::string_view key_pref);
  // The 0-based index of the last level of the unbroken run of open levels from level 1; -1 while none.
  int getLastLevelDone();

  // A wave document from its text; parsed at every call.
  static WaveLevel LoadDataLevelInGame(std::string_view text, std::string_view name = "wave document");
  // The lucky wheel's rewards from their text; parsed at every call.
  static SpinRewardData::RootData LoadDataSpinReward(std::string_view text);

  // Ship documents, parsed on first demand of each index and kept; an index outside the ships throws.
  static MainShipData& LoadDataMainShip(int index);
  static TinyShipData& LoadDataTinyShip(int index);

  // Copies the saved unlock flags, the nine mission states and the last difficulty into `table`, level by level.
  static void ApplyProgress(DataLevel::RootData& table, const DataLevel::RootData& saved);

 private:
  XMLManager();
  void Initiation();
};

}  // namespace sw::DataXMl
