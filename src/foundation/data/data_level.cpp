/*
 * Ties the nested level records to their document names and defines the table's shared slots.
 * Names can differ from members ("reward" fills rewardGold), and saved progress uses them too, so
 * renaming one loses stored values.
 */
#include "foundation/data/data_level.hpp"

namespace sw::DataXMl {

std::unique_ptr<DataLevel::RootData> DataLevel::RootData::dataLoaded;
int DataLevel::RootData::lastleveldone = -1;

void DataLevel::StarData::Describe(Fields& f) {
  f("description", description)("reward", rewardGold)("complete", complete, kText);
}

void DataLevel::DifficultlyData::Describe(Fields& f) { f("Star1", star1)("Star2", star2)("Star3", star3); }

void DataLevel::LevelData::Describe(Fields& f) {
  f("unlock", unlock, kChild)("requirestar", requireStar, kChild)("LastDifficultly", lastChooseDifficult, kChild);
  f("Normal", Normal)("Hard", Hard)("Crazy", Crazy);
}

void DataLevel::RootData::Describe(Fields& f) { f("id", id)("level", levels); }

}  // namespace sw::DataXMl
