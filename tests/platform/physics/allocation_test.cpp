// A warm physics step allocates nothing, for the contact world alone and with objects on it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/contact_world.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/physics_system.hpp"
#include "support/allocation_counter.hpp"

namespace sw {
namespace {

// Runs the same physics calls first as a warm-up and then as a measured round, and requires that
// the allocation count does not move during the second. The first test drives a ContactWorld
// directly with a sink that counts reports, while the second goes through World objects,
// PhysicsSystem and the static Physics queries. The counter is read just around the measured loop,
// so setup and first-use growth stay out of the result.
constexpr int kPlayer = 2, kPlayerBullet = 3, kEnemy = 4, kEnemyBullet = 5;

// Counts the reports of a step.
struct Counter : ContactSink {
  int reports = 0;
  void Enter(const Contact&) override { ++reports; }
  void Stay(const Contact&) override { ++reports; }
  void Exit(const Contact&) override { ++reports; }
};

Affine At(Vec2 p) { return Affine::Pose(p, 0, {1, 1}); }

TEST(PhysicsAllocation, AWarmContactStepAllocatesNothing) {
  if (!test::CountingAvailable()) GTEST_SKIP() << "the sanitizers count allocations themselves";
  ContactWorld world;
  world.Layers().SetAllMeet(false);
  world.Layers().SetMeets(kPlayer, kEnemyBullet, true);
  world.Layers().SetMeets(kEnemy, kPlayerBullet, true);
  std::vector<ProxyId> ids;
  for (int i = 0; i < 600; ++i) {
    // Rows are 30 long, so the column alone picks the layer. Neighbours sit 0.3 apart with radius
    // 0.1 and move together, so contacts can come only from the capsule.
    int layer = i % 3 == 0 ? kEnemyBullet : (i % 3 == 1 ? kPlayerBullet : kEnemy);
    ids.push_back(world.Add(ShapeDesc::Circle(0.1f), layer, i, At({(i % 30) * 0.3f, (i / 30) * 0.3f})));
  }
  world.Add(ShapeDesc::Capsule({0.4f, 1}, CapsuleDirection::kVertical), kPlayer, 999, At({4, 3}));
  Counter sink;
  RayHit hits[16];
  // Offsets start from the grid, not the last pose, so the measured loop replays the warm-up's
  // poses.
  auto move = [&](float by) {
    for (size_t i = 0; i < ids.size(); ++i) world.SetPose(ids[i], At({(i % 30) * 0.3f + by, (i / 30) * 0.3f}));
  };
  for (int s = 0; s < 3; ++s) move(0.05f * s), world.Step(sink), world.Raycast({0, 0}, {1, 1}, 20, hits);
  // Cleared so that the later check covers reports from the measured steps alone.
  sink.reports = 0;
  long before = test::Allocations();
  for (int s = 0; s < 3; ++s) {
    move(0.05f * s);
    world.Step(sink);
    world.Raycast({0, 0}, {1, 1}, 20, hits);
  }
  // Taken before the EXPECT macros, so nothing they allocate is counted.
  long allocations = test::Allocations() - before;
  EXPECT_GT(sink.reports, 0);
  EXPECT_EQ(allocations, 0);
}

TEST(PhysicsAllocation, AWarmStepOfObjectsAllocatesNothing) {
  if (!test::CountingAvailable()) GTEST_SKIP() << "the sanitizers count allocations themselves";
  World& world = World::Get();
  Physics::SetGravity({0, 0});
  for (int i = 0; i < 50; ++i) {
    Object& o = world.Create("Bullet");
    o.transform().SetPosition({i * 0.1f, 0});
    o.Add<CircleCollider>().radius = 0.2f;
    // With gravity zero and one shared velocity, the bullets keep their 0.1 spacing and, at radius
    // 0.2, go on overlapping.
    o.Add<Body>().SetVelocity({0, 1});
  }
  world.Create("Wall").Add<BoxCollider>().size = {10, 0.5f};
  PhysicsHit hits[8];
  Collider* near[8];
  PhysicsSystem& physics = PhysicsSystem::Get();
  for (int s = 0; s < 3; ++s) physics.Step(0.02f);
  Physics::Raycast({0, -5}, {0, 1}, 10, hits);
  Physics::OverlapCircle({0, 0}, 1, near);
  long before = test::Allocations();
  for (int s = 0; s < 3; ++s) {
    physics.Step(0.02f);
    Physics::Raycast({0, -5}, {0, 1}, 10, hits);
    Physics::OverlapCircle({0, 0}, 1, near);
  }
  long allocations = test::Allocations() - before;
  EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace sw
