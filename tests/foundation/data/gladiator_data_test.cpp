// The arena ladder: progress taken from the save by position, open flags, wins that open the next step.
#include "foundation/data/gladiator_data.hpp"

#include "data_fixture.hpp"
#include "platform/content/documents.hpp"

namespace sw::test {
namespace {

// Checks the arena ladder first on small ladders built by hand, one list of required wins per
// arena, and then on the shipped one with a preference store. ApplyProgress takes win counts and
// claims from a save, and ComputeUnlocks derives the open flags from those counts.
// SaveArenaLevelWin adds one win, refreshes the flags and writes the save. GetData keeps its
// ladder in data_loaded, which has to be reset before a changed save is read.
GladiatorData Ladder(std::vector<std::vector<int>> requireWins) {
  GladiatorData ladder;
  for (const auto& arena : requireWins) {
    GladiatorData::ArenaData a;
    a.name = "Arena";
    for (int need : arena) {
      GladiatorData::LevelArena level;
      level.requireWin = need;
      a.levels.push_back(level);
    }
    ladder.arenas.push_back(a);
  }
  return ladder;
}

TEST(GladiatorDataTest, ProgressIsTakenByPositionAndTheRestKeepsTheResource) {
  GladiatorData ladder = Ladder({{3, 3, 3}, {2, 2}});
  // The save below has one arena of two levels, so this value lies beyond it and has to survive.
  ladder.arenas[1].levels[1].process = 5;
  GladiatorData saved = Ladder({{9, 9}});
  saved.arenas[0].levels[0].process = 2;
  saved.arenas[0].levels[1].process = 4;
  // Differs from the resource's 3 on purpose: requirements and names must not come from the save.
  saved.arenas[0].levels[1].requireWin = 1;
  saved.arenas[0].claimReward = 1;
  saved.arenas[0].name = "Renamed";
  ladder.ApplyProgress(saved);
  EXPECT_EQ(ladder.arenas[0].levels[0].process, 2);
  EXPECT_EQ(ladder.arenas[0].levels[1].process, 4);
  EXPECT_EQ(ladder.arenas[0].levels[1].requireWin, 3);
  EXPECT_EQ(ladder.arenas[0].levels[2].process, 0);
  EXPECT_EQ(ladder.arenas[0].claimReward, 1);
  EXPECT_EQ(ladder.arenas[0].name, "Arena");
  EXPECT_EQ(ladder.arenas[1].levels[1].process, 5);
}

TEST(GladiatorDataTest, FirstStepsAreOpenAndWinsOpenWhatTheyEarn) {
  GladiatorData ladder = Ladder({{2, 2}, {1, 1}, {1}});
  ladder.ComputeUnlocks();
  EXPECT_TRUE(ladder.arenas[0].unlock);
  EXPECT_FALSE(ladder.arenas[1].unlock);
  // Arena and level flags are separate: the first level of an arena is open even while the arena
  // itself is closed.
  EXPECT_TRUE(ladder.arenas[1].levels[0].unlock);
  EXPECT_FALSE(ladder.arenas[0].levels[1].unlock);
  // Raising the counts changes no flag until ComputeUnlocks runs again. With 2 of 2 wins, level 0
  // opens level 1, and the finished last level opens arena 1. That arena has no wins yet, so arena
  // 2 stays closed.
  ladder.arenas[0].levels[0].process = 2;
  ladder.arenas[0].levels[1].process = 2;
  ladder.ComputeUnlocks();
  EXPECT_TRUE(ladder.arenas[0].levels[1].unlock);
  EXPECT_TRUE(ladder.arenas[1].unlock);
  EXPECT_FALSE(ladder.arenas[2].unlock);
}

class ArenaProgressTest : public DataTest {};

TEST_F(ArenaProgressTest, AWinThatMeetsTheRequirementOpensTheNextLevelAndSaves) {
  auto& ladder = GladiatorData::GetData();
  ASSERT_GE(ladder.arenas.size(), 2u);
  auto& arena = ladder.arenas[0];
  ASSERT_GE(arena.levels.size(), 2u);
  EXPECT_FALSE(arena.levels[1].unlock);
  // Counting from 1 stops one win short of the requirement, so the single call further down is the
  // one that opens the level.
  for (int win = 1; win < arena.levels[0].requireWin; ++win) GladiatorData::SaveArenaLevelWin(0, 0);
  EXPECT_FALSE(arena.levels[1].unlock);
  GladiatorData::SaveArenaLevelWin(0, 0);
  EXPECT_TRUE(arena.levels[1].unlock);
  GladiatorData saved;
  // Reads the stored text back, which shows that the win reached the preferences and not just the
  // ladder in memory.
  ReadXml(prefs.GetString(GladiatorData::kPrefKey), saved);
  EXPECT_EQ(saved.arenas[0].levels[0].process, arena.levels[0].requireWin);
  // Clearing the last level opens the next arena.
  EXPECT_FALSE(ladder.arenas[1].unlock);
  int last = static_cast<int>(arena.levels.size()) - 1;
  // Wins go to the last level alone; any levels between it and the first have none, and the next
  // arena opens all the same.
  for (int win = 0; win < arena.levels[last].requireWin; ++win) GladiatorData::SaveArenaLevelWin(0, last);
  EXPECT_TRUE(ladder.arenas[1].unlock);
  EXPECT_THROW(GladiatorData::SaveArenaLevelWin(99, 0), EngineError);
}

TEST_F(ArenaProgressTest, SavedProgressIsAppliedAndADamagedSaveCountsAsAbsent) {
  // The closing Gladiator tag is missing, so the whole text is rejected and its 50 wins must not
  // appear.
  prefs.SetString(GladiatorData::kPrefKey, "<Gladiator><Arena><Level><Process>50</Process></Level></Arena>");
  auto& ladder = GladiatorData::GetData();
  EXPECT_EQ(ladder.arenas[0].levels[0].process, 0);
  EXPECT_TRUE(ladder.arenas[0].unlock);
  EXPECT_TRUE(ladder.arenas[0].levels[0].unlock);
  std::string damagedKey = GladiatorData::kPrefKey;
  damagedKey.append(".damaged");
  EXPECT_TRUE(prefs.HasKey(damagedKey));
  // A sound save is applied on the next process's first load.
  GladiatorData::data_loaded.reset();
  prefs.SetString(GladiatorData::kPrefKey,
                  "<Gladiator><Arena><Level><Process>50</Process></Level></Arena></Gladiator>");
  EXPECT_EQ(GladiatorData::GetData().arenas[0].levels[0].process, 50);
  // The flags are worked out after the saved wins are applied, so the 50 wins open level 1
  // straight away.
  EXPECT_TRUE(GladiatorData::GetData().arenas[0].levels[1].unlock);
}

}  // namespace
}  // namespace sw::test
