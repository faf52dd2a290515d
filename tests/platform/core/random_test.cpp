// Random draws and rounding: the edge cases that game rules lean on.
#include "platform/core/random.hpp"

#include <gtest/gtest.h>

namespace sw {
namespace {

constexpr int kDraws = 2000;

// With integers the first end can be drawn and the second can't, whichever is larger: (2, 5) gives
// 2 to 4 and (5, 2) gives 3 to 5. Equal ends give that value.
TEST(Random, RangesKeepTheirEndsAndOneSeedGivesOneRun) {
  Random::Seed(7);
  bool sawMin = false, sawTop = false;
  for (int i = 0; i < kDraws; ++i) {
    EXPECT_EQ(Random::Range(4, 4), 4);
    int up = Random::Range(2, 5);  // 2, 3 or 4
    EXPECT_GE(up, 2);
    EXPECT_LT(up, 5);
    // Over 2000 draws of three values, both the lowest and the highest must turn up.
    sawMin |= up == 2, sawTop |= up == 4;
    int down = Random::Range(5, 2);  // 3, 4 or 5
    EXPECT_GE(down, 3);
    EXPECT_LE(down, 5);
    float real = Random::Range(3.f, -1.f);
    EXPECT_GE(real, -1.f);
    EXPECT_LE(real, 3.f);
  }
  EXPECT_TRUE(sawMin && sawTop);
  EXPECT_FLOAT_EQ(Random::Range(2.5f, 2.5f), 2.5f);

  Random::Seed(42);
  uint32_t a = Random::Next();
  Random::Seed(42);
  EXPECT_EQ(Random::Next(), a);
}

// Halves go to the even side, so 1.5 and 2.5 both give 2; other values go to the nearest integer.
TEST(Random, RoundingTakesHalvesToTheEvenNeighbour) {
  const std::pair<float, int> cases[] = {{0.5f, 0},   {1.5f, 2}, {2.5f, 2}, {-0.5f, 0},
                                         {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}};
  for (auto [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

}  // namespace
}  // namespace sw
