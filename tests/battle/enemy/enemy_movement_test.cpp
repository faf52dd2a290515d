// How an enemy's paths end: random flight and its escape, the dive at the player, and the edge warning that goes
// back to the pool exactly once.
#include <gtest/gtest.h>

#include "../battle_fixture.hpp"
#include "battle/enemy/enemy.hpp"
#include "foundation/scenery/orbit.hpp"

namespace sw {
namespace {

class EnemyMovementTest : public test::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    proto = EnemyPrototype();
  }
  // A straight path down from (0, 6) to (0, 4), over `seconds`, or at that speed.
  Orbit& Path(float seconds, bool speedBased = false) {
    Object& o = world.Create("Orbit");
    o.SetActive(false);
    Orbit& orbit = o.Add<Orbit>();
    orbit.MainOrbit.waypoints = {{0, 6, 0}, {0, 4, 0}};
    orbit.MainOrbit.duration = seconds;
    orbit.MainOrbit.kind = PathKind::Linear;
    orbit.MainOrbit.speedBased = speedBased;
    o.SetActive(true);
    return orbit;
  }
  Enemy& Launch(Orbit& orbit) {
    Enemy& e = SpawnEnemy(*proto, {0, 6});
    e._Orbit = orbit;
    e.StartMoving();
    return e;
  }
  Ref<Object> proto;
};

TEST_F(EnemyMovementTest, RandomFlightWandersThenEscapesSidewaysAfterItsDuration) {
  Orbit& orbit = Path(0.5f);
  orbit.FlyRandom = true;
  proto->Require<Enemy>().Duration = 10;
  Enemy& e = Launch(orbit);
  Run(9.5f);
  EXPECT_TRUE(e.object().activeSelf());
  EXPECT_LE(std::fabs(e.transform().position().x), kScreen.x);
  Run(8.f);  // at 2 units a second it is past either edge by now
  EXPECT_FALSE(e.object().activeSelf());
  EXPECT_NEAR(std::fabs(e.transform().position().x), Enemy::kEscapeX, 1e-3f);
  EXPECT_EQ(Logged(), "wave");  // no kill, no reward
}

TEST_F(EnemyMovementTest, TheDiveRunsThroughThePlayerToAScreenHeightBeyond) {
  Ship("Player", {0, -4});
  Orbit& orbit = Path(10, true);  // the dive's speed is the path's value plus up to 0.5: 10 to 10.5 units a second
  orbit.DontDestroyObject = true;
  orbit.Suicide = true;
  Enemy& e = Launch(orbit);
  Run(0.25f);
  EXPECT_NEAR(e.transform().rotation(), 0, 1e-3f);  // atan2 of straight down plus 90: its up axis leads
  Run(1.7f);
  EXPECT_FALSE(e.object().activeSelf());
  EXPECT_NEAR(e.transform().position().y, -9, 1e-3f);
  EXPECT_TRUE(e.died);
  EXPECT_EQ(Logged(), "wave");
}

TEST_F(EnemyMovementTest, AReusedEnemyNeverReturnsAnotherEnemysWarning) {
  ScreenArea();
  Object& marker = world.Create("Warning");
  marker.SetActive(false);
  hub->ListWarningPrefabs.emplace_back(marker);
  proto->Require<Enemy>().ShowWarning = true;
  Orbit& orbit = Path(20);

  Enemy& first = Launch(orbit);
  Object& shown = *first.warningGameobject;
  EXPECT_TRUE(shown.activeSelf());
  first.SetEnemyInsideScreen();  // in: its warning goes back and is forgotten
  EXPECT_FALSE(shown.activeSelf());
  EXPECT_FALSE(first.warningGameobject);

  Object& second = Pool::Spawn(*proto, {0, 6}, 0);
  second.Require<Enemy>()._Orbit = orbit;
  second.Require<Enemy>().StartMoving();
  EXPECT_EQ(second.Require<Enemy>().warningGameobject.get(), &shown);  // the pool hands the same marker on
  first.SetEnemyInsideScreen();
  first.object().SetActive(false);
  EXPECT_TRUE(shown.activeSelf());  // still the second enemy's
  second.SetActive(false);          // returned with the enemy that holds it
  EXPECT_FALSE(shown.activeSelf());
}

}  // namespace
}  // namespace sw
