// The support ship: protection at entry, a reused ship starts whole, and its death.
#include "battle/support/support_ship.hpp"

#include <gtest/gtest.h>

#include "platform/engine.hpp"

namespace sw {
namespace {

void Frames(int n) {
  for (int i = 0; i < n; ++i) World::Get().Frame();
}

TEST(SupportShip, IsProtectedAtEntryAndAReusedShipStartsWhole) {
  World& world = World::Get();
  Object& ship = world.Create("SupportShip");
  Object& bar = world.Create("healthbar", &ship.transform());
  Object& back = world.Create("Back", &bar.transform());
  Object& fill = world.Create("Fill", &back.transform());
  auto& support = ship.Add<SupportShip>();
  support.healthbar = bar.transform();
  support.healthBar_tranform = fill.transform();  // cached at wake from the bar, which content sets first
  support.health = 200;
  ship.SetActive(false);
  ship.SetActive(true);
  EXPECT_EQ(support.healthBar_tranform.get(), &fill.transform());

  support.DecreaHealth(150);  // within the first 5 s nothing counts
  EXPECT_EQ(support.health, 200);
  Frames(5 * 60 + 5);
  support.DecreaHealth(150);
  EXPECT_EQ(support.health, 50);
  EXPECT_FLOAT_EQ(fill.transform().localScale().x, 0.25f);

  ship.SetActive(false);  // back to the pool, then brought again by a later help box
  ship.SetActive(true);
  EXPECT_EQ(support.health, 200);
  EXPECT_FLOAT_EQ(fill.transform().localScale().x, 1);
  EXPECT_TRUE(support.immmortal);
}

TEST(SupportShip, FiresTwoMuzzlesThenPausesAndDiesAtZero) {
  World& world = World::Get();
  Object& bullet = world.Create("Bullet");
  bullet.SetActive(false);
  Object& ship = world.Create("SupportShip");
  world.Create("Left", &ship.transform());
  world.Create("Right", &ship.transform());
  auto& support = ship.Add<SupportShip>();
  support.BulletPrefab = Template(bullet);
  support.FirePoints = {ship.transform().child(0), ship.transform().child(1)};
  support.delaySpawnBullet = 0.1f;
  ship.SetActive(false);
  ship.SetActive(true);
  support.StartFire();
  size_t before = Pool::spawnedCount();
  Frames(60);  // 1 s: two shots every 0.3 s
  size_t shots = Pool::spawnedCount() - before;
  EXPECT_GE(shots, 6u);
  EXPECT_LE(shots, 8u);

  support.StopProtectShip();
  Ref<Object> left = ship;
  support.DecreaHealth(support.health);
  world.Frame();
  EXPECT_FALSE(left);
}

}  // namespace
}  // namespace sw
