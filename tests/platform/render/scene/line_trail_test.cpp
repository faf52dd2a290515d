// Lines report the world rectangle they cover; trails grow behind a moving object, age out, and start afresh.
#include "platform/render/scene/line_renderer.hpp"
#include "platform/render/scene/trail_renderer.hpp"
#include "scene_fixture.hpp"

namespace sw {
namespace {

using Lines = test::SceneTest;

TEST_F(Lines, BoundsCoverWorldPointsAndWidth) {
  Object& o = world.Create("laser");
  o.transform().SetPosition({10, 0});
  o.transform().SetLocalScale({2, 2});
  auto& line = o.Add<LineRenderer>();
  EXPECT_EQ(line.bounds(), (Rect{10, 0, 0, 0}));  // no points: the object's position

  const Vec2 pts[] = {{0, 0}, {1, 3}};
  line.SetPoints(pts);
  line.width = 0.2f;
  EXPECT_EQ(line.bounds(), (Rect{-0.1f, -0.1f, 1.2f, 3.2f}));  // world space ignores the object
  line.useWorldSpace = false;
  Rect local = line.bounds();  // (10, 0) to (12, 6)
  EXPECT_FLOAT_EQ(local.x, 9.9f);
  EXPECT_FLOAT_EQ(local.y, -0.1f);
  EXPECT_FLOAT_EQ(local.w, 2.2f);
  EXPECT_FLOAT_EQ(local.h, 6.2f);
}

TEST_F(Lines, TrailGrowsAgesOutAndClearsWhenReused) {
  Object& o = world.Create("shot");
  auto& trail = o.Add<TrailRenderer>();
  trail.time = 0.1f;  // six frames
  trail.minVertexDistance = 0.5f;
  EXPECT_EQ(trail.pointCount(), 1u);  // where it was enabled
  for (int i = 1; i <= 3; ++i) {
    o.transform().SetPosition({0, 0.3f * i});
    world.Frame();
  }
  EXPECT_EQ(trail.pointCount(), 2u);  // 0.3 was too close to 0; 0.6 and 0.9 make one more point

  for (int i = 0; i < 10; ++i) world.Frame();  // standing still: every point ages out but the fresh one
  EXPECT_EQ(trail.pointCount(), 1u);

  trail.Clear();
  EXPECT_EQ(trail.pointCount(), 0u);
  world.Frame();
  EXPECT_EQ(trail.pointCount(), 1u);

  // Back to the pool and out again somewhere else: no segment joins the old place to the new one.
  o.transform().SetPosition({0, 5});
  world.Frame();
  o.SetActive(false);
  EXPECT_EQ(trail.pointCount(), 0u);
  o.transform().SetPosition({4, -4});
  o.SetActive(true);
  EXPECT_EQ(trail.pointCount(), 1u);
  world.Frame();
  EXPECT_EQ(trail.pointCount(), 1u);
}

}  // namespace
}  // namespace sw
