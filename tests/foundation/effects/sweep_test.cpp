// A sweep takes pooled shots back to the pool and loose ones away, but leaves the parts of other objects to them,
// so a pooled enemy swept with its beam comes back from the pool whole.
#include "foundation/effects/sweep.hpp"

#include <gtest/gtest.h>

#include "platform/content/pool.hpp"
#include "platform/core/world.hpp"

namespace sw {
namespace {

TEST(Sweep, PooledAndLooseObjectsGoButAnotherObjectsPartStays) {
  World& world = World::Get();
  Object& gunner = world.Create("Gunner");
  gunner.SetTag("enemy");
  world.Create("Beam", &gunner.transform()).SetTag("bullet_enemy");
  Object& shot = world.Create("Shot");
  shot.SetTag("bullet_enemy");

  Object& enemy = Pool::Spawn(gunner, {0, 2}, 0);
  Object& pooledShot = Pool::Spawn(shot, {0, 1}, 0);
  Transform* beamAt = enemy.transform().Find("Beam");
  ASSERT_NE(beamAt, nullptr);
  Object* beam = &beamAt->object();
  Ref<Object> loose = world.Create("Loose");

  SweepAway(*beam);
  SweepAway(pooledShot);
  SweepAway(*loose);
  world.Frame();
  EXPECT_TRUE(beam->activeSelf()) << "the beam is the gunner's";
  EXPECT_FALSE(Pool::IsSpawned(pooledShot));
  EXPECT_FALSE(loose);

  SweepAway(enemy);
  EXPECT_FALSE(Pool::IsSpawned(enemy));
  Object& again = Pool::Spawn(gunner, {0, 2}, 0);
  EXPECT_EQ(&again, &enemy);
  EXPECT_NE(again.transform().Find("Beam"), nullptr) << "the gunner comes back with its beam";
}

}  // namespace
}  // namespace sw
