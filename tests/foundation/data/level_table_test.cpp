// The level table with the player's saved progress: what the save may change, damaged saves, the last level done.
#include "data_fixture.hpp"
#include "foundation/data/xml_manager.hpp"
#include "foundation/state/foundation_links.hpp"
#include "platform/content/documents.hpp"

namespace sw::test {
namespace {

using DataXMl::DataLevel;
using DataXMl::XMLManager;

// A table of `count` levels; `open` of them unlocked from level 1, the rest as written.
std::string Table(int count, int open, int reward = 100, const char* description = "Win") {
  std::string text = "<AllLevel id=\"1\">";
  for (int i = 0; i < count; ++i) {
    text += "<level><unlock>" + std::to_string(i < open ? 1 : 0) + "</unlock><requirestar>" + std::to_string(i) +
            "</requirestar><LastDifficultly>0</LastDifficultly>";
    for (const char* difficulty : {"Normal", "Hard", "Crazy"}) {
      text += std::string("<") + difficulty + ">";
      for (int s = 1; s <= 3; ++s)
        text += "<Star" + std::to_string(s) + " description=\"" + description + "\" reward=\"" +
                std::to_string(reward * s) + "\">0</Star" + std::to_string(s) + ">";
      text += std::string("</") + difficulty + ">";
    }
    text += "</level>";
  }
  return text + "</AllLevel>";
}

// Saved progress: levels 1..n open, with the given mission of hard done and crazy last chosen on level 1.
std::string Saved(int count, int open) {
  DataLevel::RootData saved;
  ReadXml(Table(count, open, 999, "Tampered"), saved);
  for (auto& level : saved.levels) level.requireStar = 77;
  saved.levels[0].Hard.star2.complete = 1;
  saved.levels[0].lastChooseDifficult = 2;
  return WriteXml(saved, "AllLevel");
}

class LevelTableTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    XMLManager::GetInstance();
    // Creating the manager loaded the shipped table; these tests load their own.
    DataLevel::RootData::dataLoaded.reset();
    DataLevel::RootData::lastleveldone = -1;
  }
  // The table loaded from `resource` over the progress `saved` (none when empty).
  DataLevel::RootData& Load(const std::string& resource, const std::string& saved = {}) {
    if (!saved.empty()) prefs.SetString("leveldata", saved);
    return XMLManager::GetInstance().LoadDataLevelMap(resource, "leveldata");
  }
};

TEST_F(LevelTableTest, WithoutASaveTheTableIsTheResource) {
  auto& table = Load(Table(5, 1));
  ASSERT_EQ(table.levels.size(), 5u);
  EXPECT_EQ(table.levels[0].unlock, 1);
  EXPECT_EQ(table.levels[1].unlock, 0);
  EXPECT_EQ(table.levels[4].requireStar, 4);
}

TEST_F(LevelTableTest, TheSaveSuppliesOnlyUnlocksMissionsAndTheLastDifficulty) {
  auto& table = Load(Table(5, 1), Saved(3, 3));
  ASSERT_EQ(table.levels.size(), 5u);
  // Levels the save holds take its progress...
  EXPECT_EQ(table.levels[2].unlock, 1);
  EXPECT_EQ(table.levels[0].Hard.star2.complete, 1);
  EXPECT_EQ(table.levels[0].Hard.star1.complete, 0);
  EXPECT_EQ(table.levels[0].lastChooseDifficult, 2);
  // ...but not its requirements, texts or rewards.
  EXPECT_EQ(table.levels[1].requireStar, 1);
  EXPECT_EQ(table.levels[0].Hard.star2.description, "Win");
  EXPECT_EQ(table.levels[0].Hard.star2.rewardGold, 200);
  // Levels beyond the save keep the resource's state.
  EXPECT_EQ(table.levels[3].unlock, 0);
}

TEST_F(LevelTableTest, SavedLevelsBeyondTheTableAreIgnored) {
  auto& table = Load(Table(4, 1), Saved(8, 8));
  ASSERT_EQ(table.levels.size(), 4u);
  EXPECT_EQ(table.levels[3].unlock, 1);
}

TEST_F(LevelTableTest, ADamagedSaveCountsAsAbsentAndIsKeptAside) {
  const std::string damaged = Saved(3, 3).substr(0, 200);
  prefs.SetString("leveldata", damaged);
  auto& table = XMLManager::GetInstance().LoadDataLevelMap(Table(5, 1), "leveldata");
  EXPECT_EQ(table.levels[1].unlock, 0);
  EXPECT_EQ(prefs.GetString("leveldata.damaged"), damaged);
  EXPECT_FALSE(prefs.HasKey("leveldata"));
  // A save whose numbers do not parse is damaged too.
  DataLevel::RootData::dataLoaded.reset();
  prefs.SetString("leveldata", "<AllLevel><level><unlock>yes</unlock></level></AllLevel>");
  EXPECT_EQ(XMLManager::GetInstance().LoadDataLevelMap(Table(2, 1), "leveldata").levels[0].unlock, 1);
  EXPECT_TRUE(prefs.HasKey("leveldata.damaged"));
}

TEST_F(LevelTableTest, TheTableIsReadOnceAndABadResourceIsTriedAgain) {
  EXPECT_THROW(XMLManager::GetInstance().LoadDataLevelMap("<AllLevel><level>", "leveldata"), ContentError);
  EXPECT_EQ(DataLevel::RootData::dataLoaded, nullptr);
  auto& first = XMLManager::GetInstance().LoadDataLevelMap(Table(5, 1), "leveldata");
  auto& second = XMLManager::GetInstance().LoadDataLevelMap(Table(9, 9), "other");
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.levels.size(), 5u);
}

TEST_F(LevelTableTest, LastLevelDoneIsTheEndOfTheOpenRunFromLevelOne) {
  struct Case {
    int open;
    int expected;
  };
  for (Case c : {Case{3, 2}, Case{0, -1}, Case{6, 5}}) {
    SCOPED_TRACE(c.open);
    DataLevel::RootData::dataLoaded.reset();
    DataLevel::RootData::lastleveldone = -1;
    XMLManager::GetInstance().LoadDataLevelMap(Table(6, c.open), "none");
    EXPECT_EQ(XMLManager::GetInstance().getLastLevelDone(), c.expected);
  }
  // An open level after a gap does not count.
  DataLevel::RootData::dataLoaded.reset();
  DataLevel::RootData::lastleveldone = -1;
  auto& table = XMLManager::GetInstance().LoadDataLevelMap(Table(6, 2), "none");
  table.levels[4].unlock = 1;
  EXPECT_EQ(XMLManager::GetInstance().getLastLevelDone(), 1);
  EXPECT_EQ(FoundationLinks::lastLevelDone(), 1);  // what the wallet's scene switch asks
}

TEST_F(LevelTableTest, SavingStoresTheTableAndMovesTheMarkForward) {
  auto& table = XMLManager::GetInstance().LoadDataLevelMap(Table(6, 2), "leveldata");
  EXPECT_EQ(XMLManager::GetInstance().getLastLevelDone(), 1);
  table.levels[2].unlock = 1;
  table.levels[2].Crazy.star3.complete = 1;
  XMLManager::GetInstance().SaveDataLevelMap(table, "leveldata");
  EXPECT_EQ(XMLManager::GetInstance().getLastLevelDone(), 2);
  // What was saved reads back as the same progress.
  DataLevel::RootData::dataLoaded.reset();
  auto& again = XMLManager::GetInstance().LoadDataLevelMap(Table(6, 1), "leveldata");
  EXPECT_EQ(again.levels[2].unlock, 1);
  EXPECT_EQ(again.levels[2].Crazy.star3.complete, 1);
  EXPECT_EQ(again.levels[3].unlock, 0);
}

}  // namespace
}  // namespace sw::test
