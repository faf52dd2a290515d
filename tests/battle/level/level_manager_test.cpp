// The level runner: what it counts, when and where it spawns, how waves follow each other, what drops, how a
// level ends, which document and music a run gets, and how the endless segments are cut.
#include "battle/level/level_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "../battle_fixture.hpp"
#include "battle/level/level_links.hpp"
#include "foundation/data/xml_manager.hpp"
#include "foundation/scenery/orbit.hpp"
#include "foundation/sound/audio_config.hpp"
#include "foundation/state/game_config.hpp"

namespace sw {
namespace {

constexpr float kSlowPath = 100;  // seconds: long enough that no enemy ends its path during a test

// Each case builds a runner from path objects and an XML string, starts a wave by hand, advances
// the clock with Run and reads what landed in enemyInOrbit. Timings, paths and deaths are all set
// by the case, so the expected counts follow from the document's numbers alone.
class LevelManagerTest : public test::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    empty = world.Create("Empty");
    empty->SetActive(false);
    hub->EmptyPrefab = Template(*empty);
    drone = EnemyPrototype();
    // Ids 0 to 12 all lead to the same drone, so an id in a document matters only for how it is
    // counted, not for which enemy appears. Id 500 lies outside the list on purpose.
    for (int id = 0; id < 13; ++id) hub->ListEnemyPrefabs.emplace_back(*drone);
  }
  void TearDown() override {
    // The victory callback captures a local of the case that set it, and the play mode is static.
    // Both must be reset here or they would reach the next case.
    LevelLinks::showVictory = nullptr;
    StaticVariable::SetPlaymode(PlayMode::CAMPAIGN_NORMAL);
    BattleFixture::TearDown();
  }

  // A path object whose main path starts at `from` and runs slowly down.
  Ref<Object> Path(Vec2 from) {
    Object& o = world.Create("Path");
    Orbit& orbit = o.Add<Orbit>();
    // Ten units in 100 seconds is about 0.1 unit a second, so an enemy checked shortly after its
    // spawn is still practically at `from`.
    orbit.MainOrbit.waypoints = {{from.x, from.y, 0}, {from.x, from.y - 10, 0}};
    orbit.MainOrbit.duration = kSlowPath;
    return Ref<Object>(o);
  }

  // A runner past its start, with `paths[w]` the path objects of wave id w, and `document` loaded.
  LevelManager& Level(const std::vector<std::vector<Ref<Object>>>& paths, const char* document, bool withBoss = false) {
    Object& o = world.Create("Level");
    // The object stays inactive until its paths and boss are in place, so the component does not
    // start with half of its data.
    o.SetActive(false);
    LevelManager& level = o.Add<LevelManager>();
    for (const auto& wave : paths) level.ListWaveOrbit.push_back({wave});
    if (withBoss) {
      Object& boss = world.Create("Boss");
      boss.SetActive(false);
      level.LevelBossObject = boss;
    }
    StaticVariable::SetPlaymode(PlayMode::BOSS_EVENT);  // a start that runs no wave of its own
    o.SetActive(true);
    world.Frame();
    // Campaign mode comes back only after the frame in which the runner started. Setting it
    // earlier would let that start see a campaign run.
    StaticVariable::SetPlaymode(PlayMode::CAMPAIGN_NORMAL);
    level.waveLevel = DataXMl::XMLManager::LoadDataLevelInGame(document);
    level.hasWaveLevel = true;
    // The totals are taken from waveLevel, so counting has to follow the assignment of the
    // document.
    level.CountEnemies();
    return level;
  }

  // Gaps keep an empty reference in the list and dead enemies stay in it inactive, so its size is
  // not the number of live enemies. A list of enemy, gap, enemy has size 3 but counts as 2. The
  // null check must come before the dereference.
  static int Spawned(const DataXMl::OrbitData& orbit) {
    return static_cast<int>(std::count_if(orbit.enemyInOrbit.begin(), orbit.enemyInOrbit.end(),
                                          [](const Ref<Object>& o) { return o && o->activeSelf(); }));
  }

  Ref<Object> empty, drone;
};

// Two totals with different rules. A wave leaves out negative ids only: 3, 12 and 500 count in
// wave 0, and 0 and 46 in wave 1. The level total also leaves out 12, 46 and 500, so only ids 3
// and 0 remain, plus the boss.
TEST_F(LevelManagerTest, CountsWavesAndTheLevelLeavingOutGapsAndSpecialKinds) {
  LevelManager& level = Level({{Path({0, 6})}, {Path({0, 6}), Path({1, 6})}},
                              R"(<root IncreaseHealthHard="2" IncreaseHealthCrazy="4">
                                   <wave id="0"><orbit><enemy id="3"/><enemy id="-1"/><enemy id="12"/><enemy id="500"/></orbit></wave>
                                   <wave id="1"><orbit id="1"><enemy id="0"/><enemy id="46"/></orbit><orbit><enemy id="-3"/></orbit></wave>
                                 </root>)",
                              true);
  EXPECT_EQ(level.waveLevel.waves[0].totalEnemyInwave, 3);
  EXPECT_EQ(level.waveLevel.waves[1].totalEnemyInwave, 2);
  EXPECT_EQ(level.totalEnemyInGame, 1 + 1 + 1);  // the boss, id 3 and id 0
  // The orbit's id attribute is an index into the path list of its own wave: id 1 in wave 1 is the
  // second path given for that wave.
  EXPECT_EQ(level.waveLevel.waves[1].orbits[0].orbit.get(), level.ListWaveOrbit[1].orbit[1].get());
  EXPECT_FLOAT_EQ(GameConfig::IncreaseHealthHard, 2);
  EXPECT_FLOAT_EQ(GameConfig::IncreaseHealthCrazy, 4);
}

// Start times count from the wave's start and delays from the previous entry. The second orbit
// spawns at 0.25 s. The first places its enemy at 1 s, its gap at 1.5 s and its last enemy at 2 s.
// The checks fall just before and after these moments: 0.3, 1.02, 1.52, 1.92 and 2.12 s.
TEST_F(LevelManagerTest, SpawnsAtThePathsStartOnTimeAndGapsOnlyWait) {
  LevelManager& level = Level({{Path({1.5f, 6}), Path({-1.5f, 6})}},
                              R"(<root><wave><orbit timestart="1" timedelay="0.5">
                                   <enemy id="0" startAngle="30"/><enemy id="-1"/><enemy id="0"/></orbit>
                                   <orbit id="1" timestart="0.25"><enemy id="0"/></orbit></wave></root>)");
  level.SpawnWave(0);
  auto& first = level.waveLevel.waves[0].orbits[0];
  auto& second = level.waveLevel.waves[0].orbits[1];
  Run(0.3f);
  EXPECT_EQ(Spawned(first), 0);
  ASSERT_EQ(Spawned(second), 1);  // the orbits run side by side from the wave's start
  Run(0.72f);
  ASSERT_EQ(first.enemyInOrbit.size(), 1u);
  Vec2 at = first.enemyInOrbit[0]->transform().position();
  EXPECT_NEAR(at.x, 1.5f, 0.01f);
  EXPECT_NEAR(at.y, 6, 0.2f);
  EXPECT_NEAR(first.enemyInOrbit[0]->transform().rotation(), 30, 0.01f);
  Run(0.5f);
  ASSERT_EQ(first.enemyInOrbit.size(), 2u);
  EXPECT_FALSE(first.enemyInOrbit[1]);  // the gap keeps its place
  Run(0.4f);
  EXPECT_EQ(Spawned(first), 1);
  Run(0.2f);
  EXPECT_EQ(Spawned(first), 2);  // 1 + 0.5 + 0.5 s
  // Two enemies of the first orbit and one of the second; the gap adds nothing.
  EXPECT_EQ(level.totalEnemyActive, 3);
}

// A carrier that reaches the end of its way, 25 units down, returns whatever still rides it to the pool and goes.
TEST_F(LevelManagerTest, ACarrierAtTheEndOfItsWayReturnsItsRiderAndGoes) {
  LevelManager& level = Level({{Path({0, 6})}}, R"(<root><wave><orbit><enemy id="0" speedParentMove="5"/></orbit>
                                                      </wave></root>)");
  level.SpawnWave(0);
  Run(0.1f);
  auto& riders = level.waveLevel.waves[0].orbits[0].enemyInOrbit;
  ASSERT_EQ(riders.size(), 1u);
  // References, not plain pointers, because the carrier is expected to be destroyed and the checks
  // below ask whether each object still exists.
  Ref<Object> rider = riders[0];
  Ref<Object> carrier = *rider->parent();
  // This makes 4.9 s since the wave began, just short of the 5 s the carrier needs. The next step
  // reaches 5.2 s.
  Run(4.8f);
  EXPECT_TRUE(carrier);
  Run(0.3f);  // 25 units at 5 a second
  EXPECT_FALSE(carrier);
  // The rider must outlive its carrier: it belongs to the pool, so it ends up inactive and free to
  // be spawned again, not destroyed.
  ASSERT_TRUE(rider);
  EXPECT_FALSE(rider->activeSelf());
  EXPECT_FALSE(Pool::IsSpawned(*rider));
}

// At speed 0 a carrier stays where it was made and its rider flies its path relative to it; the rest of the
// group still spawns, so the wave can end.
TEST_F(LevelManagerTest, ACarrierAtSpeedZeroStaysAndTheGroupSpawnsOn) {
  Ref<Object> path = Path({0, 6});
  path->Require<Orbit>().MainOrbit.kind = PathKind::Linear;
  // At 2.5 units a second the rider is near y 3.5 after one second, well below the limit of 5
  // checked later.
  path->Require<Orbit>().MainOrbit.duration = 4;  // 10 units down
  LevelManager& level = Level({{path}}, R"(<root><wave><orbit timedelay="0.5">
                                             <enemy id="0" speedParentMove="0"/><enemy id="0"/></orbit>
                                           </wave></root>)");
  level.SpawnWave(0);
  Run(1);
  auto& group = level.waveLevel.waves[0].orbits[0].enemyInOrbit;
  ASSERT_EQ(group.size(), 2u);
  ASSERT_TRUE(group[0] && group[1]);
  Transform* carrier = group[0]->transform().parent();
  ASSERT_NE(carrier, nullptr);
  // The second enemy has no speedParentMove and gets no carrier. A speed of 0 is therefore not the
  // same as a missing attribute.
  EXPECT_EQ(group[1]->transform().parent(), nullptr);
  EXPECT_EQ(carrier->position(), (Vec2{0, 0}));
  // The carrier sits at the origin, so the local position is the path position itself.
  float y = group[0]->transform().localPosition().y;
  EXPECT_LT(y, 5);  // on its way down the path
  Run(1);
  EXPECT_EQ(carrier->position(), (Vec2{0, 0}));
  EXPECT_LT(group[0]->transform().localPosition().y, y);
  EXPECT_EQ(ErrorCount(), 0);
}

// Deactivating an enemy stands for its death: the level hears of it within the same call, so
// currentWave can be checked without running a frame. The first death leaves one enemy and the
// wave stays at 0; the second moves it on to 1.
TEST_F(LevelManagerTest, AClearedWaveStartsTheNextAndTheLastEndsTheLevelOnce) {
  LevelManager& level = Level({{Path({0, 6})}, {Path({0, 6})}},
                              R"(<root><wave><orbit><enemy id="0"/><enemy id="0"/></orbit></wave>
                                   <wave><orbit><enemy id="0" speedParentMove="2"/></orbit></wave></root>)");
  int victories = 0;
  LevelLinks::showVictory = [&] { ++victories; };
  level.SpawnWave(0);
  Run(0.1f);
  auto& wave0 = level.waveLevel.waves[0].orbits[0].enemyInOrbit;
  ASSERT_EQ(wave0.size(), 2u);
  wave0[0]->SetActive(false);
  EXPECT_EQ(level.currentWave, 0);
  wave0[1]->SetActive(false);
  EXPECT_EQ(level.currentWave, 1);

  Run(0.1f);
  auto& wave1 = level.waveLevel.waves[1].orbits[0].enemyInOrbit;
  ASSERT_EQ(wave1.size(), 1u);
  Object* parent = wave1[0]->parent();
  ASSERT_NE(parent, nullptr);  // carried by a moving parent
  float y = parent->transform().position().y;
  Run(1);
  EXPECT_NEAR(parent->transform().position().y, y - 2, 0.1f);

  wave1[0]->SetActive(false);
  // An index equal to the number of waves means that no wave is left.
  EXPECT_EQ(level.currentWave, 2);
  level.DoneLevel();  // a boss reporting as well changes nothing
  // Victory comes 2 s after the last wave is cleared: not yet at 1.9 s, done at 2.1 s. The second
  // DoneLevel above must neither restart this wait nor show the victory twice.
  Run(1.9f);
  EXPECT_FALSE(level.PassLevel);
  Run(0.2f);
  EXPECT_TRUE(level.PassLevel);
  EXPECT_EQ(victories, 1);

  // The active count may drop below zero, but only reaching zero clears a wave, so a surplus
  // report must not advance currentWave again.
  level.CheckTotalEnemyInWave();  // one report too many
  EXPECT_EQ(level.totalEnemyActive, -1);
  EXPECT_EQ(level.currentWave, 2);
}

// With the skip flag set, clearing wave 0 leads straight to wave 2 and uses the flag up, so wave 1
// never fills its list. Clearing the last wave then activates the boss instead of starting the
// victory.
TEST_F(LevelManagerTest, AfterTheWavesTheBossComesAndTheWaveInsideABlackHoleIsSkipped) {
  LevelManager& level = Level({{Path({0, 6})}, {Path({0, 6})}, {Path({0, 6})}},
                              R"(<root><wave><orbit><enemy id="0"/></orbit></wave>
                                   <wave><orbit><enemy id="0"/></orbit></wave>
                                   <wave><orbit><enemy id="0"/></orbit></wave></root>)",
                              true);
  level.SpawnWave(0);
  level.SkipWaveInBlackHole = true;
  Run(0.1f);
  level.waveLevel.waves[0].orbits[0].enemyInOrbit[0]->SetActive(false);
  EXPECT_EQ(level.currentWave, 2);
  EXPECT_FALSE(level.SkipWaveInBlackHole);
  Run(0.1f);
  EXPECT_TRUE(level.waveLevel.waves[1].orbits[0].enemyInOrbit.empty());
  ASSERT_EQ(level.waveLevel.waves[2].orbits[0].enemyInOrbit.size(), 1u);
  EXPECT_FALSE(level.LevelBossObject->activeSelf());
  level.waveLevel.waves[2].orbits[0].enemyInOrbit[0]->SetActive(false);
  EXPECT_TRUE(level.LevelBossObject->activeSelf());
  // Longer than the 2 s victory delay, so a victory wrongly started by the last wave would show
  // here.
  Run(3);
  EXPECT_FALSE(level.PassLevel);  // the boss ends a level with one
}

TEST_F(LevelManagerTest, DropTableAndCoinRuns) {
  LevelManager& level = Level({}, "<root/>");
  for (int type = 0; type <= 12; ++type) {
    Object& item = world.Create("Item" + std::to_string(type));
    item.SetActive(false);
    hub->ListItemPrefabs.emplace_back(item);
  }
  // One candidate in each list makes the ship drops predictable: code 2 can only give Item4 and
  // code 3 only Item6.
  hub->MainShipPossible = {4};
  hub->TinyShipPossible = {6};
  std::map<int, std::string> expected = {{0, ""},       {1, "Item9"},  {2, "Item4"},  {3, "Item6"}, {4, "Item8"},
                                         {5, "Item10"}, {6, "Item11"}, {7, "Item12"}, {8, ""},      {-1, ""}};
  for (auto [code, name] : expected) {
    level.SpawnItem({1, 2}, code);
    std::string got;
    // The drop is recognised by being active at the requested position, since the prototypes are
    // inactive. It is despawned at once so that the next code cannot find it again.
    world.ForEachObject([&](Object& o) {
      if (o.activeSelf() && o.name().rfind("Item", 0) == 0 && o.transform().position() == Vec2{1, 2}) {
        got = o.name();
        Pool::Despawn(o);
      }
    });
    EXPECT_EQ(got, name) << "code " << code;
  }

  Object& coin = world.Create("Coin");
  coin.SetActive(false);
  hub->GoldPrefabs = {Template(coin), Template(coin)};
  auto coins = [&](int min, int max) {
    level.SpawnGold({0, 0}, 1, min, max);
    int spawned = 0;
    world.ForEachObject([&](Object& o) {
      if (o.activeSelf() && o.name() == "Coin") ++spawned, Pool::Despawn(o);
    });
    return spawned;
  };
  // The upper bound is exclusive, so 2 to 3 gives two coins and 0 to 1 gives none. The runs are
  // repeated because the count is drawn at random.
  for (int run = 0; run < 5; ++run) {
    EXPECT_EQ(coins(2, 3), 2);
    EXPECT_EQ(coins(0, 1), 0);
  }
}

// Level 5 takes the "_normal" document only at difficulty 0, while level 12 has no such suffix
// even there. The trial, endless, onboarding and PvP cases give a document that does not carry the
// selected level's number.
TEST(LevelDocument, PathAndMusicFollowTheRunState) {
  struct Case {
    PlayMode mode;
    int level, difficulty;
    std::string path;
  } cases[] = {
      {PlayMode::CAMPAIGN_NORMAL, 5, 0, "AllLevel/Level5_normal"},
      {PlayMode::CAMPAIGN_NORMAL, 5, 1, "AllLevel/Level5"},
      {PlayMode::CAMPAIGN_TEAM, 5, 2, "AllLevel/Level5"},
      {PlayMode::CAMPAIGN_NORMAL, 12, 0, "AllLevel/Level12"},
      {PlayMode::TRIAL, 3, 0, "AllLevel/Leveltrial1"},
      {PlayMode::ENDLESS, 3, 0, "AllLevel/LevelEndless"},
      {PlayMode::ONBOARDING, 1, 0, "AllLevel/level_onboarding"},
      {PlayMode::PVP_MODE, 3, 0, "AllLevel/Level10"},
  };
  for (const Case& c : cases) {
    StaticVariable::SetPlaymode(c.mode);
    StaticVariable::Selected_Level = c.level;
    StaticVariable::Choose_difficultly = c.difficulty;
    EXPECT_EQ(LevelManager::WaveDocumentPath(), c.path);
  }
  // A test level name wins over the mode, here still the PvP mode of the last case. It is static,
  // so it is cleared straight after.
  GameConfig::testLevelName = "Probe";
  EXPECT_EQ(LevelManager::WaveDocumentPath(), "ArenaLevels/Probe");
  GameConfig::testLevelName.clear();

  EXPECT_EQ(LevelManager::MusicFor(3, false, 0), AudioConfig::bglevel1_5);
  EXPECT_EQ(LevelManager::MusicFor(45, false, 0), AudioConfig::bglevel6_10);
  EXPECT_EQ(LevelManager::MusicFor(28, false, 0), AudioConfig::bglevel21_28);
  EXPECT_EQ(LevelManager::MusicFor(33, false, 0), "");  // keeps what was playing
  // With the flag set, the last argument decides instead of the level: level 33 had no music of
  // its own above, but map 2 gives it a track.
  EXPECT_EQ(LevelManager::MusicFor(33, true, 2), AudioConfig::bglevel1_5);
  EXPECT_EQ(LevelManager::MusicFor(0, true, 4), AudioConfig::bglevel16_20);
  EXPECT_EQ(LevelManager::MusicFor(60, true, 5), AudioConfig::bglevel21_28);
}

// The fifteen waves of map types 0 to 2 make 15 / 3 = 5 segments of three. The two waves of type 4
// give a single segment of one wave, and so does the type 5 wave.
TEST_F(LevelManagerTest, EndlessSegmentsTakeWholeGroupsOfThreeAndCycleTheBosses) {
  std::string document = "<root>";
  for (int i = 0; i < 15; ++i) document += "<wave mapType=\"" + std::to_string(i % 3) + "\"/>";
  document +=
      "<wave mapType=\"3\"/><wave mapType=\"4\"/><wave mapType=\"4\"/><wave mapType=\"5\" fixedMapEndless=\"2\"/>";
  document += "</root>";
  LevelManager& level = Level({}, document.c_str());
  StaticVariable::Choose_difficultly = 0;
  level.BuildSegmentEndless();
  EXPECT_EQ(StaticVariable::Choose_difficultly, 1);
  std::map<int, int> bosses;
  std::multiset<int> maps;
  // Stays -1 unless a type 5 segment turns up, so the check at the end also proves that the
  // segment exists.
  int fixed = -1;
  for (const auto& segment : level.listSegmentEndless) {
    if (segment.mapType <= 2) {
      EXPECT_EQ(segment.waves.size(), 3u);
      maps.insert(segment.mapType);
      ++bosses[segment.bossType];
    } else {
      EXPECT_EQ(segment.waves.size(), 1u);
      EXPECT_EQ(segment.waves[0]->mapType, segment.mapType);
      if (segment.mapType == 4) {
        EXPECT_EQ(segment.bossType, 4);
      }
      if (segment.mapType == 5) fixed = segment.idFixedMapEndless;
    }
  }
  EXPECT_EQ(level.listSegmentEndless.size(), 5u + 0 + 1 + 1);  // the lone map-type-3 wave makes no segment
  EXPECT_EQ(maps.count(0) + maps.count(1) + maps.count(2), 5u);
  EXPECT_EQ(bosses.size(), 4u);  // five ordinary segments: the fifth repeats the first boss
  EXPECT_EQ(fixed, 2);
  // Each build raises the difficulty by one up to 2: the first went from 0 to 1, the second
  // reaches 2 and the third leaves it there.
  level.BuildSegmentEndless();
  level.BuildSegmentEndless();
  EXPECT_EQ(StaticVariable::Choose_difficultly, 2);
}

}  // namespace
}  // namespace sw
