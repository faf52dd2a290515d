// Tweens allocate nothing once their pool is warm: neither stepping nor starting them again. Counts every
// allocation of this test program through a replaced global operator new.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/component.hpp"
#include "platform/core/world.hpp"
#include "platform/tween/tween.hpp"

// AddressSanitizer brings its own operator new, which checks every pairing of new and delete in this program;
// the count is left to the plain build there.
#if defined(__SANITIZE_ADDRESS__)
#define SW_COUNT_ALLOCATIONS 0
#else
#define SW_COUNT_ALLOCATIONS 1
#endif

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

#if SW_COUNT_ALLOCATIONS
// Every form of the plain operators goes through malloc, so none pairs with a library's own.
void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++gAllocations;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#endif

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
  if (!SW_COUNT_ALLOCATIONS) GTEST_SKIP() << "allocations are counted in the plain build";
  Object& a = World::Get().Create("A");
  Object& b = World::Get().Create("B");
  Object& c = World::Get().Create("C");
  auto& owner = a.Add<Counter>();
  for (int i = 0; i < 10; ++i) World::Get().Frame();
  Scenario(a, b, c, owner);

  long before = gAllocations.load();
  ASSERT_GT(before, 0);  // the counter sees this program's allocations
  Scenario(a, b, c, owner);
  long during = gAllocations.load() - before;
  EXPECT_EQ(during, 0);
  EXPECT_EQ(owner.done, 2);
  EXPECT_EQ(owner.value, 1);
  EXPECT_EQ(b.transform().position(), (Vec2{0, 2}));
}

}  // namespace
}  // namespace sw
