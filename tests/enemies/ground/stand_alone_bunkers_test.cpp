// Bunkers whose hull is the target, from the real content: each enters, fires, hurts the ship, dies to damage
// for one kill and comes back from the pool; then the staggered battery, the burst counts and the spinning shell.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "enemies/ground/bullet_bunker2.hpp"
#include "ground_fixture.hpp"

namespace sw {
namespace {

class StandAlone : public test::GroundFixture {
 protected:
  void SetUp() override {
    GroundFixture::SetUp();
    ship->transform().SetPosition({0, -1});
  }
  Object& Enter(const std::string& kind) {
    Object* e = nullptr;
    GroundFixture::Enter(kind, &e);
    return *e;
  }
};

class StandAloneLife : public StandAlone, public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(StandAloneLife, EntersFiresHurtsDiesAndComesBack) {
  auto [kind, difficulty] = GetParam();
  StaticVariable::Choose_difficultly = difficulty;
  bool fires = std::string(kind) != "ElectricBunker";
  Object* first = nullptr;
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Object& e = Enter(kind);
    if (first) {
      EXPECT_EQ(&e, first);
    }
    first = &e;
    size_t hits = ship->hits.size();
    Steps(480);
    EXPECT_EQ(ship->hits.size() > hits, fires) << kind;
    Enemy& enemy = e.Require<Enemy>();
    enemy.DecreaHealth(enemy.health);
    EXPECT_FALSE(e.activeSelf());
    EXPECT_EQ(kills, life + 1);
    EXPECT_EQ(waveChecks, life + 1);
    Steps(200);  // what it fired burns out
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, StandAloneLife,
                         ::testing::Combine(::testing::Values("Bunker2", "Bunker2Red", "Bunker2Blue", "FixedBunker1",
                                                              "FixedBunker2", "ElectricBunker"),
                                            ::testing::Values(0, 1, 2)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)) + "_" + std::to_string(std::get<1>(info.param));
                         });

TEST_F(StandAlone, TheShellBunkerFiresOneBurstANormalVolleyAndThreeWhenCrazy) {
  ship->transform().SetPosition({3, -4.8f});
  for (int difficulty : {0, 2}) {
    SCOPED_TRACE(difficulty);
    StaticVariable::Choose_difficultly = difficulty;
    Object& e = Enter("Bunker2Blue");
    double start = Time::time();
    int bursts = difficulty + 1;
    auto shells = Spawns("BulletBunker2", start, 2 + bursts * (6 * 0.15 + 0.3) + 0.1);
    ASSERT_EQ(static_cast<int>(shells.size()), 6 * bursts);
    for (int b = 0; b < bursts; ++b)
      for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(shells[static_cast<size_t>(b * 6 + i)].first, 2 + b * (6 * 0.15 + 0.3) + i * 0.15, 0.05);
    Pool::Despawn(e);
    Steps(300);
  }
}

TEST_F(StandAlone, TheBatteryStaggersItsThreeBarrelsAndStopsThemTogether) {
  StaticVariable::Choose_difficultly = 2;  // four volleys a barrel, 1.5 s apart, barrels 0.2 s apart
  ship->transform().SetPosition({3, -4.8f});
  Object& e = Enter("FixedBunker2");
  double start = Time::time();
  auto volleys = Spawns("BulletEnemy", start, 3.2, 0.05);
  std::vector<std::pair<double, int>> want = {{1.0, 4}, {1.2, 8}, {1.4, 12}, {1.6, 12}, {1.8, 8}, {2.0, 4}};
  ASSERT_EQ(volleys.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(volleys[i].first, want[i].first, 0.05) << i;
    EXPECT_EQ(volleys[i].second, want[i].second) << i;
  }
  // With no bullet carrier the bullets fly free.
  int parented = 0;
  World::Get().ForEachObject([&](const Object& o) {
    parented += o.name() == "BulletEnemy" && o.activeInHierarchy() && o.transform().parent() != nullptr;
  });
  EXPECT_EQ(parented, 0);
  // The first barrel's next burst is due at 3.3 s; leaving the screen first stops every barrel.
  e.transform().SetPosition({0, 12});
  EXPECT_TRUE(Spawns("BulletEnemy", Time::time(), 3).empty());
}

TEST_F(StandAlone, TheShellHitsTheShipOnceAtOnceOrBurstsWhereItIsAfterFourSeconds) {
  Template shell("Bullets/Enemy/BulletBunker2");
  Object& hit = Pool::Spawn(shell, {0, -0.2f}, 0);
  for (int i = 0; i < 60 && ship->hits.empty(); ++i) Steps(1);
  ASSERT_EQ(ship->hits, std::vector<int>{22});
  EXPECT_TRUE(hit.transform().child(0).object().activeSelf());  // bursting at once
  Steps(30);
  EXPECT_FALSE(hit.activeSelf());
  EXPECT_EQ(ship->hits.size(), 1u);

  Object& miss = Pool::Spawn(shell, {2, 4}, 0);
  Steps(60);
  EXPECT_NEAR(miss.transform().position().x, 2, 1e-3);  // straight down the screen, spinning as it goes
  EXPECT_NEAR(miss.transform().position().y, 2, 0.1);
  EXPECT_FLOAT_EQ(miss.transform().localScale().x, 1);
  Object& burst = miss.transform().child(0).object();
  int frames = 60;
  while (!burst.activeSelf() && frames < 400) ++frames, Steps(1);
  EXPECT_NEAR(frames / 60.0, 4, 0.05);
  Vec2 at = miss.transform().position();
  Steps(10);
  EXPECT_EQ(miss.transform().position(), at);  // it bursts where it is
  Steps(20);
  EXPECT_FALSE(miss.activeSelf());
}

}  // namespace
}  // namespace sw
