// Tweens allocate nothing once their pool is warm: neither stepping nor starting them again.
#include <gtest/gtest.h>

#include <array>

#include "platform/core/component.hpp"
#include "platform/core/world.hpp"
#include "platform/tween/tween.hpp"
#include "support/allocation_counter.hpp"

namespace sw {
namespace {

class Counter : public Component {
 public:
  int done = 0;
  float value = 0;
};

// One of every kind of tween, with callbacks, a chain and a kill from a callback, run to the end.
void Scenario(Object& a, Object& b, Object& c, Counter& owner) {
  const std::array<Vec2, 3> points{Vec2{2, 0}, Vec2{2, 2}, Vec2{0, 2}};
  a.transform().SetPose({0, 0}, 0);
  b.transform().SetPose({0, 0}, 0);
  c.transform().SetPose({0, 0}, 0);
  Tween::Move(a.transform(), {2, 1}, 0.5f).OnDone(owner, [&owner] { ++owner.done; });
  Tween::Rotate(a.transform(), 90, 0.25f).Loop(3, LoopKind::Yoyo);
  Tween::Path(b.transform(), points, 1).FacePath(0.1f).Ease(Easing::InOutSine);
  Tween::ShakeRotation(c.transform(), 0.5f, 10);
  Tween::Chain()
      .Append(Tween::MoveX(c.transform(), 1, 0.25f))
      .Join(Tween::Scale(c.transform(), 2, 0.25f))
      .AppendInterval(0.25f)
      .AppendCall(owner, [&c] { Tween::Kill(c); });
  Tween::Value(owner, 0.f, 1.f, 0.5f, [&owner](float v) { owner.value = v; });
  for (int i = 0; i < 70; ++i) World::Get().Frame();
}

TEST(TweenAllocation, AWarmPoolStartsAndStepsTweensWithoutAllocating) {
  if (!test::CountingAvailable()) GTEST_SKIP() << "the sanitizers count allocations themselves";
  Object& a = World::Get().Create("A");
  Object& b = World::Get().Create("B");
  Object& c = World::Get().Create("C");
  auto& owner = a.Add<Counter>();
  for (int i = 0; i < 10; ++i) World::Get().Frame();
  Scenario(a, b, c, owner);

  long before = test::Allocations();
  ASSERT_GT(before, 0);  // the counter sees this program's allocations
  Scenario(a, b, c, owner);
  long during = test::Allocations() - before;
  EXPECT_EQ(during, 0);
  EXPECT_EQ(owner.done, 2);
  EXPECT_EQ(owner.value, 1);
  EXPECT_EQ(b.transform().position(), (Vec2{0, 2}));
}

}  // namespace
}  // namespace sw
