// Display frames between logic frames draw objects between their last two positions; a fresh activation jumps.
#include "platform/render/scene/draw_pose.hpp"

#include <gtest/gtest.h>

#include "platform/core/world.hpp"

namespace sw {
namespace {

TEST(DrawPose, DisplayFramesBetweenLogicFramesDrawInBetweenAndActivationJumps) {
  World& world = World::Get();
  Object& o = world.Create("Mover");
  Transform& t = o.transform();
  t.SetPosition({0, 0});
  world.Frame();
  SetFrameAlpha(0.5f);
  EXPECT_EQ(DrawPose(t, 1).Translation(), (Vec2{0, 0}));
  t.SetPosition({1, 0});
  world.Frame();
  EXPECT_FLOAT_EQ(DrawPose(t, 1).tx, 0.5f);  // half way from the last frame's place
  SetFrameAlpha(0.75f);
  EXPECT_FLOAT_EQ(DrawPose(t, 1).tx, 0.75f);  // a faster display: another frame between the same two

  // Taken from a pool somewhere else: drawn where it now is, not swept across the screen.
  o.SetActive(false);
  t.SetPosition({-3, 2});
  o.SetActive(true);
  world.Frame();
  EXPECT_EQ(DrawPose(t, 1).Translation(), (Vec2{-3, 2}));

  // Several logic frames between two display frames (a slow display): drawn where it is.
  t.SetPosition({2, 2});
  world.Frame();
  world.Frame();
  EXPECT_EQ(DrawPose(t, 1).Translation(), (Vec2{2, 2}));
}

}  // namespace
}  // namespace sw
