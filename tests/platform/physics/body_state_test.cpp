// Body motion at a fixed step: gravity, force, impulse, drag, turning in degrees, and sleep.
#include "platform/physics/body_state.hpp"

#include <gtest/gtest.h>

namespace sw {
namespace {

constexpr float kStep = 0.02f;

TEST(BodyState, ForcesImpulsesAndGravityMoveIt) {
  BodyState body;
  body.mass = 2;
  body.AddImpulse({4, 0});  // 2 units a second at once
  EXPECT_EQ(body.velocity, Vec2(2, 0));
  body.AddForce({0, 100});  // 50 units a second squared, for one step only
  body.Integrate(kStep, {0, -10});
  EXPECT_NEAR(body.velocity.y, (50 - 10) * kStep, 1e-5f);
  EXPECT_NEAR(body.position.x, 2 * kStep, 1e-6f);
  EXPECT_EQ(body.previousPosition, Vec2(0, 0));
  body.Integrate(kStep, {0, -10});
  EXPECT_NEAR(body.velocity.y, (50 - 20) * kStep, 1e-5f);
  body.gravityScale = 0;
  body.Integrate(kStep, {0, -10});
  EXPECT_NEAR(body.velocity.y, (50 - 20) * kStep, 1e-5f);
}

TEST(BodyState, DragSlowsAndTurningIsInDegrees) {
  BodyState body;
  body.angularVelocity = 90;
  for (int i = 0; i < 50; ++i) body.Integrate(kStep, {});  // one second
  EXPECT_NEAR(body.rotation, 90, 1e-3f);
  for (int i = 0; i < 150; ++i) body.Integrate(kStep, {});  // three more: round past 360
  EXPECT_NEAR(DeltaAngle(body.rotation, 0), 0, 1e-2f);

  BodyState dragged, free;
  dragged.velocity = free.velocity = {0, 10};
  dragged.linearDrag = 2;
  dragged.angularDrag = 2;
  dragged.angularVelocity = 100;
  for (int i = 0; i < 50; ++i) dragged.Integrate(kStep, {}), free.Integrate(kStep, {});
  EXPECT_EQ(free.velocity.y, 10);
  EXPECT_LT(dragged.velocity.y, 10 * 0.2f);  // close to e^-2 of it after a second
  EXPECT_GT(dragged.velocity.y, 10 * 0.1f);
  EXPECT_LT(dragged.angularVelocity, 20);
  EXPECT_LT(dragged.position.y, free.position.y);
}

TEST(BodyState, SleepZeroesMotionAndHoldsUntilWoken) {
  BodyState body;
  body.velocity = {3, 4};
  body.angularVelocity = 45;
  body.AddForce({10, 0});
  body.Sleep();
  EXPECT_EQ(body.velocity, Vec2(0, 0));
  EXPECT_EQ(body.angularVelocity, 0);
  body.Integrate(kStep);
  EXPECT_EQ(body.position, Vec2(0, 0));  // neither the force nor gravity acted
  body.AddImpulse({1, 0});               // wakes it
  EXPECT_TRUE(body.awake);
  body.Integrate(kStep, {});
  EXPECT_NEAR(body.position.x, kStep, 1e-6f);
}

}  // namespace
}  // namespace sw
