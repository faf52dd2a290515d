// The two bullet storms do the same work: over the same frames they score the same hits, within 5 %.
#include "../../bench/storm.hpp"

#include <gtest/gtest.h>

#include "platform/core/errors.hpp"
#include "support/allocation_counter.hpp"

namespace sw {
namespace {

TEST(Storm, EngineAndBox2DWorldAgreeOnHits) {
  constexpr int kBullets = 1000, kFrames = 1800;
  long hits[2] = {};
  for (int version = 0; version < 2; ++version) {
    auto storm = version == 0 ? MakeEngineStorm(kBullets, 7) : MakeBox2DStorm(kBullets, 7);
    for (int i = 0; i < kFrames; ++i) storm->Frame();
    hits[version] = storm->hits();
  }
  ASSERT_GT(hits[1], 800);  // enough hits that 5 % means something
  EXPECT_NEAR(static_cast<double>(hits[0]) / hits[1], 1.0, 0.05) << hits[0] << " vs " << hits[1];
  EXPECT_EQ(ErrorCount(), 0);
}

// A warm frame of the whole engine, with bullets hitting, leaving and coming back from the pool, allocates
// nothing.
TEST(Storm, AWarmEngineFrameAllocatesNothing) {
  if (!test::CountingAvailable()) GTEST_SKIP() << "the sanitizers count allocations themselves";
  auto storm = MakeEngineStorm(2000, 11);
  for (int i = 0; i < 600; ++i) storm->Frame();  // every bullet has been sent again several times
  long hitsBefore = storm->hits();
  long before = test::Allocations();
  for (int i = 0; i < 120; ++i) storm->Frame();
  EXPECT_EQ(test::Allocations() - before, 0);
  EXPECT_GT(storm->hits(), hitsBefore);
}

}  // namespace
}  // namespace sw
