// The game's data documents as they ship: each parses and holds what the readers and the ship model index.
#include "platform/content/documents.hpp"

#include "data_fixture.hpp"
#include "foundation/data/gladiator_data.hpp"
#include "foundation/data/health_enemy_table.hpp"
#include "foundation/data/skill_data.hpp"
#include "foundation/data/text_resources.hpp"
#include "foundation/data/xml_manager.hpp"

namespace sw::test {
namespace {

using DataXMl::DataLevel;
using DataXMl::XMLManager;

// Reads the shipped documents and checks the sizes, orderings and index ranges that other data
// relies on. Level tables and raw tiny ships are parsed directly with ReadXml; ships, skills,
// arenas, enemy health and the wheel come through their loaders. The fixture points the asset
// folder at the source tree and installs an empty preference store, so a player's progress does
// not enter the results. Sizes are asserted before they are indexed, because ASSERT ends the test
// where EXPECT would go on to an out-of-range access.
class DocumentsTest : public DataTest {};

TEST_F(DocumentsTest, BothLevelTablesHoldTheCampaignWithOnlyLevelOneOpen) {
  // Each table is parsed from its own text and not through LoadDataLevelMap, which keeps the first
  // table it loads and would return that one again for the second name.
  for (const char* name : {XMLManager::kLevelTable, XMLManager::kLevelTableV2}) {
    SCOPED_TRACE(name);
    DataLevel::RootData table;
    ReadXml(TextResources::Load(name), table, name);
    ASSERT_EQ(table.levels.size(), 53u);
    for (size_t i = 0; i < table.levels.size(); ++i) {
      const auto& level = table.levels[i];
      EXPECT_EQ(level.unlock, i == 0 ? 1 : 0);
      for (const auto* difficulty : {&level.Normal, &level.Hard, &level.Crazy}) {
        for (const auto* star : {&difficulty->star1, &difficulty->star2, &difficulty->star3}) {
          EXPECT_EQ(star->complete, 0);
          EXPECT_FALSE(star->description.empty());
          EXPECT_GT(star->rewardGold, 0);
        }
      }
      // Harder difficulties pay more, and so do later levels.
      EXPECT_LT(level.Normal.star1.rewardGold, level.Hard.star1.rewardGold);
      EXPECT_LT(level.Hard.star1.rewardGold, level.Crazy.star1.rewardGold);
      // Level 1 has no predecessor, so the comparison starts at the second entry. It is strict:
      // two neighbouring levels with equal rewards fail.
      if (i > 0) {
        EXPECT_LT(table.levels[i - 1].Normal.star1.rewardGold, level.Normal.star1.rewardGold);
      }
    }
  }
  EXPECT_EQ(XMLManager::LevelDataName(), XMLManager::kLevelTableV2);
}

TEST_F(DocumentsTest, MainShipsHaveTheirUpgradeTableHealthsSkillsAndRankSteps) {
  auto& skills = SkillMainShipData::getData();
  ASSERT_EQ(skills.B_Skills.size(), 10u);
  ASSERT_EQ(skills.A_Skills.size(), 2u);  // missiles, laser
  ASSERT_EQ(skills.S_Skills.size(), 4u);  // one per passive kind
  // Position carries the meaning here: entry 0 has to be the damage passive and entry 1 the health
  // passive.
  EXPECT_GT(skills.S_Skills[0].increaseDamage, 0);
  EXPECT_GT(skills.S_Skills[1].increaseHealth, 0);
  auto& arenas = GladiatorData::GetData().arenas;
  for (int i = 0; i < MainShipData::kCount; ++i) {
    SCOPED_TRACE(i);
    auto& ship = XMLManager::GetInstance().LoadDataMainShip(i);
    // Levels are indices starting at 0, so 41 entries are the least that lets level 40 be read
    // below.
    ASSERT_GE(ship.upgrades.size(), 41u);
    for (size_t u = 1; u < ship.upgrades.size(); ++u) {
      EXPECT_GT(ship.upgrades[u].Damage, ship.upgrades[u - 1].Damage);
      EXPECT_GT(ship.upgrades[u].PriceUpgradeGold, ship.upgrades[u - 1].PriceUpgradeGold);
    }
    // Rank B continues the table from level 40 at 20 damage a level.
    EXPECT_EQ(ship.upgrades[40].Damage - ship.upgrades[39].Damage, 20);
    if (i >= 5) {
      // Ships 5 to 9 reach 4100, 4150, 4200, 4250 and 4300 damage at level 40; ships 0 to 4 are
      // held just to the step of 20.
      EXPECT_EQ(ship.upgrades[40].Damage, 4100 + 50 * (i - 5));
    }
    ASSERT_EQ(ship.healthRank.size(), 4u);
    EXPECT_TRUE(std::is_sorted(ship.healthRank.begin(), ship.healthRank.end()));
    ASSERT_EQ(ship.indexSkillRank.size(), 3u);
    // The three entries point into three different tables, B, A and S, so their limits are the
    // sizes asserted above: 10, 2 and 4.
    EXPECT_LT(ship.indexSkillRank[0], 10);
    EXPECT_LT(ship.indexSkillRank[1], 2);
    EXPECT_LT(ship.indexSkillRank[2], 4);
    ASSERT_EQ(ship.conditionUprank.size(), 3u);  // C to B, B to A, A to S
    for (const auto& step : ship.conditionUprank) {
      // Asserted, because the next line uses this index to subscript arenas.
      ASSERT_LT(step.arena_index, static_cast<int>(arenas.size()));
      EXPECT_LT(step.levelArena_index, static_cast<int>(arenas[step.arena_index].levels.size()));
    }
    EXPECT_FALSE(ship.shipInfo.Name.empty());
    EXPECT_FALSE(ship.shipInfo.key_Localize.empty());
  }
}

TEST_F(DocumentsTest, TinyShipsSpreadTheirTwoUpgradesOverFortyLevels) {
  auto& skills = SkillTinyShipData::getData();
  ASSERT_EQ(skills.B_Skills.size(), 8u);
  ASSERT_EQ(skills.A_Skills.size(), 2u);  // damage, shorter wait
  for (const auto& b : skills.B_Skills) EXPECT_GT(b.timeCountDown, 0);
  EXPECT_GT(skills.A_Skills[0].increaseDamage, 0);
  EXPECT_GT(skills.A_Skills[1].decreaseTimeAbilities, 0);
  EXPECT_LT(skills.A_Skills[1].decreaseTimeAbilities, 1);
  for (int i = 0; i < TinyShipData::kCount; ++i) {
    SCOPED_TRACE(i);
    // The raw document is kept beside the loader's finished table, so both ends can be compared:
    // source entry 0 must land on level 0 and source entry 1 on level 40.
    TinyShipData raw;
    std::string name = "TiniShip/tiniship" + std::to_string(i);
    ReadXml(TextResources::Load(name), raw, name);
    ASSERT_EQ(raw.upgrades.size(), 2u);
    auto& ship = XMLManager::GetInstance().LoadDataTinyShip(i);
    ASSERT_EQ(ship.upgrades.size(), 41u);
    EXPECT_EQ(ship.upgrades[0].Damage, raw.upgrades[0].Damage);
    EXPECT_EQ(ship.upgrades[40].Damage, raw.upgrades[1].Damage);
    EXPECT_EQ(ship.upgrades[40].Damage - ship.upgrades[39].Damage, 20);  // rank B goes on at 20 a level
    ASSERT_EQ(ship.indexSkillRank.size(), 2u);
    EXPECT_LT(ship.indexSkillRank[0], 8);
    EXPECT_LT(ship.indexSkillRank[1], 2);
    EXPECT_EQ(ship.conditionUprank.size(), 2u);  // tiny ships stop at A
  }
}

TEST_F(DocumentsTest, ArenaHealthAndWheelDocumentsParse) {
  auto& ladder = GladiatorData::GetData();
  ASSERT_FALSE(ladder.arenas.empty());
  for (const auto& arena : ladder.arenas) {
    EXPECT_FALSE(arena.name.empty());
    EXPECT_GT(arena.maxSceneLevels, 0);
    EXPECT_FALSE(arena.bossIDs.empty());
    ASSERT_FALSE(arena.levels.empty());
    for (const auto& level : arena.levels) {
      // Wins are what open the next step, so a level has to ask for at least one.
      EXPECT_GT(level.requireWin, 0);
      EXPECT_GT(level.betGolds, 0);
    }
  }
  auto rows = HealthEnemyTable::Load().rows;
  // Campaign level n reads row n - 1, so 52 rows answer levels 1 to 52.
  ASSERT_EQ(rows.size(), 52u);
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
  // The rows are sorted, so the last one is the largest and this comparison covers them all.
  EXPECT_LT(rows.back(), 8500);  // the arena's fixed health stays above the campaign's
  auto wheel = XMLManager::GetInstance().LoadDataSpinReward(TextResources::Load("SpinReward"));
  ASSERT_EQ(wheel.rewards.size(), 12u);  // one prize a segment
  for (const auto& slot : wheel.rewards) {
    EXPECT_FALSE(slot.type.empty());
    EXPECT_GT(slot.total, 0);
  }
}

TEST_F(DocumentsTest, ResourcesAreFoundInAnyCaseAndAMissingOneIsAnError) {
  EXPECT_EQ(TextResources::Find("mainship/MAINSHIP3"), TextResources::Find("MainShip/mainship3"));
  EXPECT_TRUE(TextResources::Find("arena/arena").has_value());
  // Main ships are numbered 0 to 9, which makes 10 the first number without a document.
  EXPECT_FALSE(TextResources::Find("MainShip/mainship10").has_value());
  // A folder's name alone does not count as a resource.
  EXPECT_FALSE(TextResources::Find("MainShip").has_value());
  // Find reports a missing resource as an empty optional, while Load throws.
  EXPECT_THROW(TextResources::Load("AllLevel/Level999"), EngineError);
}

}  // namespace
}  // namespace sw::test
