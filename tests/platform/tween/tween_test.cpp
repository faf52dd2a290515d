// Tweens: when they read their start, how long they run, how they compose, loop, end and die.
#include "platform/tween/tween.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/tween/color_target.hpp"
#include "support/error_guard.hpp"

namespace sw {
namespace {

void Frames(int n) {
  for (int i = 0; i < n; ++i) World::Get().Frame();
}

// A component whose colour tweens drive, standing in for a sprite.
class Swatch : public Component, public ColorTarget {
 public:
  Color color = Color::White();
  Color tweenColor() const override { return color; }
  void SetTweenColor(Color c) override { color = c; }
};

// An owner for callbacks, on an object of its own.
class Listener : public Component {
 public:
  int starts = 0, steps = 0, dones = 0;
};

TEST(Tween, ReadsItsStartAtItsFirstStepAfterTheDelay) {
  Object& o = World::Get().Create("Ship");
  auto& owner = o.Add<Listener>();
  Tween t = Tween::MoveX(o.transform(), 10, 1).Ease(Easing::Linear).Delay(0.5f);
  t.OnStart(owner, [&] { ++owner.starts; });
  o.transform().SetPosition({4, 1});  // after it was made
  Frames(20);
  o.transform().SetPosition({6, 1});  // still in the delay
  Frames(9);
  EXPECT_EQ(owner.starts, 0);
  EXPECT_FLOAT_EQ(o.transform().position().x, 6);
  Frames(1);  // the delay is over: it begins from where the ship is now
  EXPECT_EQ(owner.starts, 1);
  EXPECT_NEAR(o.transform().position().x, 6, 1e-4);
  Frames(30);
  EXPECT_NEAR(o.transform().position().x, 8, 1e-4);
  Frames(30);
  EXPECT_FLOAT_EQ(o.transform().position().x, 10);
  EXPECT_FLOAT_EQ(o.transform().position().y, 1);
  EXPECT_FALSE(t.Running());
  EXPECT_EQ(ErrorCount(), 0);
}

TEST(Tween, RunsItsFullTimeOverNoDistanceAndBySpeedTakesDistanceOverSpeed) {
  Object& o = World::Get().Create("Ship");
  auto& owner = o.Add<Listener>();
  o.transform().SetPosition({3, 4});
  Tween still = Tween::Move(o.transform(), {3, 4}, 1).OnDone(owner, [&] { ++owner.dones; });
  Object& other = World::Get().Create("Other");
  Tween fast = Tween::Move(other.transform(), {3, 4}, 2).BySpeed();  // 5 units at 2 a second
  EXPECT_EQ(fast.duration(), 0);                                     // not known before it begins
  Frames(1);
  EXPECT_FLOAT_EQ(fast.duration(), 2.5f);
  Frames(58);
  EXPECT_EQ(owner.dones, 0);
  EXPECT_TRUE(still.Running());
  Frames(1);
  EXPECT_EQ(owner.dones, 1);
  EXPECT_FALSE(still.Running());
  Frames(89);
  EXPECT_TRUE(fast.Running());
  Frames(1);
  EXPECT_FALSE(fast.Running());
  EXPECT_EQ(other.transform().position(), (Vec2{3, 4}));
}

TEST(Tween, MovesComposeByAxisAndEachWritesOnlyItsOwn) {
  Object& o = World::Get().Create("Ship");
  Tween::MoveX(o.transform(), 4, 1).Ease(Easing::Linear);
  Tween::MoveY(o.transform(), 2, 0.5f).Ease(Easing::Linear);
  Frames(30);
  EXPECT_NEAR(o.transform().position().x, 2, 1e-4);
  EXPECT_NEAR(o.transform().position().y, 2, 1e-4);
  o.transform().SetPosition({2, -7});  // the Y move has ended: nothing holds y any more
  Frames(30);
  EXPECT_EQ(o.transform().position(), (Vec2{4, -7}));

  // Local moves go in the parent's coordinates.
  Object& parent = World::Get().Create("Carrier");
  parent.transform().SetPosition({10, 0});
  Object& child = World::Get().Create("Gun", &parent.transform());
  Tween::Move(child.transform(), {1, 1}, 0.5f).Local();
  Frames(30);
  EXPECT_EQ(child.transform().localPosition(), (Vec2{1, 1}));
  EXPECT_EQ(child.transform().position(), (Vec2{11, 1}));
}

TEST(Tween, LoopsEndWhereTheirKindSays) {
  struct Case {
    int loops;
    LoopKind kind;
    float end;  // x, starting at 1 and moving to 3
    int frames;
  };
  const Case cases[] = {
      {2, LoopKind::Yoyo, 1, 120},        {3, LoopKind::Yoyo, 3, 180}, {2, LoopKind::Restart, 3, 120},
      {3, LoopKind::Incremental, 7, 180}, {1, LoopKind::Yoyo, 3, 60},
  };
  for (const Case& c : cases) {
    Object& o = World::Get().Create("Ship");
    auto& owner = o.Add<Listener>();
    o.transform().SetPosition({1, 0});
    Tween t = Tween::MoveX(o.transform(), 3, 1).Loop(c.loops, c.kind).OnDone(owner, [&] { ++owner.dones; });
    Frames(c.frames - 1);
    EXPECT_TRUE(t.Running()) << c.loops;
    Frames(1);
    EXPECT_FALSE(t.Running()) << c.loops;
    EXPECT_NEAR(o.transform().position().x, c.end, 1e-4) << c.loops << " loops of kind " << int(c.kind);
    EXPECT_EQ(owner.dones, 1);
  }

  // A yoyo comes back along the same values: half way through the second loop is where the first was.
  Object& o = World::Get().Create("Ship");
  Tween::MoveX(o.transform(), 3, 1).Loop(Tween::kEndless, LoopKind::Yoyo);
  Frames(15);
  float quarter = o.transform().position().x;
  Frames(90);
  EXPECT_NEAR(o.transform().position().x, quarter, 1e-4);
}

TEST(Tween, KillingFromInsideACallbackStopsEveryTweenOfTheObject) {
  Object& o = World::Get().Create("Boss");
  auto& owner = o.Add<Listener>();
  int steps = 0;
  Tween a = Tween::MoveX(o.transform(), 5, 1).OnDone(owner, [&] { ++owner.dones; });
  a.OnStep(owner, [&] {
    if (++steps == 10) Tween::Kill(o);
  });
  Tween b = Tween::Rotate(o.transform(), 90, 1).OnDone(owner, [&] { ++owner.dones; });
  Tween scale = Tween::Scale(o.transform(), 2, 1);
  Tween chain = Tween::Chain().Append(scale);
  Object& bystander = World::Get().Create("Bystander");
  Tween c = Tween::MoveX(bystander.transform(), 5, 1);
  Frames(10);
  float x = o.transform().position().x, angle = o.transform().rotation();
  EXPECT_FALSE(a.Running());
  EXPECT_FALSE(b.Running());
  EXPECT_FALSE(chain.Running());
  EXPECT_FALSE(scale.Running());
  EXPECT_TRUE(c.Running());
  Frames(60);
  EXPECT_EQ(owner.dones, 0);  // killed, not completed
  EXPECT_EQ(o.transform().position().x, x);
  EXPECT_EQ(o.transform().rotation(), angle);
  EXPECT_EQ(steps, 10);

  // Completing from a callback: every tween jumps to its end and reports once, its own included.
  Tween d = Tween::MoveX(o.transform(), -2, 1).OnDone(owner, [&] { ++owner.dones; });
  Tween e = Tween::MoveY(o.transform(), 3, 1);
  d.OnStart(owner, [&] { EXPECT_EQ(Tween::Kill(o, true), 2); });
  e.OnDone(owner, [&] {
    ++owner.dones;
    Tween::Kill(o, true);  // a second kill from a completion finds nothing live
  });
  Frames(1);
  EXPECT_EQ(o.transform().position(), (Vec2{-2, 3}));
  EXPECT_EQ(owner.dones, 2);
  EXPECT_FALSE(d.Running());
  EXPECT_EQ(ErrorCount(), 0);
}

// Wanders between two points, each move started by the last one's completion, until its tweens are killed.
class Wanderer : public Component {
 public:
  int legs = 0;
  void Go() {
    ++legs;
    Tween::MoveX(transform(), legs % 2 ? 1.f : -1.f, 0.25f).OnDone(*this, [this] { Go(); });
  }
};

TEST(Tween, ACompletionMayStartTheNextMoveAndAKillEndsTheSeries) {
  Object& o = World::Get().Create("Boss");
  auto& w = o.Add<Wanderer>();
  w.Go();
  Frames(15);
  EXPECT_EQ(w.legs, 2);
  EXPECT_EQ(o.transform().position().x, 1);  // the next leg begins at the next step, from here
  Frames(1);
  EXPECT_LT(o.transform().position().x, 1);
  Frames(43);  // each leg lasts 15 frames: the fourth is under way
  EXPECT_EQ(w.legs, 4);
  EXPECT_EQ(Tween::Kill(o.transform()), 1);
  Frames(60);
  EXPECT_EQ(w.legs, 4);
}

TEST(Tween, DiesSilentlyWithItsTargetButOutlivesADisable) {
  Object& ship = World::Get().Create("Ship");
  Object& listenerObject = World::Get().Create("Listener");
  auto& owner = listenerObject.Add<Listener>();
  Tween doomed = Tween::MoveX(ship.transform(), 5, 1).OnDone(owner, [&] { ++owner.dones; });
  Object& hidden = World::Get().Create("Hidden");
  Tween::MoveX(hidden.transform(), 5, 1).OnDone(owner, [&] { ++owner.dones; });
  hidden.SetActive(false);
  Frames(10);
  ship.Destroy();
  Frames(60);
  EXPECT_FALSE(doomed.Running());
  EXPECT_EQ(hidden.transform().position().x, 5);
  EXPECT_EQ(owner.dones, 1);  // only the disabled one's

  // A callback whose owner is gone is dropped; the tween runs on.
  Object& mover = World::Get().Create("Mover");
  int lateDones = 0;
  Tween t = Tween::MoveX(mover.transform(), 2, 0.5f).OnDone(owner, [&] { ++lateDones; });
  listenerObject.Destroy();
  Frames(30);
  EXPECT_FALSE(t.Running());
  EXPECT_EQ(mover.transform().position().x, 2);
  EXPECT_EQ(lateDones, 0);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST(Tween, RotatesTheShortestWayUnlessToldToTurnFully) {
  Object& o = World::Get().Create("Turret");
  o.transform().SetRotation(350);
  Tween::Rotate(o.transform(), 10, 1).Ease(Easing::Linear);
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    float a = o.transform().rotation();
    EXPECT_TRUE(a >= 350 - 1e-3f || a <= 10 + 1e-3f) << a;
  }
  EXPECT_NEAR(o.transform().rotation(), 10, 1e-3);

  Object& spinner = World::Get().Create("Spinner");
  Tween::Rotate(spinner.transform(), 720, 1).Ease(Easing::Linear).FullTurns();
  Frames(15);
  EXPECT_NEAR(spinner.transform().rotation(), 180, 1e-2);
  Frames(45);
  EXPECT_NEAR(NormalizeAngle(spinner.transform().rotation() + 1), 1, 1e-2);

  // By speed the distance is in degrees: 20 degrees at 40 a second.
  Object& slow = World::Get().Create("Slow");
  slow.transform().SetRotation(350);
  Tween s = Tween::Rotate(slow.transform(), 10, 40).Local().BySpeed();
  Frames(1);
  EXPECT_FLOAT_EQ(s.duration(), 0.5f);
}

TEST(Tween, ChainsLayTweensPausesAndCallsOnOneTimeline) {
  Object& o = World::Get().Create("Ship");
  auto& owner = o.Add<Listener>();
  std::vector<std::string> calls;
  Tween chain = Tween::Chain();
  chain.Append(Tween::MoveX(o.transform(), 2, 1).Ease(Easing::Linear))
      .Join(Tween::MoveY(o.transform(), 1, 0.5f).Ease(Easing::Linear))
      .AppendInterval(0.5f)
      .AppendCall(owner, [&] { calls.push_back("call@" + std::to_string(Time::frame())); })
      .Append(Tween::MoveX(o.transform(), 0, 0.5f).Ease(Easing::Linear))
      .Insert(0.25f, Tween::Scale(o.transform(), 3, 0.5f).Ease(Easing::Linear))
      .OnDone(owner, [&] { calls.push_back("done@" + std::to_string(Time::frame())); });
  uint64_t start = Time::frame();
  o.transform().SetPosition({1, 0});  // before the first step: the first moves start here
  Frames(30);
  EXPECT_NEAR(o.transform().position().x, 1.5f, 1e-4);
  EXPECT_NEAR(o.transform().position().y, 1, 1e-4);
  EXPECT_NEAR(o.transform().localScale().x, 2, 1e-4);  // half way through, from 1 to 3
  Frames(30);
  o.transform().SetPosition({5, 1});  // during the pause: the last move starts from here
  Frames(60);
  EXPECT_EQ(o.transform().position(), (Vec2{0, 1}));
  EXPECT_EQ(calls,
            (std::vector<std::string>{"call@" + std::to_string(start + 90), "done@" + std::to_string(start + 120)}));
  EXPECT_FALSE(chain.Running());

  // A yoyo chain plays its tweens back in reverse and ends where it began.
  Object& b = World::Get().Create("Bob");
  Tween::Chain()
      .Append(Tween::MoveX(b.transform(), 1, 0.5f))
      .Append(Tween::MoveY(b.transform(), 1, 0.5f))
      .Loop(2, LoopKind::Yoyo);
  Frames(60);
  EXPECT_NEAR(b.transform().position().x, 1, 1e-5);
  EXPECT_NEAR(b.transform().position().y, 1, 1e-5);
  Frames(30);
  EXPECT_NEAR(b.transform().position().x, 1, 1e-5);
  Frames(30);
  EXPECT_EQ(b.transform().position(), (Vec2{0, 0}));

  // Restart loops put the tweens back to their start values each time.
  Object& r = World::Get().Create("Restart");
  int passes = 0;
  Tween::Chain()
      .Append(Tween::MoveX(r.transform(), 2, 0.5f))
      .AppendCall(owner, [&] { ++passes; })
      .Loop(3, LoopKind::Restart);
  Frames(31);
  EXPECT_LT(r.transform().position().x, 1);
  Frames(60);
  EXPECT_EQ(r.transform().position().x, 2);
  EXPECT_EQ(passes, 3);

  EXPECT_THROW(Tween::MoveX(o.transform(), 1, 1).Append(Tween::Chain()), EngineError);
  EXPECT_THROW(Tween::Chain().Append(Tween::MoveX(o.transform(), 1, 1).BySpeed()), EngineError);
  Frames(61);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST(Tween, ScaledTimeStandsStillAtScaleZeroUnlessUnscaled) {
  Object& a = World::Get().Create("Scaled");
  Object& b = World::Get().Create("Unscaled");
  Tween::MoveX(a.transform(), 1, 0.5f);
  Tween::MoveX(b.transform(), 1, 0.5f).Unscaled();
  Time::SetScale(0);
  Frames(30);
  Time::SetScale(1);
  EXPECT_EQ(a.transform().position().x, 0);
  EXPECT_EQ(b.transform().position().x, 1);
}

TEST(Tween, ColourFadeShakeAndValueTweensWriteThroughTheirTargets) {
  Object& o = World::Get().Create("Sprite");
  auto& swatch = o.Add<Swatch>();
  swatch.color = {1, 0, 0, 1};
  Tween::Recolor(swatch, {0, 0, 1, 1}, 1).Ease(Easing::Linear);
  Tween::Fade(swatch, 0, 0.5f).Ease(Easing::Linear);
  Frames(30);
  // The colour tween writes every channel, the fade after it only alpha.
  EXPECT_NEAR(swatch.color.r, 0.5f, 1e-4);
  EXPECT_NEAR(swatch.color.b, 0.5f, 1e-4);
  EXPECT_NEAR(swatch.color.a, 0, 1e-4);
  auto& listener = o.Add<Listener>();
  EXPECT_THROW(Tween::Fade(listener, 0, 1), EngineError);

  std::vector<float> seen;
  Tween::Value(listener, 2.f, 4.f, 0.5f, [&](float v) { seen.push_back(v); }).Ease(Easing::Linear);
  Frames(30);
  ASSERT_EQ(seen.size(), 30u);
  EXPECT_NEAR(seen[14], 3, 1e-4);
  EXPECT_EQ(seen.back(), 4);

  // A shake moves about the pose, fading out, and ends back on it even while another tween moves the object.
  Object& camera = World::Get().Create("Camera");
  camera.transform().SetPosition({1, 1});
  Tween::ShakePosition(camera.transform(), 0.5f, 0.4f);
  Object& rig = World::Get().Create("Rig");
  Tween::ShakePosition(rig.transform(), 0.5f, 0.4f);
  Tween::MoveY(rig.transform(), 2, 0.5f);
  float furthest = 0;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    furthest = std::max(furthest, Vec2::Distance(camera.transform().position(), {1, 1}));
  }
  EXPECT_GT(furthest, 0.1f);
  EXPECT_LE(furthest, 0.4f + 1e-4f);
  EXPECT_NEAR(Vec2::Distance(camera.transform().position(), {1, 1}), 0, 1e-5);
  EXPECT_NEAR(rig.transform().position().x, 0, 1e-5);
  EXPECT_NEAR(rig.transform().position().y, 2, 1e-5);
}

TEST(Tween, ACallbackThatThrowsIsReportedAndEndsOnlyItsTween) {
  test::ExpectEngineErrors(1);
  Object& o = World::Get().Create("Ship");
  auto& owner = o.Add<Listener>();
  Tween bad = Tween::MoveX(o.transform(), 1, 1).OnStep(owner, [] { throw EngineError("bad step"); });
  Tween good = Tween::MoveY(o.transform(), 1, 1);
  Frames(2);
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_FALSE(bad.Running());
  EXPECT_TRUE(good.Running());
}

}  // namespace
}  // namespace sw
