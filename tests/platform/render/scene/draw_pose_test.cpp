// Objects carried by a physics body are drawn between the body's last two steps.
#include "platform/render/scene/draw_pose.hpp"

#include <gtest/gtest.h>

#include "platform/core/errors.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/physics.hpp"

namespace sw {
namespace {

TEST(DrawPose, ChildrenOfABodyAreDrawnBetweenItsSteps) {
  Time::SetPhysicsStep(Time::kFrameSeconds);
  Physics::SetGravity({0, 0});
  World& world = World::Get();
  Object& ship = world.Create("ship");
  ship.Add<Body>().SetVelocity({0, 6});
  Object& wing = world.Create("wing", &ship.transform());
  wing.transform().SetLocalPosition({1, 0});
  Object& still = world.Create("still");
  for (int i = 0; i < 10; ++i) world.Frame();
  float step = Time::physicsStep();

  Affine halfway = DrawPose(wing.transform(), 0.5f);
  EXPECT_NEAR(halfway.tx, 1, 1e-5f);
  EXPECT_NEAR(halfway.ty, 6 * 9.5f * step, 1e-4f);
  EXPECT_NEAR(DrawPose(wing.transform(), 1).ty, wing.transform().position().y, 1e-5f);
  EXPECT_EQ(DrawPose(still.transform(), 0.5f).Translation(), still.transform().position());

  ship.Get<Body>()->SetEnabled(false);  // no body moving it: drawn where it is
  EXPECT_NEAR(DrawPose(wing.transform(), 0.5f).ty, wing.transform().position().y, 1e-5f);
  EXPECT_EQ(ErrorCount(), 0);
}

}  // namespace
}  // namespace sw
