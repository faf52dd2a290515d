// A warm particle step allocates nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "../render/scene/scene_fixture.hpp"
#include "platform/core/random.hpp"
#include "platform/core/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "support/allocation_counter.hpp"

namespace sw {
namespace {

TEST(ParticleAllocation, AWarmFrameOfABusySystemAllocatesNothing) {
  if (!test::CountingAvailable()) GTEST_SKIP() << "allocations are not counted under the sanitizers";
  test::LoadSceneData();
  // A fixed seed makes the random lifetimes and velocities the same in each run.
  Random::Seed(11);
  World& world = World::Get();
  Object& ship = world.Create("ship");
  ship.transform().SetPosition({0, 2});
  Object& emitter = world.Create("emitter");
  // Kept inactive while it is set up, so the system wakes with these settings.
  emitter.SetActive(false);
  auto& ps = emitter.Add<ParticleSystem>();
  // Chosen below what the emission would sustain: 250 a second plus 20 every 0.3 s is about 317 a
  // second, at a mean life of 1 s. The system therefore also works at its cap.
  ps.main.maxParticles = 300;
  ps.main.startLifetime = MinMaxCurve::Between(0.5f, 1.5f);
  ps.main.startSpeed = MinMaxCurve::Of(AnimationCurve::Linear(0, 2, 1, 4));
  ps.main.startColor.mode = GradientMode::TwoColors;
  ps.main.gravityModifier = 0.2f;
  ps.main.simulationSpace = SimulationSpace::World;
  ps.main.stopAction = StopAction::Callback;
  ps.emission.rateOverTime = 250;
  ps.emission.bursts = {{.time = 0, .count = 20, .cycles = 0, .interval = 0.3f}};
  ps.shape.type = ParticleShapeType::Cone;
  ps.overLifetime.size = MinMaxCurve::Of(AnimationCurve::EaseInOut());
  ps.overLifetime.velocityX = MinMaxCurve::Between(-1, 1);
  ps.overLifetime.rotation = 90;
  ps.trigger.targets = {{Ref<Object>(ship), 0.5f}};
  ps.collision.targets = {{Ref<Object>(ship), 0.3f}};
  emitter.SetActive(true);

  for (int i = 0; i < 180; ++i) world.Frame();  // warm: the store is full and emptying
  // Read after the 180 warming frames, 3 s or twice the longest lifetime, so growth of the buffers
  // is not counted.
  long before = test::Allocations();
  for (int i = 0; i < 120; ++i) {
    emitter.transform().SetPosition({std::sin(i * 0.1f), 0});
    world.Frame();
  }
  EXPECT_EQ(test::Allocations() - before, 0);
  // Without this, a system that emitted nothing would pass as well.
  EXPECT_GT(ps.particleCount(), 100);
  EXPECT_EQ(ErrorCount(), 0);
}

}  // namespace
}  // namespace sw
