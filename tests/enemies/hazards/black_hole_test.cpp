// The black hole of the real content, on the ground units' stage: what it touches is pulled in and pooled one
// frame plus its pull time later, a kill for a killable enemy and nothing for a hull, and a unit goes with its
// turret; a disabled hole takes along what was still on its way in; the ship that falls in clears the screen, a
// unit going back to the pool whole, and is thrown back out.
#include <gtest/gtest.h>

#include "../ground/ground_fixture.hpp"
#include "battle/flow/end_game_manager.hpp"
#include "enemies/ground/base_robot_controller.hpp"
#include "enemies/ground/base_tanker_controller.hpp"
#include "enemies/hazards/black_hole_manager.hpp"

namespace sw {
namespace {

class BlackHole : public test::GroundFixture {
 protected:
  Object& Hole(Vec2 at) { return Pool::Spawn(Template("Hazards/BlackHole"), at, 0); }
};

TEST_F(BlackHole, PullsEnemiesInAsKillsWithoutRewardsAndUnitsWithTheirParts) {
  ship->transform().SetPosition({2.5f, -4});
  Object& hole = Hole({0, 7});
  float pull = hole.Require<BlackHoleManager>().timeAttractor;
  Object& small = Pool::Spawn(Template("Enemies/SmallEnemy1"), {0, 7}, 0);
  Object& tank = Pool::Spawn(Template("Enemies/Tank1"), {0, 7}, 0, carrier.get());
  Transform& turret = tank.Require<KZV::App::Enemys::Base::BaseTankerController>().GunChild->transform();
  double start = Time::time();
  while (!small.transform().parent() && Time::time() - start < 0.2) Steps(1);
  double touched = Time::time();
  EXPECT_EQ(small.transform().parent(), &hole.transform());
  EXPECT_EQ(tank.transform().parent(), &hole.transform());  // the whole unit, not its turret alone
  EXPECT_EQ(turret.parent(), &tank.transform());
  while (small.activeSelf() && Time::time() - start < 2) Steps(1);
  EXPECT_NEAR(Time::time() - touched, pull, 0.04);  // a frame after the touch, then the pull
  Steps(2);
  EXPECT_FALSE(tank.activeSelf());
  EXPECT_EQ(kills, 1);  // the small enemy; the tank's hull is immortal
  EXPECT_EQ(tank.transform().parent(), nullptr);
  EXPECT_EQ(turret.parent(), &tank.transform());
  int coins = 0;
  World::Get().ForEachObject([&](const Object& o) { coins += o.activeInHierarchy() && o.CompareTag("coin"); });
  EXPECT_EQ(coins, 0);
  // Back from the pool, the tank has its turret.
  Object& again = Pool::Spawn(Template("Enemies/Tank1"), {0, 7}, 0);
  EXPECT_EQ(&again, &tank);
  EXPECT_TRUE(turret.object().activeInHierarchy());
}

// Robot 1's guns sit on its turning mount, below an object that is no enemy: they are still pulled in with it.
TEST_F(BlackHole, PullsAUnitWholeWhenItsDeepPartsTouchToo) {
  ship->transform().SetPosition({2.5f, -4});
  Object& hole = Hole({0, 7});
  Object& robot = Pool::Spawn(Template("Enemies/Robot1"), {0, 7}, 0, carrier.get());
  auto& unit = robot.Require<KZV::App::Enemys::Base::BaseRobotController>();
  double start = Time::time();
  while (robot.activeSelf() && Time::time() - start < 3) Steps(1);
  EXPECT_FALSE(robot.activeSelf());
  EXPECT_NE(robot.transform().parent(), &hole.transform());
  for (auto& gun : unit.gunChilds) EXPECT_EQ(gun->transform().parent(), unit.containGun.get());
}

TEST_F(BlackHole, ADisabledHoleTakesAlongWhatItWasPulling) {
  ship->transform().SetPosition({2.5f, -4});
  Object& hole = Hole({0, 7});
  Ref<Object> small = Pool::Spawn(Template("Enemies/SmallEnemy1"), {0, 7}, 0);
  Steps(5);
  ASSERT_EQ(small->transform().parent(), &hole.transform());
  Pool::Despawn(hole);
  Steps(1);
  EXPECT_TRUE(!small || small->destroying() || !small->activeInHierarchy());
}

// Robot 1's guns sit on its turning mount, below an object that is no enemy: they still leave with the robot.
TEST_F(BlackHole, TheShipThatFallsInClearsTheScreenAndAUnitLeavesWithAllItsParts) {
  Object& run = World::Get().Create("EndGame");
  run.SetActive(false);  // only its hold on the ship is wanted
  EndGameManager& end = run.Add<EndGameManager>();
  end.ContainMainShip = Ref<Object>(ship->object());
  EndGameManager::instance = end;
  Object& robot = Pool::Spawn(Template("Enemies/Robot1"), {1.8f, 2.5f}, 0, carrier.get());
  auto& unit = robot.Require<KZV::App::Enemys::Base::BaseRobotController>();
  Steps(3);
  Ref<Object> hole = Hole(ship->transform().position());
  auto& manager = hole->Require<BlackHoleManager>();
  const float pull = manager.timeAttractor;  // the hole is gone by the end
  double start = Time::time();
  while (ship->transform().parent() != &hole->transform() && Time::time() - start < 3) Steps(1);
  ASSERT_EQ(ship->transform().parent(), &hole->transform());
  double grabbed = Time::time();
  while (robot.activeSelf() && Time::time() - grabbed < 3) Steps(1);
  ASSERT_FALSE(robot.activeSelf());
  EXPECT_NEAR(Time::time() - grabbed, pull + BlackHoleManager::kCollapseSeconds, 0.05);
  EXPECT_EQ(manager.cntEnemy, 2);  // the robot once, not once a part, and the hole itself
  EXPECT_EQ(kills, 0);             // its hull is immortal and its parts are no enemies
  for (auto& gun : unit.gunChilds) EXPECT_EQ(gun->transform().parent(), unit.containGun.get());
  EXPECT_EQ(unit.finalState->transform().parent(), &robot.transform());

  Object& again = Pool::Spawn(Template("Enemies/Robot1"), {1.8f, 2.5f}, 0, carrier.get());
  EXPECT_EQ(&again, &robot);
  for (auto& gun : unit.gunChilds) EXPECT_TRUE(gun->object().activeInHierarchy());
  EXPECT_TRUE(unit.finalState->object().activeInHierarchy());
  Pool::Despawn(again);

  // Thrown back out, whole and upright, into the wave that follows.
  while (hole && !hole->destroying() && Time::time() - grabbed < 6) Steps(1);
  EXPECT_NEAR(Time::time() - grabbed, pull + 0.7 + 1.5 + 0.7 + 1.5, 0.05);
  EXPECT_EQ(ship->transform().parent(), nullptr);
  EXPECT_FLOAT_EQ(ship->transform().localScale().x, 1);
  EXPECT_NEAR(ship->transform().rotation(), 0, 1e-3);
  EXPECT_TRUE(ship->Get<Collider>()->enabled());
  EndGameManager::instance = {};
}

}  // namespace
}  // namespace sw
