// The campaign level table: which levels are open, their star missions and the player's stars.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sw {
class Fields;
}

namespace sw::DataXMl {

// Records of the level table document (root "AllLevel"), also the form of the saved progress "leveldata".
class DataLevel {
 public:
  // One star mission: its text, its gold and whether it is done.
  struct StarData {
    std::string description;
    int rewardGold = 0;
    int complete = 0;  // 1 completed
    void Describe(Fields& f);
  };

  // The three star missions of one difficulty.
  struct DifficultlyData {
    StarData star1, star2, star3;
    void Describe(Fields& f);
  };

  // One campaign level.
  struct LevelData {
    int unlock = 0;  // 1 open
    int requireStar = 0;
    int lastChooseDifficult = 0;  // 0 normal, 1 hard, 2 crazy
    DifficultlyData Normal, Hard, Crazy;
    void Describe(Fields& f);
  };

  // The whole table; entry 0 of `levels` is level 1.
  struct RootData {
    int id = 0;
    std::vector<LevelData> levels;
    void Describe(Fields& f);

    // The table with saved progress, once loaded; it is read once per process.
    static std::unique_ptr<RootData> dataLoaded;
    // Index of the last level of the unbroken run of open levels from level 1; -1 until known.
    static int lastleveldone;
  };
};

}  // namespace sw::DataXMl
