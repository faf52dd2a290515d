// Background animals of the real content keep to their spots, the penguin mostly walks, and the whale's spout
// shows again and again.
#include "enemies/hazards/animals.hpp"

#include <gtest/gtest.h>

#include "../ground/ground_fixture.hpp"
#include "platform/animation/animator.hpp"

namespace sw {
namespace {

class Animals : public test::GroundFixture {};

TEST_F(Animals, APenguinStaysNearItsSpotAndMostlyWalks) {
  Object& p = Template("Animals/Penguin").Instantiate({1, 1}, 0);
  Animator& animator = p.Require<Animator>();
  int walks = 0, hops = 0;
  float lastSpeed = -1;
  for (int i = 0; i < 60 * 120; ++i) {
    Steps(1);
    Vec2 d = p.transform().position() - Vec2{1, 1};
    ASSERT_LE(std::fabs(d.x), 0.7f + 1e-4f);
    ASSERT_LE(std::fabs(d.y), 0.3f + 1e-4f);
    if (animator.speed != lastSpeed) {
      lastSpeed = animator.speed;
      (lastSpeed < 0.3f ? walks : hops) += 1;
    }
  }
  ASSERT_GT(walks + hops, 15);
  EXPECT_GT(walks, hops);
}

TEST_F(Animals, ASeagullDriftsWithinTwoOfItsSpot) {
  Object& g = Template("Animals/Seagull").Instantiate({-1, 2}, 0);
  for (int i = 0; i < 60 * 60; ++i) {
    Steps(1);
    Vec2 d = g.transform().position() - Vec2{-1, 2};
    ASSERT_LE(std::fabs(d.x), 2 + 1e-4f);
    ASSERT_LE(std::fabs(d.y), 2 + 1e-4f);
  }
}

TEST_F(Animals, AWhaleSpoutsEveryFewSeconds) {
  Object& w = Template("Animals/Whale").Instantiate({0, 0}, 0);
  Object& spout = w.transform().Find("Spout")->object();
  int shows = 0;
  bool was = false;
  for (int i = 0; i < 60 * 30; ++i) {
    Steps(1);
    if (spout.activeSelf() && !was) ++shows;
    was = spout.activeSelf();
  }
  EXPECT_GE(shows, 5);  // every 2 to 4 s, each showing over before the next
  EXPECT_LE(shows, 15);
}

}  // namespace
}  // namespace sw
