// Path tweens and path components: the curve goes through its points, the mover faces along it, and speed sets
// the duration from the path's length.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/content/documents.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/world.hpp"
#include "platform/tween/path_component.hpp"
#include "platform/tween/path_curve.hpp"
#include "platform/tween/tween.hpp"

namespace sw {
namespace {

// The tests count time in these calls. World frames advance tweens by a sixtieth of a second here,
// so a tween of 0.5 seconds ends on its 30th frame and one of 3 seconds on its 180th.
void Frames(int n) {
  for (int i = 0; i < n; ++i) World::Get().Frame();
}

// Measures to the recorded positions, not to the lines between them, so a mover that passes
// exactly through a point can still score up to about half a frame's travel. An empty trace gives
// 1e9, which fails the closeness check.
float NearestDistance(const std::vector<Vec2>& trace, Vec2 p) {
  float best = 1e9f;
  for (Vec2 q : trace) best = std::min(best, Vec2::Distance(p, q));
  return best;
}

TEST(PathCurve, CatmullRomSamplesHitEveryWaypointAndBezierTakesThrees) {
  const std::array<Vec2, 3> points{Vec2{2, 0}, Vec2{2, 2}, Vec2{0, 2}};
  PathCurve curve;
  // Three waypoints after the start make three segments of 10 samples each, plus the start itself:
  // 31 points. Waypoint i therefore sits at index 10 * (i + 1), the last at 30.
  curve.Build(PathKind::CatmullRom, {0, 0}, points, false, 10);
  ASSERT_EQ(curve.points().size(), 31u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(curve.points()[10 * (i + 1)].x, points[i].x, 1e-5);
    EXPECT_NEAR(curve.points()[10 * (i + 1)].y, points[i].y, 1e-5);
  }
  EXPECT_GT(curve.length(), 6.f);  // a curve is longer than its chords

  // Closing adds a leg from (0, 2) back to the start, making a square of side 2 with a length of
  // 8. Distance 7 lies one unit into that leg, at (0, 1) heading down. Reusing the curve also
  // shows that Build replaces the earlier points.
  curve.Build(PathKind::Linear, {0, 0}, points, true, 10);
  EXPECT_FLOAT_EQ(curve.length(), 8);
  EXPECT_EQ(curve.PointAt(7), (Vec2{0, 1}));
  EXPECT_EQ(curve.DirectionAt(7), (Vec2{0, -1}));

  // Each three points are two control points and an end point. At the middle of this cubic, x is
  // 3/8 + 1/8 = 0.5 and y is 3/8 + 3/8 = 0.75.
  const std::array<Vec2, 3> bezier{Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}};
  curve.Build(PathKind::Bezier, {0, 0}, bezier, false, 8);
  EXPECT_EQ(curve.points().back(), (Vec2{1, 0}));
  Vec2 top = curve.PointAt(curve.length() / 2);  // half way along the symmetric arch
  EXPECT_NEAR(top.x, 0.5f, 1e-4);
  EXPECT_NEAR(top.y, 0.75f, 1e-2);
  // Two points leave the segment without its end, so Build throws.
  EXPECT_THROW(curve.Build(PathKind::Bezier, {0, 0}, std::span(bezier).first(2), false, 8), EngineError);
}

TEST(PathTween, GoesFromWhereItIsThroughTheWaypointsFacingAlongThePath) {
  Object& o = World::Get().Create("Drone");
  const std::array<Vec2, 3> points{Vec2{2, 0}, Vec2{2, 2}, Vec2{0, 2}};
  Tween t = Tween::Path(o.transform(), points, 3, PathKind::CatmullRom).Ease(Easing::Linear).FacePath();
  o.transform().SetPosition({0, 0});
  std::vector<Vec2> trace;
  float worstFacing = 0;
  for (int i = 0; i < 180; ++i) {
    Vec2 before = o.transform().position();
    Frames(1);
    Vec2 now = o.transform().position();
    trace.push_back(now);
    // Compares the facing with the direction really travelled in this frame, a chord of the curve,
    // so the two need only agree within the limit checked below.
    if (i > 0)
      worstFacing = std::max(worstFacing, std::fabs(DeltaAngle(o.transform().rotation(), (now - before).Angle())));
  }
  EXPECT_FALSE(t.Running());
  for (Vec2 p : points) EXPECT_LT(NearestDistance(trace, p), 0.03f) << p.x << "," << p.y;
  EXPECT_EQ(trace.back(), (Vec2{0, 2}));
  EXPECT_LT(worstFacing, 15.f);
  EXPECT_NEAR(o.transform().rotation(), 90, 3);  // heading left (0 degrees is up, counter-clockwise)

  // The forward axis given is the one that faces along the path: here the mover's right side.
  Object& side = World::Get().Create("Side");
  const std::array<Vec2, 1> up{Vec2{0, 5}};
  // The path runs straight up, so the mover's right side must come to point at (0, 1). One
  // direction holds throughout, so a look after 10 of the 30 frames is enough.
  Tween::Path(side.transform(), up, 0.5f, PathKind::Linear).FacePath(0, {1, 0});
  Frames(10);
  EXPECT_NEAR(side.transform().right().x, 0, 1e-4);
  EXPECT_NEAR(side.transform().right().y, 1, 1e-4);
}

TEST(PathTween, BySpeedLastsTheLengthOverTheSpeedAndLocalPathsFollowTheParent) {
  Object& o = World::Get().Create("Shell");
  o.transform().SetPosition({1, 1});
  const std::array<Vec2, 2> points{Vec2{4, 1}, Vec2{4, 5}};
  // The legs from (1, 1) are 3 and 4 units long: 7 units at 2 a second last 3.5 seconds, or 210
  // frames. The duration is read after one frame because the start, and so the length, is taken at
  // the first step.
  Tween t = Tween::Path(o.transform(), points, 2, PathKind::Linear).BySpeed();
  Frames(1);
  EXPECT_FLOAT_EQ(t.duration(), 3.5f);
  Frames(208);
  EXPECT_TRUE(t.Running());
  Frames(1);
  EXPECT_FALSE(t.Running());
  EXPECT_EQ(o.transform().position(), (Vec2{4, 5}));

  Object& carrier = World::Get().Create("Carrier");
  Object& gun = World::Get().Create("Gun", &carrier.transform());
  const std::array<Vec2, 1> out{Vec2{0, 1}};
  // The waypoint is in the carrier's coordinates. The first loop ends at local (0, 1), which is
  // (3, 1) once the carrier has moved, and the yoyo brings the gun back to local (0, 0), which is
  // (3, 0).
  Tween::Path(gun.transform(), out, 0.5f, PathKind::Linear).Local().Loop(2, LoopKind::Yoyo);
  Frames(30);
  carrier.transform().SetPosition({3, 0});  // the gun rides along
  EXPECT_NEAR(Vec2::Distance(gun.transform().position(), {3, 1}), 0, 1e-5);
  Frames(30);
  EXPECT_EQ(gun.transform().position(), (Vec2{3, 0}));
}

// At speed 0 a move or a path by speed never arrives: it holds its start, without an error, until it is killed.
TEST(PathTween, BySpeedAtZeroHoldsItsStartUntilKilled) {
  Object& o = World::Get().Create("Carrier");
  o.transform().SetPosition({1, 1});
  const std::array<Vec2, 2> points{Vec2{4, 1}, Vec2{4, 5}};
  Tween path = Tween::Path(o.transform(), points, 0, PathKind::Linear).BySpeed();
  Object& still = World::Get().Create("Still");
  Tween move = Tween::Move(still.transform(), {0, -25}, 0).BySpeed();
  // The positions are compared exactly afterwards, so no step may write a value spoiled by
  // dividing the distance by zero.
  Frames(120);
  EXPECT_TRUE(path.Running());
  EXPECT_TRUE(move.Running());
  EXPECT_EQ(o.transform().position(), (Vec2{1, 1}));
  EXPECT_EQ(still.transform().position(), (Vec2{0, 0}));
  path.Kill();
  move.Kill();
  EXPECT_FALSE(path.Running());
  EXPECT_EQ(ErrorCount(), 0);
}

TEST(PathComponent, PlacesWaypointsInItsOwnFrameAndBuildsTheTween) {
  ASSERT_NE(ComponentRegistry::Find("PathComponent"), nullptr);
  Object& holder = World::Get().Create("Path");
  holder.transform().SetPosition({1, 0});
  holder.transform().SetLocalScale({-1, 1});  // mirrored: the points flip about the holder
  auto& path = holder.Add<PathComponent>();
  // The holder's scale and position turn x = 1 into 1 - 1 = 0, while y stays as it is and z is
  // dropped.
  path.waypoints = {{1, 0, 0}, {1, 2, 0}};
  path.kind = PathKind::Linear;
  path.delay = 0.5f;
  path.lookAt = true;
  EXPECT_EQ(path.SampledPoints(), (std::vector<Vec2>{{0, 0}, {0, 2}}));

  Object& mover = World::Get().Create("Mover");
  mover.transform().SetPose({0, -2}, 45);
  Tween t = path.Follow(mover.transform(), 2, true);  // 4 units at 2 a second, after the delay
  // The delay takes 30 frames, so by frame 31 the mover has left its 45 degrees to face the path.
  // The 4 units count the 2 from the mover to the first waypoint; they take 120 frames, so the
  // tween ends on frame 150.
  Frames(31);
  EXPECT_NEAR(mover.transform().rotation(), 0, 1e-3);  // faces up the path
  Frames(118);
  EXPECT_TRUE(t.Running());
  Frames(1);
  EXPECT_FALSE(t.Running());
  EXPECT_EQ(mover.transform().position(), (Vec2{0, 2}));
  EXPECT_EQ(ErrorCount(), 0);
}

TEST(PathComponent, ReadsItsSettingsFromContent) {
  Object& holder = World::Get().Create("Path");
  auto& path = holder.Add<PathComponent>();
  // Content gives the kinds as numbers, so reordering the PathKind or LoopKind values would change
  // what existing content means. Waypoints keep their z when read.
  ReadXml(R"(<PathComponent kind="1" loops="-1" loopKind="1" lookAt="true" forward="0 0 1" up="-1 0 0">
      <waypoints><point>1 0 0</point><point>1 2 0.5</point></waypoints>
      <ease><key time="0" value="0" in="0" out="2"/><key time="1" value="1" in="0" out="0"/></ease>
    </PathComponent>)",
          path, "path.xml");
  ASSERT_EQ(path.waypoints.size(), 2u);
  EXPECT_EQ(path.waypoints[1], (Vec3{1, 2, 0.5f}));
  EXPECT_EQ(path.kind, PathKind::CatmullRom);
  EXPECT_EQ(path.loops, Tween::kEndless);
  EXPECT_EQ(path.loopKind, LoopKind::Yoyo);
  EXPECT_EQ(path.up, (Vec3{-1, 0, 0}));
  EXPECT_EQ(path.ease.keys().size(), 2u);
}

}  // namespace
}  // namespace sw
