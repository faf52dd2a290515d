// The mini-level records: the first start copies the built-in document into the preference, later starts read
// the preference only, a save rewrites the whole document, and a damaged save is set aside.
#include "modes/mini_levels/mini_level_model.hpp"

#include <gtest/gtest.h>

#include "../../foundation/state/engine_fixture.hpp"
#include "foundation/data/text_resources.hpp"
#include "platform/engine.hpp"

namespace sw {
namespace {

using MiniLevels = test::EngineFixture;

TEST_F(MiniLevels, FirstStartStoresTheBuiltInDocumentAndReadsItBack) {
  ASSERT_FALSE(prefs.HasKey(MiniLevelModel::kPrefKey));
  std::vector<MiniLevelModel::Level> first = MiniLevelModel::LoadDatas();
  EXPECT_EQ(prefs.GetString(MiniLevelModel::kPrefKey), TextResources::Load(MiniLevelModel::kResource));
  ASSERT_FALSE(first.empty());
  ASSERT_LE(first.size(), 10u);
  for (const auto& level : first) {
    EXPECT_EQ(level.difficults.size(), 3u);
    EXPECT_GE(level.require_unlock_level, 1);
    EXPECT_LE(level.require_unlock_level, 52);
  }
  // Once stored, the preference is the only source: a changed record survives the next load.
  first[0].require_unlock_level = 9;
  MiniLevelModel::SaveData(first);
  EXPECT_EQ(MiniLevelModel::LoadDatas()[0].require_unlock_level, 9);
}

TEST_F(MiniLevels, SavingRewritesOnlyTheChangedRecord) {
  std::vector<MiniLevelModel::Level> records = MiniLevelModel::LoadDatas();
  MiniLevelModel::SaveData(records);
  std::string before = prefs.GetString(MiniLevelModel::kPrefKey);
  records[1].last_difficult_chosen = 1;
  MiniLevelModel::SaveData(records);
  std::vector<MiniLevelModel::Level> again = MiniLevelModel::LoadDatas();
  EXPECT_EQ(again[1].last_difficult_chosen, 1);
  EXPECT_EQ(again[0].last_difficult_chosen, 0);
  records[1].last_difficult_chosen = 0;
  MiniLevelModel::SaveData(records);
  EXPECT_EQ(prefs.GetString(MiniLevelModel::kPrefKey), before) << "keys and field order are kept";
}

TEST_F(MiniLevels, ADamagedSaveIsSetAsideAndTheBuiltInRecordsReturn) {
  prefs.SetString(MiniLevelModel::kPrefKey, "{\"list\": [");
  std::vector<MiniLevelModel::Level> records = MiniLevelModel::LoadDatas();
  EXPECT_FALSE(records.empty());
  EXPECT_EQ(prefs.GetString("mini_level_data.damaged"), "{\"list\": [");
  EXPECT_EQ(prefs.GetString(MiniLevelModel::kPrefKey), TextResources::Load(MiniLevelModel::kResource));
}

}  // namespace
}  // namespace sw
