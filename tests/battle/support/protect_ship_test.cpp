// The protected ship: untouchable while it enters, and it is removed at its first hit to 0.
#include "battle/support/protect_ship.hpp"

#include <gtest/gtest.h>

#include "platform/engine.hpp"

namespace sw {
namespace {

TEST(ProtectShip, EntersWithoutItsColliderThenFliesItsPathsAndGoesAtZero) {
  World& world = World::Get();
  Object& ship = world.Create("ProtectShip");
  ship.SetActive(false);
  auto& collider = ship.Add<CircleCollider>();
  Object& appear = world.Create("Appear");
  auto& entry = appear.Add<PathComponent>();
  entry.waypoints = {Vec3{0, -7, 0}, Vec3{0, -3.5f, 0}};
  Object& next = world.Create("Path0");
  auto& path = next.Add<PathComponent>();
  path.waypoints = {Vec3{0, -3.5f, 0}, Vec3{1, -3, 0}};
  auto& protect = ship.Add<ProtectShip>();
  protect.orbitAppear = entry;
  protect.mainOrbit = {path};
  protect.appearDuration = 0.5f;
  protect.mainOrbitDuration = {0.5f};
  ship.SetActive(true);
  EXPECT_FALSE(collider.enabled());
  EXPECT_EQ(protect.StartHealth, 500);
  for (int i = 0; i < 33; ++i) world.Frame();
  EXPECT_TRUE(collider.enabled());
  for (int i = 0; i < 40; ++i) world.Frame();
  EXPECT_NEAR(ship.transform().position().x, 1, 1e-3f);  // stays at the end of its last path

  protect.health = 500;
  Ref<Object> left = ship;
  protect.DecreaHealth(499);
  world.Frame();
  EXPECT_TRUE(left);
  protect.DecreaHealth(1);  // 0 is the end: the ship is removed
  world.Frame();
  EXPECT_FALSE(left);
}

}  // namespace
}  // namespace sw
