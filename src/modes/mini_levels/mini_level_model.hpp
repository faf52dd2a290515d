// Progress records of the mini levels (short side levels hanging off campaign levels) and their stored document.
#pragma once

#include <string>
#include <vector>

namespace sw {
class Fields;
}

namespace sw {

// Static reader and writer of the mini-level records kept as JSON under the preference "mini_level_data".
class MiniLevelModel {
 public:
  MiniLevelModel() = delete;

  static constexpr const char* kPrefKey = "mini_level_data";
  static constexpr const char* kResource = "SaveDatas/MiniLevel";
  // The battle scene of the mini levels.
  static constexpr const char* kScene = "MiniLevel";

  // Whether the mini levels can be played: their scene is part of the game.
  static bool Playable();

  // One star mission: the key of its text in the boss-mode text table, its gold and whether it is earned.
  struct Missions {
    std::string detail_localized_key;
    int reward = 0;
    bool complete = false;
    void Describe(Fields& f);
  };

  // The three star missions of one difficulty.
  struct Difficult {
    Missions star1, star2, star3;
    void Describe(Fields& f);
  };

  // One mini level; `difficults` holds normal, hard and crazy.
  struct Level {
    int id = 0;
    int require_unlock_level = 1;  // 1-based campaign level it hangs on
    int last_difficult_chosen = 0;
    std::vector<Difficult> difficults;
    void Describe(Fields& f);
  };

  // The stored document: one object with the key "list".
  struct MiniLevel {
    std::vector<Level> list;
    void Describe(Fields& f);
  };

  // A fresh copy of the records; on first use the built-in document is stored under the preference first.
  static std::vector<Level> LoadDatas();
  // Stores the records and writes them to the debug log.
  static void SaveData(const std::vector<Level>& list);
};

}  // namespace sw
