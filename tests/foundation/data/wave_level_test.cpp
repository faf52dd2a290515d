// Wave documents: defaults, rescue-box times, drops by difficulty, gaps, and malformed text.
#include <gtest/gtest.h>

#include "foundation/data/xml_manager.hpp"

namespace sw::test {
namespace {

using DataXMl::XMLManager;

// Parses wave documents held as text and checks the waves, orbits and entries that come out. Two
// tests share this one, so a change to it has to fit both. Attribute numbers are converted while
// loading, but the rescue-box times stay text until SpawnBoxTimes splits them, so a bad time
// surfaces at that call.
constexpr const char* kWaves = R"(<root IncreaseHealthHard="2.5">
  <wave id="3" timeSpawnBox="10" mapType="4">
    <orbit id="1" timestart="0.5" timedelay="0.25" idChild="2">
      <enemy id="7" SpawnItem="6" DifficultlySpawn="1,2"/>
      <enemy id="-1"/>
      <enemy id="500" ConnectOrbit="0" indexInOrbit="1" speedParentMove="2" Duration="4"/>
      <environment id="2" startScaleX="-1" startAngle="90"/>
    </orbit>
    <orbit id="2"><enemy id="0" SpawnItem="6"/></orbit>
  </wave>
  <wave timeSpawnBox=" 5, 20 "><orbit><enemy/></orbit></wave>
</root>)";

TEST(WaveLevelTest, ReadsWavesGroupsAndEntriesWithTheirDefaults) {
  auto level = XMLManager::LoadDataLevelInGame(kWaves);
  EXPECT_FLOAT_EQ(level.increaseHealthHardMode, 2.5f);
  EXPECT_FLOAT_EQ(level.increaseHealthCrazyMode, 5.0f);  // absent: the default
  ASSERT_EQ(level.waves.size(), 2u);
  const auto& wave = level.waves[0];
  EXPECT_EQ(wave.id, 3);
  EXPECT_EQ(wave.mapType, 4);
  ASSERT_EQ(wave.orbits.size(), 2u);
  const auto& group = wave.orbits[0];
  EXPECT_EQ(group.id, 1);
  EXPECT_FLOAT_EQ(group.timeStart, 0.5f);
  EXPECT_FLOAT_EQ(group.timeDelay, 0.25f);
  EXPECT_EQ(group.idChild, 2);
  // The orbit has four children; the environment goes to a list of its own and leaves three
  // enemies.
  ASSERT_EQ(group.enemys.size(), 3u);
  // Absent attributes read as -1, because 0 is a real orbit index, as the third entry's
  // ConnectOrbit shows.
  EXPECT_EQ(group.enemys[1].orbitConnect, -1);
  EXPECT_FLOAT_EQ(group.enemys[1].speedParentMove, -1);
  EXPECT_FLOAT_EQ(group.enemys[1].duration, -1);
  EXPECT_EQ(group.enemys[2].orbitConnect, 0);
  EXPECT_EQ(group.enemys[2].id_InOrbitConnect, 1);
  EXPECT_FLOAT_EQ(group.enemys[2].duration, 4);
  ASSERT_EQ(group.environments.size(), 1u);
  EXPECT_FLOAT_EQ(group.environments[0].startScaleX, -1);
  EXPECT_FLOAT_EQ(group.environments[0].startScaleY, 1);
  EXPECT_FLOAT_EQ(group.environments[0].speedParentMove, -1);
  EXPECT_FLOAT_EQ(group.environments[0].startAngle, 90);
  // An enemy without an id becomes enemy 0, not the gap, which has to be written as -1.
  EXPECT_EQ(level.waves[1].orbits[0].enemys[0].id, 0);
}

TEST(WaveLevelTest, WithoutRootFactorsTheHealthFactorsAreThreeAndFive) {
  auto level = XMLManager::LoadDataLevelInGame("<root><wave><orbit><enemy id=\"1\"/></orbit></wave></root>");
  EXPECT_FLOAT_EQ(level.increaseHealthHardMode, 3.0f);
  EXPECT_FLOAT_EQ(level.increaseHealthCrazyMode, 5.0f);
}

TEST(WaveLevelTest, RescueBoxTimesGapsAndDropsByDifficulty) {
  auto level = XMLManager::LoadDataLevelInGame(kWaves);
  EXPECT_EQ(level.waves[0].SpawnBoxTimes(), std::vector<float>{10});
  // Spaces around the numbers and the comma are accepted.
  EXPECT_EQ(level.waves[1].SpawnBoxTimes(), (std::vector<float>{5, 20}));
  DataXMl::WaveData none;
  EXPECT_TRUE(none.SpawnBoxTimes().empty());
  // The gap is no enemy; the black hole is.
  EXPECT_EQ(level.waves[0].CountEnemies(), 3);
  const auto& carrier = level.waves[0].orbits[0].enemys[0];
  // The entry lists difficulties 1 and 2, so difficulty 0 gets 0, which stands for no item.
  EXPECT_EQ(carrier.ItemAt(0), 0);
  EXPECT_EQ(carrier.ItemAt(1), 6);
  EXPECT_EQ(carrier.ItemAt(2), 6);
  // An item without difficulties is carried in none.
  const auto& bare = level.waves[0].orbits[1].enemys[0];
  for (int difficulty : {0, 1, 2}) EXPECT_EQ(bare.ItemAt(difficulty), 0);
}

TEST(WaveLevelTest, MalformedDocumentsAndNumbersFailNamingTheLine) {
  EXPECT_THROW(XMLManager::LoadDataLevelInGame("<root><wave>"), ContentError);
  try {
    XMLManager::LoadDataLevelInGame("<root>\n<wave>\n<orbit timedelay=\"fast\"/></wave></root>", "AllLevel/Level3");
    // Reached when nothing was thrown; without it the test would pass silently.
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), "AllLevel/Level3");
    EXPECT_EQ(e.line(), 3);
  }
  DataXMl::WaveData wave;
  // The first time is valid, yet the call throws and does not return the part it could read.
  wave.timeSpawnBox = "5,soon";
  EXPECT_THROW(wave.SpawnBoxTimes(), EngineError);
}

TEST(WaveLevelTest, SpinRewardsReadTheirKindsAndAmounts) {
  auto wheel = XMLManager::LoadDataSpinReward(
      "<SpinReward><Reward><type>gold</type><total>2000</total></Reward><Reward><type>gem</type></Reward>"
      "</SpinReward>");
  ASSERT_EQ(wheel.rewards.size(), 2u);
  EXPECT_EQ(wheel.rewards[0].type, "gold");
  EXPECT_EQ(wheel.rewards[0].total, 2000);
  // A reward without a total reads as 0.
  EXPECT_EQ(wheel.rewards[1].total, 0);
}

}  // namespace
}  // namespace sw::test
