// Routines that wait for tweens: when they get control back, and what ends the wait.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/tween/tween.hpp"
#include "support/error_guard.hpp"

namespace sw {
namespace {

void Frames(int n) {
  for (int i = 0; i < n; ++i) World::Get().Frame();
}

// Awaits one tween on a target and notes the frame it got control back on.
class Mover : public Component {
 public:
  using Make = Tween (*)(Transform&);
  Routine Await(Make make, Transform* target) {
    tween = make(*target);
    co_await tween;
    resumedAt = Time::frame();
  }
  // The tween is made inside the co_await expression itself.
  Routine AwaitInline(Transform* target) {
    co_await Tween::MoveY(*target, 3, 0.25f).Ease(Easing::Linear);
    resumedAt = Time::frame();
    position = target->position();
  }
  Routine AwaitTwice(Transform* target) {
    co_await Tween::MoveX(*target, 1, 0.25f);
    co_await Tween::MoveX(*target, 2, 0.25f);
    resumedAt = Time::frame();
  }
  Tween tween;
  uint64_t resumedAt = 0;
  Vec2 position{};
};

struct AwaitTween : ::testing::Test {
  World& world = World::Get();
  Object& host = world.Create("Host");
  Object& target = world.Create("Target");
  Mover& mover = host.Add<Mover>();
  void SetUp() override { world.Frame(); }
  void TearDown() override {
    EXPECT_EQ(ErrorCount(), 0);
    world.Shutdown();
  }
};

// Motions of 30 frames each, by time or by speed, and a chain of two.
const std::array<Vec2, 2> kWaypoints{Vec2{1, 0}, Vec2{1, 1}};
Tween Move(Transform& t) { return Tween::Move(t, {2, 1}, 0.5f); }
Tween MoveBySpeed(Transform& t) { return Tween::MoveX(t, 3, 6).BySpeed(); }
Tween Turn(Transform& t) { return Tween::Rotate(t, 90, 0.5f); }
Tween TurnBySpeed(Transform& t) { return Tween::Rotate(t, 45, 90).BySpeed(); }
Tween Grow(Transform& t) { return Tween::Scale(t, 2, 0.5f); }
Tween Follow(Transform& t) { return Tween::Path(t, kWaypoints, 0.5f, PathKind::Linear); }
Tween FollowBySpeed(Transform& t) { return Tween::Path(t, kWaypoints, 4, PathKind::Linear).BySpeed(); }
Tween Corner(Transform& t) {
  return Tween::Chain().Append(Tween::MoveX(t, 1, 0.25f)).Append(Tween::MoveY(t, 1, 0.25f));
}

// The routine goes on at the routine pass of the frame after the one whose step ended the tween.
TEST_F(AwaitTween, EveryKindOfMotionHandsBackTheFrameAfterItEnds) {
  const struct Case {
    const char* name;
    Mover::Make make;
    Vec2 position;
    float rotation;
    Vec2 scale;
  } cases[] = {
      {"move", Move, {2, 1}, 0, {1, 1}},
      {"move by speed", MoveBySpeed, {3, 0}, 0, {1, 1}},
      {"rotate", Turn, {0, 0}, 90, {1, 1}},
      {"rotate by speed", TurnBySpeed, {0, 0}, 45, {1, 1}},
      {"scale", Grow, {0, 0}, 0, {2, 2}},
      {"path", Follow, {1, 1}, 0, {1, 1}},
      {"path by speed", FollowBySpeed, {1, 1}, 0, {1, 1}},
      {"chain", Corner, {1, 1}, 0, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    target.transform().SetPose({0, 0}, 0);
    target.transform().SetLocalScale({1, 1});
    mover.resumedAt = 0;
    const uint64_t begun = Time::frame();
    auto h = mover.StartRoutine(mover.Await(c.make, &target.transform()));
    Frames(30);
    EXPECT_FALSE(mover.tween.Running());
    EXPECT_EQ(mover.resumedAt, 0u);
    Frames(1);
    EXPECT_EQ(mover.resumedAt, begun + 31);
    EXPECT_FALSE(h.Running());
    EXPECT_NEAR(target.transform().position().x, c.position.x, 1e-4);
    EXPECT_NEAR(target.transform().position().y, c.position.y, 1e-4);
    EXPECT_NEAR(target.transform().rotation(), c.rotation, 1e-3);
    EXPECT_EQ(target.transform().localScale(), c.scale);
  }
}

TEST_F(AwaitTween, ATweenMadeInTheAwaitAndAwaitsInARowRunBackToBack) {
  const uint64_t begun = Time::frame();
  mover.StartRoutine(mover.AwaitInline(&target.transform()));
  Frames(16);
  EXPECT_EQ(mover.resumedAt, begun + 16);
  EXPECT_EQ(mover.position, (Vec2{0, 3}));

  // The second move is made at the routine pass after the first ends, and steps in that same frame.
  mover.resumedAt = 0;
  const uint64_t again = Time::frame();
  mover.StartRoutine(mover.AwaitTwice(&target.transform()));
  Frames(31);
  EXPECT_EQ(mover.resumedAt, again + 31);
  EXPECT_EQ(target.transform().position().x, 2);
}

TEST_F(AwaitTween, KillsAndALostTargetEndTheWaitAndAnEndedTweenDoesNotWait) {
  auto slow = [](Transform& t) { return Tween::MoveX(t, 5, 10); };
  const struct {
    const char* name;
    void (*end)(Mover&, Object&);
    float x;  // where the target stands once the wait is over
  } ends[] = {
      {"killed by handle", [](Mover& m, Object&) { m.tween.Kill(); }, -1},
      {"completed by a kill", [](Mover& m, Object&) { m.tween.Kill(true); }, 5},
      {"the target's tweens killed", [](Mover&, Object& o) { Tween::Kill(o); }, -1},
  };
  for (const auto& e : ends) {
    SCOPED_TRACE(e.name);
    target.transform().SetPosition({0, 0});
    mover.resumedAt = 0;
    mover.StartRoutine(mover.Await(slow, &target.transform()));
    Frames(10);
    e.end(mover, target);
    const uint64_t ended = Time::frame();
    Frames(1);
    EXPECT_EQ(mover.resumedAt, ended + 1);
    if (e.x >= 0) {
      EXPECT_EQ(target.transform().position().x, e.x);
    }
  }

  // The target destroyed (at the end of the next frame): the wait ends at the routine pass after that, which
  // comes before the tween step that would drop the tween.
  Object& doomed = world.Create("Doomed");
  mover.resumedAt = 0;
  mover.StartRoutine(mover.Await(slow, &doomed.transform()));
  Frames(5);
  doomed.Destroy();
  const uint64_t destroyed = Time::frame() + 1;
  Frames(2);
  EXPECT_EQ(mover.resumedAt, destroyed + 1);

  // An empty handle, or a tween already over, hands back at once.
  mover.resumedAt = 0;
  mover.StartRoutine(mover.Await([](Transform&) { return Tween(); }, &target.transform()));
  EXPECT_EQ(mover.resumedAt, Time::frame());
}

TEST_F(AwaitTween, StoppingOrDestroyingTheWaiterLeavesTheTweenToRunOnAlone) {
  auto move = [](Transform& t) { return Tween::MoveX(t, 4, 0.5f); };
  auto h = mover.StartRoutine(mover.Await(move, &target.transform()));
  Frames(5);
  mover.StopRoutine(h);
  Frames(40);
  EXPECT_EQ(mover.resumedAt, 0u);
  EXPECT_EQ(target.transform().position().x, 4);

  // The waiter's object goes while its routine waits; the tween it waited on finishes with nothing to call.
  Object& other = world.Create("Other");
  Mover& waiter = other.Add<Mover>();
  target.transform().SetPosition({0, 0});
  waiter.StartRoutine(waiter.Await(move, &target.transform()));
  Tween awaited = waiter.tween;
  Frames(5);
  other.Destroy();
  Frames(40);
  EXPECT_FALSE(awaited.Running());
  EXPECT_EQ(target.transform().position().x, 4);

  // A waiter that waits on a tween of its own object goes with it, tween and all.
  auto own = mover.StartRoutine(mover.Await(move, &host.transform()));
  Tween ownTween = mover.tween;
  Frames(5);
  host.Destroy();
  Frames(1);
  EXPECT_FALSE(own.Running());
  EXPECT_FALSE(ownTween.Running());
}

}  // namespace
}  // namespace sw
