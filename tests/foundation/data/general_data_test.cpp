// The battle data hub: base enemy health by mode, the screen's size, owned ships, and its spawn rules.
#include "foundation/data/general_data.hpp"

#include "data_fixture.hpp"
#include "foundation/data/get_xml_from_map.hpp"
#include "foundation/data/health_enemy_table.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/content/pool.hpp"
#include "platform/core/random.hpp"
#include "platform/core/world.hpp"
#include "platform/render/scene/scene_camera.hpp"

namespace sw::test {
namespace {

using RunState = GeneralData::RunState;

// Tests the battle hub in two ways: the health, coin and explosion-name rules are called as static
// functions, and the rest runs on a hub woken inside a world. Wake first writes the run's state
// into the statics, then adds the hub to an inactive object, fills its template lists and
// activates it, so waking finds everything in place. Spawned objects are then counted or located
// through the pool, with seeded draws where chance is involved. The map tool's test reuses the
// hub's template lists to turn placed objects into orbit snippets.
constexpr PlayMode kCampaign = PlayMode::CAMPAIGN_NORMAL, kOnboarding = PlayMode::ONBOARDING;
constexpr PlayMode kTrial = PlayMode::TRIAL, kEndless = PlayMode::ENDLESS, kPvp = PlayMode::PVP_MODE;
constexpr PlayMode kArena = PlayMode::ARENA, kTeam = PlayMode::CAMPAIGN_TEAM, kBossEvent = PlayMode::BOSS_EVENT;
constexpr PlayMode kChallenge = PlayMode::CHALLENGE, kMiniLevel = PlayMode::MINI_LEVEL;

TEST(BaseHealthTest, EachModeTakesItsRowOrItsFixedHealth) {
  std::vector<int> rows(52);
  // Each row holds 1000 plus its own index, so an expected value names the row it came from: 1011
  // is row 11.
  for (int i = 0; i < 52; ++i) rows[i] = 1000 + i;
  struct Case {
    RunState state;
    int best;
    int expected;
  };
  // A state lists the mode, selected level, duel level and enemy-gain flag. The duel case sets the
  // two levels apart, 3 and 7, so reading the wrong one would give 1002 and not 1006. In the last
  // case 1001 * 1.5 is 1501.5, and the fraction is dropped.
  const Case cases[] =
      {
          {{kCampaign, 12, 1, false}, 0, 1011},                                   // level 12 reads row 11
          {{kBossEvent, 12, 1, false}, 0, 1011},                                  // so do boss events and team modes
          {{kTeam, 1, 1, false}, 0, 1000},       {{kPvp, 3, 7, false}, 0, 1006},  // a duel on level 7 reads row 6
          {{kOnboarding, 9, 1, false}, 0, 1000}, {{kTrial, 9, 1, false}, 0, 200},
          {{kEndless, 9, 1, false}, 0, 900},     {{kArena, 9, 1, false}, 0, 8500},
          {{kChallenge, 9, 1, false}, 80, 1051},  // the best ship's level, up to row 51
          {{kChallenge, 9, 1, false}, 30, 1030}, {{kChallenge, 9, 1, true}, 1, 1501},  // 1001 gains half again
      };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(GeneralData::BaseHealthFor(c.state, rows, c.best), c.expected);
  }
  // An empty result means the mode sets no health of its own, so the value already in
  // BaseHealthEnemy stays.
  EXPECT_EQ(GeneralData::BaseHealthFor({kMiniLevel, 9, 1, false}, rows, 0), std::nullopt);
  // Level 53 would read row 52 and duel level 0 row -1, both outside 0 to 51. These lookups throw,
  // whereas the challenge lookup above stops at the last row.
  EXPECT_THROW(GeneralData::BaseHealthFor({kCampaign, 53, 1, false}, rows, 0), EngineError);
  EXPECT_THROW(GeneralData::BaseHealthFor({kPvp, 1, 0, false}, rows, 0), EngineError);
}

// With bounds 1 and 4 a draw gives 1 to 3. The first coin passes any draw, the second needs a 2 or
// 3, and the third needs a 3 after that, so full runs are rarer than with one draw made up front.
// A fourth coin would need a draw above 3 and cannot come.
TEST(CoinRunTest, TheBoundIsDrawnBeforeEveryCoin) {
  int fewest = 99, most = 0;
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    Random::Seed(seed);
    int spawned = 0;
    int counted = GeneralData::SpawnCoinRun(1, 4, [&] { ++spawned; });
    EXPECT_EQ(counted, spawned);
    fewest = std::min(fewest, spawned);
    most = std::max(most, spawned);
  }
  EXPECT_EQ(fewest, 1);  // the first coin always comes
  EXPECT_EQ(most, 3);
  // Equal bounds leave nothing to chance: the run is exactly two coins.
  EXPECT_EQ(GeneralData::SpawnCoinRun(2, 2, [] {}), 2);
}

TEST(ExplosionNameTest, NamesMapToTheirEntries) {
  EXPECT_EQ(GeneralData::ExplosionIndex("Explosion_Spark"), 0);
  EXPECT_EQ(GeneralData::ExplosionIndex("Explosion_GunBoss"), 5);
  // An unknown name gives an empty result, not an error; SpawnExplosion then spawns nothing for
  // it.
  EXPECT_EQ(GeneralData::ExplosionIndex("Explosion_Huge"), std::nullopt);
}

// Backs the isGainEnemies hook. The hook's lambda captures nothing, so Wake changes its answer
// through this global.
bool gGainEnemies = false;

class GeneralDataTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // The hub measures the screen when it wakes, so a camera has to exist before any test calls
    // Wake.
    world.Create("camera").Add<SceneCamera>();
    GeneralData::isGainEnemies = [] { return gGainEnemies; };
  }

  // A hub woken with `state`, holding live templates named after their role.
  GeneralData& Wake(RunState state) {
    StaticVariable::SetPlaymode(state.playMode);
    StaticVariable::Selected_Level = state.selectedLevel;
    StaticVariable::LVL_PVP = state.pvpLevel;
    gGainEnemies = state.gainEnemies;
    Object& o = world.Create("hub");
    // Adding the component to an inactive object postpones its waking until SetActive(true) below.
    // On an active object the hub would wake with empty lists.
    o.SetActive(false);
    auto& hub = o.Add<GeneralData>();
    // Twenty templates cover the item types 0 to 19, and each name carries its index.
    for (int i = 0; i < 20; ++i) hub.ListItemPrefabs.emplace_back(Live("item" + std::to_string(i)));
    for (int i = 0; i < GeneralData::kExplosionKinds; ++i)
      hub.ExplosionPrefabs.emplace_back(Live("blast" + std::to_string(i)));
    hub.GemPrefabs = {Template(Live("gem0")), Template(Live("gem1"))};
    hub.RescueBoxPrefab = Template(Live("box"));
    hub.OtherPlayerPrefab = Template(Live("partner"));
    o.SetActive(true);
    return hub;
  }
  // Templates stay inactive so that Active does not count them; a spawned copy shows up as an
  // active object of the same name.
  Object& Live(const std::string& name) {
    Object& o = world.Create(name);
    o.SetActive(false);
    return o;
  }
  // Searches the roots of the active scene. Pooled spawns sit in the pool scene, so the rescue-box
  // test looks there instead.
  int Active(const std::string& name) {
    int count = 0;
    for (Object* o : world.activeScene().roots())
      if (o->name() == name && o->activeSelf()) ++count;
    return count;
  }

  World& world = World::Get();
};

TEST_F(GeneralDataTest, WakingMeasuresTheScreenReadsTheBaseHealthAndTheOwnedShips) {
  prefs.SetInt("StatusUpgradeMainShip0", 1);
  prefs.SetInt("StatusUpgradeMainShip6", 12);
  prefs.SetInt("StatusUpgradeTiniShip7", 3);
  auto& hub = Wake({kCampaign, 12, 1, false});
  EXPECT_EQ(GeneralData::instance.get(), &hub);
  EXPECT_FLOAT_EQ(GeneralData::ScreenRangeY, 5.f);
  // The width follows from a 9:16 screen: 5 * 9 / 16 = 2.8125.
  EXPECT_FLOAT_EQ(GeneralData::ScreenRangeX, 2.8125f);
  EXPECT_EQ(GeneralData::BaseHealthEnemy, HealthEnemyTable::Load().rows[11]);
  // Position in the list is the ship's number and the value is its item id. Main ship 6 therefore
  // becomes item 15 and tiny ship 7 item 23, as the two lists of owned ships below show.
  EXPECT_EQ(hub.idItemMainship, (std::vector<int>{0, 1, 2, 3, 4, 14, 15, 16, 17, 18}));
  EXPECT_EQ(hub.idItemTinyship, (std::vector<int>{5, 6, 7, 13, 20, 21, 22, 23}));
  EXPECT_EQ(hub.MainShipPossible, (std::vector<int>{0, 15}));
  EXPECT_EQ(hub.TinyShipPossible, (std::vector<int>{23}));
  EXPECT_EQ(Active("partner"), 0);
}

TEST_F(GeneralDataTest, MiniLevelsKeepTheirHealthTeamsBringThePartnerChallengesGoByTheBestShip) {
  // An arbitrary mark that has to survive waking in a mini level.
  GeneralData::BaseHealthEnemy = 4321;
  Wake({kMiniLevel, 1, 1, false});
  EXPECT_EQ(GeneralData::BaseHealthEnemy, 4321);
  Wake({kTeam, 1, 1, false});
  EXPECT_EQ(Active("partner"), 1);
  // Level 4 is the best ship's level here, and a challenge reads row 4 for it, without the step
  // down by one that campaign levels get.
  prefs.SetInt("StatusUpgradeMainShip3", 4);
  Wake({kChallenge, 1, 1, true});
  auto rows = HealthEnemyTable::Load().rows;
  EXPECT_EQ(GeneralData::BaseHealthEnemy, static_cast<int>(rows[4] * 1.5f));
}

TEST_F(GeneralDataTest, SpawnsOnlyWhatItsRulesName) {
  auto& hub = Wake({kCampaign, 1, 1, false});
  hub.SpawnExplosion("Explosion_GunBoss", {1, 2});
  hub.SpawnExplosion("Explosion_Huge", {1, 2});
  EXPECT_EQ(Pool::spawnedCount(), 1u);
  // Seven requests add four objects to the explosion already spawned, which makes five.
  for (int type : {8, 9, 10, 11, 12, 0, 19}) hub.SpawnItems({0, 0}, type);
  EXPECT_EQ(Pool::spawnedCount(), 5u);  // the bomb, a ship and the card are not handed out here
  hub.SpawnGems({0, 0}, 1, 3);
  EXPECT_EQ(Pool::spawnedCount(), 8u);
  // The hub holds two gem templates, so index 2 is the first one past the end.
  EXPECT_THROW(hub.SpawnGems({0, 0}, 2, 1), EngineError);
}

TEST_F(GeneralDataTest, RescueBoxesComeInJustOutsideTheTopOrTheSides) {
  auto& hub = Wake({kCampaign, 1, 1, false});
  Random::Seed(7);
  int fromTop = 0, fromSides = 0;
  for (int i = 0; i < 200; ++i) {
    hub.SpawnRescueBox();
    Vec2 at;
    for (Object* o : world.poolScene().roots())
      if (o->name() == "box" && o->activeSelf()) at = o->transform().position();
    // Clearing the pool each round leaves at most one active box, so the search above cannot pick
    // up an earlier one.
    Pool::DespawnAll();
    // Boxes enter half a unit outside the screen: 5 + 0.5 from the top, 2.8125 + 0.5 from a side.
    // 5.5 is exact in binary, so plain equality works, and side boxes stay at or below 5.
    if (at.y == 5.5f) {
      ++fromTop;
      EXPECT_LE(std::abs(at.x), 2.8125f);
    } else {
      ++fromSides;
      EXPECT_FLOAT_EQ(std::abs(at.x), 3.3125f);
      EXPECT_GE(at.y, 4.f);
      EXPECT_LE(at.y, 5.f);
    }
  }
  EXPECT_GT(fromTop, 50);
  EXPECT_GT(fromSides, 50);
}

TEST_F(GeneralDataTest, ShipCardsGoThroughTheCardPickup) {
  auto& hub = Wake({kCampaign, 1, 1, false});
  // No card hook is installed at this point, and asking for a card without one throws.
  EXPECT_THROW(hub.SpawnShipCard(1, 0, {}), EngineError);
  // Static because the hook stays installed after this test body ends; a reference to a local list
  // would dangle.
  static std::vector<std::pair<int, int>> cards;
  GeneralData::setSpriteShipCard = [](Object&, int index, int kind) { cards.emplace_back(index, kind); };
  Random::Seed(3);
  hub.SpawnGemsAndShipCards({0, 0}, 2, 1, 40);
  ASSERT_EQ(cards.size(), 40u);
  int main = 0;
  for (auto [index, kind] : cards) {
    // Kind 0 stands for the ten main ships; the other cards name one of the eight tiny ships.
    EXPECT_LT(index, kind == 0 ? 10 : 8);
    main += kind == 0;
  }
  EXPECT_GT(main, 15);
  EXPECT_LT(main, 40);
}

}  // namespace
}  // namespace sw::test

namespace sw::test {
namespace {

TEST_F(GeneralDataTest, TheMapToolWritesAGroupPerPlacedTemplate) {
  auto& hub = Wake({kCampaign, 1, 1, false});
  // A template's position in its list is the id written to the snippet: Drone is enemy 0, Wasp
  // enemy 1 and Cloud environment 0.
  hub.ListEnemyPrefabs = {Template(Live("Drone")), Template(Live("Wasp"))};
  hub.ListEnvironmentPrefabs = {Template(Live("Cloud"))};
  Object& map = world.Create("map");
  auto place = [&](const std::string& name, Vec2 at) -> Transform& {
    Transform& t = world.Create(name, &map.transform()).transform();
    t.SetLocalPosition(at);
    return t;
  };
  // The copy number in brackets is dropped before the name is matched, so this becomes enemy 1.
  place("Wasp (3)", {0, 10});
  place("Rock", {0, 0});  // not a template: left out
  Transform& cloud = place("Cloud", {-4, 4});
  cloud.SetLocalScale({2, -1});
  cloud.SetLocalRotation(90);
  place("Drone", {9, 3});
  Object& tool = world.Create("tool");
  tool.SetActive(false);
  auto& maker = tool.Add<GetXmlFromMap>();
  maker.mapPreview = map;
  maker.pointYStart = 2;
  maker.speedBackGround = 4;
  // Start time is the height above pointYStart divided by the background speed: (10 - 2) / 4 = 2,
  // (4 - 2) / 4 = 0.5 and (3 - 2) / 4 = 0.25. Groups follow the order of the map's children, not
  // their times. An x of -4 here and of -3 below both give orbit 0, so positions past that edge
  // stay on the outermost orbit.
  EXPECT_EQ(maker.Snippets(),
            "<orbit id=\"15\" timestart=\"2\" >\n<enemy id=\"1\" />\n</orbit>\n"
            "<orbit id=\"0\" timestart=\"0.5\" >\n"
            "<environment id=\"0\" startScaleX=\"2\" startScaleY=\"-1\" startAngle=\"90\"/>\n</orbit>\n"
            "<orbit id=\"30\" timestart=\"0.25\" >\n<enemy id=\"0\" />\n</orbit>\n");
  EXPECT_EQ(maker.listname_enemy, (std::vector<std::string>{"Drone", "Wasp"}));

  // A name that is both a scenery and an enemy template gives one snippet of each, scenery first.
  hub.ListEnemyPrefabs.push_back(Template(Live("Cloud")));
  Object& both = world.Create("map2");
  world.Create("Cloud", &both.transform()).transform().SetLocalPosition({-3, 4});
  maker.mapPreview = both;
  EXPECT_EQ(maker.Snippets(),
            "<orbit id=\"0\" timestart=\"0.5\" >\n"
            "<environment id=\"0\" startScaleX=\"1\" startScaleY=\"1\" startAngle=\"0\"/>\n</orbit>\n"
            "<orbit id=\"0\" timestart=\"0.5\" >\n<enemy id=\"2\" />\n</orbit>\n");
}

}  // namespace
}  // namespace sw::test
