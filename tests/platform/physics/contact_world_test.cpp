// The contact layer on its own: pairs between layers that meet, the order of enter, stay and exit around
// switching proxies on and off, placed shapes and queries.
#include "platform/physics/contact_world.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/physics/narrow_phase.hpp"

namespace sw {
namespace {

constexpr int kPlayer = 2, kPlayerBullet = 3, kEnemy = 4, kEnemyBullet = 5;

// Writes each report as "enter 1-2" by the proxies' user values, and runs a test's hook on each.
struct Log : ContactSink {
  std::vector<std::string> lines;
  std::function<void(const Contact&)> onEnter, onStay;
  void Note(const char* what, const Contact& c) {
    lines.push_back(std::string(what) + " " + std::to_string(c.userA) + "-" + std::to_string(c.userB));
  }
  void Enter(const Contact& c) override {
    Note("enter", c);
    if (onEnter) onEnter(c);
  }
  void Stay(const Contact& c) override {
    Note("stay", c);
    if (onStay) onStay(c);
  }
  void Exit(const Contact& c) override { Note("exit", c); }
  std::string Take() {
    std::string out;
    for (auto& l : lines) out += (out.empty() ? "" : ", ") + l;
    lines.clear();
    return out;
  }
};

Affine At(Vec2 p, float degrees = 0, Vec2 scale = {1, 1}) { return Affine::Pose(p, degrees, scale); }

TEST(ContactWorld, OnlyLayersThatMeetMakeContacts) {
  ContactWorld world;
  world.Layers().SetAllMeet(false);
  world.Layers().SetMeets(kPlayer, kEnemyBullet, true);
  world.Layers().SetMeets(kEnemy, kPlayerBullet, true);
  Log log;
  ProxyId player = world.Add(ShapeDesc::Circle(0.5f), kPlayer, 1);
  world.Add(ShapeDesc::Circle(0.2f), kEnemyBullet, 2, At({0.6f, 0}));
  world.Add(ShapeDesc::Circle(0.2f), kEnemyBullet, 3, At({0.6f, 0.1f}));  // overlaps bullet 2, never reported
  world.Add(ShapeDesc::Circle(0.2f), kPlayerBullet, 4, At({0, 0.3f}));    // overlaps the player, never reported
  world.Step(log);
  EXPECT_EQ(log.Take(), "enter 1-2, enter 1-3");
  world.SetPose(player, At({-0.2f, 0}));  // 0.8 from bullet 2, radii 0.7
  world.Step(log);
  EXPECT_EQ(log.Take(), "exit 1-2, exit 1-3");
  world.SetPose(player, At({0.1f, 0}));
  world.Step(log);
  world.Step(log);
  EXPECT_EQ(log.Take(), "enter 1-2, enter 1-3, stay 1-2, stay 1-3");
}

// Many shapes of every kind, rotated and scaled, so the grid bins them: it must find exactly the pairs that a
// test of every pair finds.
TEST(ContactWorld, GridFindsTheSamePairsAsTestingEveryPair) {
  ContactWorld world;
  world.Layers().SetAllMeet(false);
  world.Layers().SetMeets(kPlayerBullet, kEnemy, true);
  world.Layers().SetMeets(kEnemy, kEnemy, true);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coord(-5, 5), size(0.05f, 0.8f), turn(0, 360), scale(-1.5f, 1.5f);
  std::vector<ProxyId> ids;
  for (uint32_t i = 0; i < 400; ++i) {
    ShapeDesc shape = i % 3 == 0   ? ShapeDesc::Circle(size(random), {size(random), 0})
                      : i % 3 == 1 ? ShapeDesc::Box({size(random), size(random)})
                                   : ShapeDesc::Capsule({size(random), size(random) * 2}, CapsuleDirection::kVertical);
    int layer = i % 4 == 0 ? kEnemy : (i % 4 == 1 ? kPlayerBullet : (i % 4 == 2 ? kEnemyBullet : kEnemy));
    ids.push_back(
        world.Add(shape, layer, i, At({coord(random), coord(random)}, turn(random), {scale(random), scale(random)})));
  }
  std::set<std::pair<uint32_t, uint32_t>> expected, found;
  for (size_t i = 0; i < ids.size(); ++i) {
    for (size_t j = i + 1; j < ids.size(); ++j) {
      if (world.Layers().Meets(world.Layer(ids[i]), world.Layer(ids[j])) &&
          Overlaps(world.Placed(ids[i]), world.Placed(ids[j]))) {
        expected.insert({i, j});
      }
    }
  }
  struct : ContactSink {
    std::set<std::pair<uint32_t, uint32_t>>* found;
    void Enter(const Contact& c) override { found->insert({c.userA, c.userB}); }
    void Stay(const Contact&) override { ADD_FAILURE(); }
    void Exit(const Contact&) override { ADD_FAILURE(); }
  } sink;
  sink.found = &found;
  world.Step(sink);
  EXPECT_GT(expected.size(), 50u);
  EXPECT_EQ(found, expected);
}

TEST(ContactWorld, SwitchingOnWhileOverlappingEntersAtTheNextStep) {
  ContactWorld world;
  Log log;
  world.Add(ShapeDesc::Circle(1), 0, 1);
  ProxyId b = world.Add(ShapeDesc::Circle(1), 0, 2, At({1, 0}), false);
  world.Step(log);
  world.SetEnabled(b, true, log);
  EXPECT_EQ(log.Take(), "");
  world.Step(log);
  EXPECT_EQ(log.Take(), "enter 1-2");
  // Off and on again between steps: the exit goes out at once and the next step enters afresh.
  world.SetEnabled(b, false, log);
  EXPECT_EQ(log.Take(), "exit 1-2");
  world.SetEnabled(b, true, log);
  world.Step(log);
  EXPECT_EQ(log.Take(), "enter 1-2");
}

// Inside a report, switching a proxy off exits its contacts there and then, with both sides in each report,
// and the rest of that step brings it no enter or stay. Removing works the same way.
TEST(ContactWorld, SwitchingOffInsideAStepExitsAtOnceAndSilencesTheRest) {
  ContactWorld world;
  Log log;
  ProxyId x = world.Add(ShapeDesc::Circle(1), 0, 1, At({-1.5f, 0}), false);
  ProxyId a = world.Add(ShapeDesc::Circle(1), 0, 2);
  ProxyId b = world.Add(ShapeDesc::Circle(1), 0, 3, At({1.5f, 0}));
  ProxyId d = world.Add(ShapeDesc::Circle(1), 0, 4, At({0, 1.5f}), false);
  world.Step(log);
  EXPECT_EQ(log.Take(), "enter 2-3");
  world.SetEnabled(x, true, log);
  world.SetEnabled(d, true, log);
  log.onEnter = [&](const Contact& c) {
    if (c.userA == 1) world.SetEnabled(a, false, log);
  };
  world.Step(log);
  // The step holds enter 1-2, stay 2-3, enter 2-4 in that order; the first switches 2 off. 1-2 and 2-3 exit at
  // once; stay 2-3 and enter 2-4 never come.
  EXPECT_EQ(log.Take(), "enter 1-2, exit 1-2, exit 2-3");
  log.onEnter = nullptr;
  world.Step(log);
  EXPECT_EQ(log.Take(), "");
  world.SetEnabled(a, true, log);
  world.Step(log);
  EXPECT_EQ(log.Take(), "enter 1-2, enter 2-3, enter 2-4");
  log.onStay = [&](const Contact& c) {
    if (c.userA == 1) world.Remove(b, log);
  };
  world.Step(log);
  EXPECT_EQ(log.Take(), "stay 1-2, exit 2-3, stay 2-4");
  EXPECT_FALSE(world.Contains(b));
}

TEST(ContactWorld, BoxesFollowRotationScaleAndMirroring) {
  struct Case {
    Affine pose;
    Vec2 probe;
    bool overlaps;
  } cases[] = {
      {At({0, 0}), {1.05f, 0}, true},      // a 2x0.5 box reaches 1 along x, probe radius 0.1
      {At({0, 0}), {0, 0.4f}, false},      // and only 0.25 along y
      {At({0, 0}, 90), {0, 1.05f}, true},  // turned a quarter: now it reaches along y
      {At({0, 0}, 90), {1.05f, 0}, false},
      {At({0, 0}, 45), {0.7f, 0.7f}, true},  // along the diagonal
      {At({0, 0}, 45), {0.7f, -0.7f}, false},
      {At({0, 0}, 0, {2, 1}), {2.05f, 0}, true},            // scaled twice as long
      {At({0, 0}, 0, {-2, 1}), {-2.05f, 0}, true},          // mirrored
      {At({0, 0}, 0, {1, 3}), {0, 0.8f}, true},             // three times as thick
      {At({1, 1}, 90) * At({0.5f, 0}), {1, 2.65f}, false},  // under a turned parent: centre (1, 1.5), upright
      {At({1, 1}, 90) * At({0.5f, 0}), {1, 2.55f}, true},
  };
  for (const Case& c : cases) {
    ContactWorld world;
    world.Add(ShapeDesc::Box({2, 0.5f}), 0, 1, c.pose);
    OverlapHit hits[2];
    EXPECT_EQ(world.OverlapCircle(c.probe, 0.1f, hits), c.overlaps ? 1 : 0) << c.probe.x << " " << c.probe.y;
  }
}

TEST(ContactWorld, QueriesSortCastsAndHonourTheMask) {
  ContactWorld world;
  world.Add(ShapeDesc::Circle(0.5f), kEnemy, 1, At({0, 6}));
  world.Add(ShapeDesc::Box({2, 1}), kEnemy, 2, At({0, 2}));
  world.Add(ShapeDesc::Circle(0.5f), kEnemyBullet, 3, At({0, 4}));
  world.Add(ShapeDesc::Circle(0.5f), kEnemy, 4, At({3, 4}));  // off the line of the casts
  world.Add(ShapeDesc::Circle(0.5f), kEnemy, 5, At({0, 5}), false);

  RayHit hits[8];
  int n = world.Raycast({0, 0}, {0, 1}, 10, hits);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(hits[0].user, 2u);
  EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
  EXPECT_NEAR(hits[0].normal.y, -1, 1e-3f);
  EXPECT_EQ(hits[1].user, 3u);
  EXPECT_NEAR(hits[1].distance, 3.5f, 1e-4f);
  EXPECT_NEAR(hits[1].point.y, 3.5f, 1e-4f);
  EXPECT_EQ(hits[2].user, 1u);
  EXPECT_NEAR(hits[2].fraction, 0.55f, 1e-4f);
  // A full buffer keeps the nearest; a mask leaves out the bullet; a short ray stops short.
  EXPECT_EQ(world.Raycast({0, 0}, {0, 1}, 10, std::span(hits, 1)), 1);
  EXPECT_EQ(hits[0].user, 2u);
  ASSERT_EQ(world.Raycast({0, 10}, {0, -1}, 10, hits, 1u << kEnemy), 2);
  EXPECT_EQ(hits[0].user, 1u);
  EXPECT_EQ(world.Raycast({0, 0}, {0, 1}, 1.4f, hits), 0);

  ASSERT_EQ(world.CircleCast({0, 0}, 0.5f, {0, 1}, 10, hits), 3);
  EXPECT_NEAR(hits[0].distance, 1.0f, 1e-4f);
  EXPECT_NEAR(hits[1].distance, 3.0f, 1e-4f);
  // A box 1 wide and 2 tall, turned 90 degrees, is 2 wide and 1 tall: cast sideways it meets 3 and 4 only.
  ASSERT_EQ(world.BoxCast({-3, 4}, {1, 2}, 90, {1, 0}, 10, hits), 2);
  EXPECT_EQ(hits[0].user, 3u);
  EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
  EXPECT_NEAR(hits[0].normal.x, -1, 1e-3f);
  EXPECT_EQ(hits[1].user, 4u);
  EXPECT_NEAR(hits[1].distance, 4.5f, 1e-4f);
  // A cast that starts inside a shape hits it at once.
  ASSERT_EQ(world.Raycast({0, 2}, {1, 0}, 1, hits), 1);
  EXPECT_EQ(hits[0].distance, 0);

  OverlapHit overlaps[8];
  EXPECT_EQ(world.OverlapCircle({0, 5}, 0.6f, overlaps), 2);  // 1 and 3; 5 is off
  ASSERT_EQ(world.OverlapCircle({0, 5}, 0.6f, overlaps, 1u << kEnemyBullet), 1);
  EXPECT_EQ(overlaps[0].user, 3u);
}

// Casts against turned boxes and capsules land on the surface, not short of it or inside it.
TEST(ContactWorld, CastsMeetTurnedShapesExactly) {
  ContactWorld world;
  world.Add(ShapeDesc::Box({2, 1}), 0, 1);
  world.Add(ShapeDesc::Capsule({0.5f, 2}, CapsuleDirection::kVertical), 0, 2, At({3, 0}));
  world.Add(ShapeDesc::Capsule({0.5f, 2}, CapsuleDirection::kVertical), 0, 3, At({-3, 0}, 90));  // lying down
  RayHit hits[4];
  auto check = [&](const char* what, int count, float distance, Vec2 normal) {
    ASSERT_GE(count, 1) << what;
    EXPECT_NEAR(hits[0].distance, distance, 1e-4f) << what;
    EXPECT_NEAR(hits[0].normal.x, normal.x, 1e-3f) << what;
    EXPECT_NEAR(hits[0].normal.y, normal.y, 1e-3f) << what;
  };
  check("diamond onto box", world.BoxCast({0, 5}, {1, 1}, 45, {0, -1}, 10, hits), 5 - 0.70711f - 0.5f, {0, 1});
  check("ray into capsule side", world.Raycast({2, 0.5f}, {1, 0}, 10, hits), 0.75f, {-1, 0});
  check("ray onto capsule cap", world.Raycast({3, 5}, {0, -1}, 10, hits), 4, {0, 1});
  check("ray along lying capsule", world.Raycast({-6, 0}, {1, 0}, 2.5f, hits), 2, {-1, 0});
  check("circle onto box corner", world.CircleCast({3, 2.5f}, 0.5f, {-1, -1}, 10, hits), 2 * 1.41421f - 0.5f,
        {0.70711f, 0.70711f});
}

// Random moves, switches, removals and additions, between steps and from inside reports: every report must fit
// what the sink was told before, and after each step the sink must believe exactly the pairs that overlap.
TEST(ContactWorld, ReportsStayConsistentUnderChurn) {
  ContactWorld world;
  world.Layers().SetAllMeet(false);
  world.Layers().SetMeets(0, 1, true);
  world.Layers().SetMeets(1, 1, true);
  std::mt19937 random(11);
  std::uniform_real_distribution<float> coord(-3, 3), unit(0, 1);
  std::vector<ProxyId> ids;
  uint32_t nextUser = 0;
  auto add = [&] {
    ShapeDesc shape = unit(random) < 0.5f ? ShapeDesc::Circle(0.3f) : ShapeDesc::Box({0.6f, 0.3f});
    ids.push_back(world.Add(shape, nextUser % 3 == 0 ? 0 : 1, nextUser, At({coord(random), coord(random)}, 30)));
    ++nextUser;
  };
  for (int i = 0; i < 80; ++i) add();

  struct Believer : ContactSink {
    std::set<std::pair<uint32_t, uint32_t>> believed;
    std::function<void()> during;
    static std::pair<uint32_t, uint32_t> Key(const Contact& c) { return {c.userA, c.userB}; }
    void Enter(const Contact& c) override {
      EXPECT_TRUE(believed.insert(Key(c)).second) << "enter twice";
      if (during) during();
    }
    void Stay(const Contact& c) override {
      EXPECT_TRUE(believed.count(Key(c))) << "stay without enter";
      if (during) during();
    }
    void Exit(const Contact& c) override { EXPECT_EQ(believed.erase(Key(c)), 1u) << "exit without enter"; }
  } sink;
  auto pick = [&]() -> ProxyId& { return ids[std::uniform_int_distribution<size_t>(0, ids.size() - 1)(random)]; };
  sink.during = [&] {
    ProxyId id = pick();
    if (world.Contains(id) && unit(random) < 0.05f) world.SetEnabled(id, false, sink);
    if (unit(random) < 0.02f) world.Remove(pick(), sink);
  };
  for (int step = 0; step < 200; ++step) {
    for (int k = 0; k < 20; ++k) {
      ProxyId& id = pick();
      float roll = unit(random);
      if (!world.Contains(id)) {
        if (roll < 0.3f) add();
      } else if (roll < 0.7f) {
        world.SetPose(id, At({coord(random), coord(random)}, 360 * unit(random)));
      } else if (roll < 0.95f) {
        world.SetEnabled(id, !world.Enabled(id), sink);
      } else {
        world.Remove(id, sink);
      }
    }
    world.Step(sink);
    std::set<std::pair<uint32_t, uint32_t>> truth;
    for (size_t i = 0; i < ids.size(); ++i) {
      for (size_t j = 0; j < ids.size(); ++j) {
        ProxyId a = ids[i], b = ids[j];
        if (!world.Contains(a) || !world.Contains(b) || a.index >= b.index) continue;
        if (!world.Enabled(a) || !world.Enabled(b) || !world.Layers().Meets(world.Layer(a), world.Layer(b))) continue;
        if (Overlaps(world.Placed(a), world.Placed(b))) truth.insert({world.User(a), world.User(b)});
      }
    }
    ASSERT_EQ(sink.believed, truth) << "after step " << step;
  }
}

}  // namespace
}  // namespace sw
