// The two bullet storms do the same work: over the same frames they score the same hits, within 5 %.
#include "../../bench/storm.hpp"

#include <gtest/gtest.h>

#include "platform/core/errors.hpp"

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

}  // namespace
}  // namespace sw
