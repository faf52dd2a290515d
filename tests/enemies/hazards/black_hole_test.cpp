// The black hole of the real content, on the ground units' stage: what it touches is pulled in and pooled one
// frame plus its pull time later, a kill for a killable enemy and nothing for a hull, and a unit goes with its
// turret; a disabled hole takes along what was still on its way in.
#include <gtest/gtest.h>

#include "../ground/ground_fixture.hpp"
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

TEST_F(BlackHole, ADisabledHoleTakesAlongWhatItWasPulling) {
  ship->transform().SetPosition({2.5f, -4});
  Object& hole = Hole({0, 7});
  Object& small = Pool::Spawn(Template("Enemies/SmallEnemy1"), {0, 7}, 0);
  Steps(5);
  ASSERT_EQ(small.transform().parent(), &hole.transform());
  Pool::Despawn(hole);
  Steps(1);
  EXPECT_TRUE(small.destroying() || !small.activeInHierarchy());
}

}  // namespace
}  // namespace sw
