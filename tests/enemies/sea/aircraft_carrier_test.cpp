// The aircraft carrier of the real content: aircraft put on board park on its deck spots, small and out of
// reach; groups 1 and 2 take off last parked first, one shared gap apart, 6.5 to 9 s after parking, and fly their
// own path; group 3 stays; a carrier back from the pool starts with an empty deck. The carrier itself is killed
// like any enemy, its aircraft aboard going back to the pool with it.
#include "enemies/sea/aircraft_carrier.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "../ground/ground_fixture.hpp"
#include "foundation/scenery/orbit.hpp"
#include "platform/render/scene/sorting_group.hpp"

namespace sw {
namespace {

class Carrier : public test::GroundFixture {
 protected:
  Object& Aircraft(Object& carrierShip, int group) {
    Object& a = Pool::Spawn(Template("Enemies/SmallEnemy1"), {0, 7}, 0);
    Enemy& e = a.Require<Enemy>();
    e.idChild = group;
    e._Orbit = *path;
    a.transform().SetParent(&carrierShip.transform());
    return a;
  }
  void SetUp() override {
    GroundFixture::SetUp();
    Object& p = World::Get().Create("Path");
    path = p.Add<Orbit>();
    path->MainOrbit.waypoints = {{-2, 4, 0}, {2, 4, 0}, {2, 9, 0}};
  }
  Ref<Orbit> path;
};

TEST_F(Carrier, ParksItsAircraftThenLaunchesGroupsOneAndTwoLastParkedFirst) {
  Object& ship = Pool::Spawn(Template("Enemies/AircraftCarrier"), {0, 1}, 0);
  auto& deck = ship.Require<AircraftCarrier>();
  std::vector<Object*> group1 = {&Aircraft(ship, 1), &Aircraft(ship, 1), &Aircraft(ship, 1)};
  Object& second = Aircraft(ship, 2);
  Object& parked = Aircraft(ship, 3);
  Object& extra = Aircraft(ship, 3);  // group 3 has two spots
  Object& third = Aircraft(ship, 3);  // and no spot for this one
  Vec2 before = third.transform().localPosition();
  double start = Time::time();
  Steps(32);
  ASSERT_EQ(deck.listChildEnemy1.size(), 3u);
  for (size_t k = 0; k < 3; ++k) {
    Object& a = *group1[k];
    EXPECT_EQ(a.transform().localPosition(), deck.pointOfAircraft1->child(static_cast<int>(k)).localPosition());
    EXPECT_EQ(a.transform().localScale(), deck.defScaleChild);
    EXPECT_FALSE(a.Get<Collider>()->enabled());
    ASSERT_NE(a.Get<SortingGroup>(), nullptr);
    EXPECT_EQ(a.Get<SortingGroup>()->order, AircraftCarrier::kParkedOrder);
  }
  EXPECT_EQ(extra.transform().localPosition(), deck.pointOfAircraft3->child(1).localPosition());
  EXPECT_EQ(third.transform().localPosition(), before);  // skipped, not an error

  std::map<const Object*, double> left;
  while (Time::time() - start < 0.5 + 9 + 3 * 0.5 + 3) {
    Steps(1);
    for (Object* a : {group1[0], group1[1], group1[2], &second})
      if (!left.contains(a) && !a->transform().parent()) left[a] = Time::time() - start - 0.5;
  }
  ASSERT_EQ(left.size(), 4u);
  EXPECT_GT(left[group1[1]], left[group1[2]]);  // C, B, A
  EXPECT_GT(left[group1[0]], left[group1[1]]);
  // Each group's first take-off, 6.5 to 9 s after parking, is done one take-off path later.
  for (auto [first, paths] : {std::pair{group1[2], &deck.orbitTakeOff1}, std::pair{&second, &deck.orbitTakeOff2}}) {
    auto [shortest, longest] = std::ranges::minmax(*paths, {}, &PathRecord::duration);
    EXPECT_GE(left[first], 6.5 + shortest.duration - 0.04);
    EXPECT_LE(left[first], 9 + longest.duration + 0.04);
  }
  double gap = left[group1[1]] - left[group1[2]];
  EXPECT_NEAR(left[group1[0]] - left[group1[1]], gap, 0.04);
  EXPECT_GE(gap, 0.3 - 0.04);
  EXPECT_LE(gap, 0.5 + 0.04);
  for (Object* a : group1) {
    EXPECT_TRUE(a->Get<Collider>()->enabled());
    EXPECT_EQ(a->Get<SortingGroup>()->order, AircraftCarrier::kFlyingOrder);  // drawn above the deck it left
  }
  EXPECT_EQ(parked.transform().parent(), &ship.transform());  // group 3 stays on deck

  Pool::Despawn(ship);
  Steps(1);
  EXPECT_FALSE(parked.activeInHierarchy());
  EXPECT_EQ(parked.transform().parent(), nullptr);  // back in the pool, not left aboard
  Object& again = Pool::Spawn(Template("Enemies/AircraftCarrier"), {0, 1}, 0);
  EXPECT_EQ(&again, &ship);
  Steps(32);
  EXPECT_TRUE(deck.listChildEnemy1.empty());
  EXPECT_TRUE(deck.listChildEnemy3.empty());
}

// The carrier itself is an ordinary enemy at every difficulty: it enters, can be killed for one kill, ends its
// part of the wave and comes back from the pool with an empty deck; a ship that rams it is hurt.
TEST_F(Carrier, IsKilledForOneKillWithItsAircraftAndLivesAgain) {
  for (int difficulty : {0, 1, 2}) {
    SCOPED_TRACE(difficulty);
    StaticVariable::Choose_difficultly = difficulty;
    this->ship->transform().SetPosition({2.6f, -4.5f});
    Object& ship = Pool::Spawn(Template("Enemies/AircraftCarrier"), {0, 8}, 0);
    Object& aboard = Aircraft(ship, 3);
    Tween::Move(ship.transform(), {0, 1}, 1);
    Steps(70);
    Enemy& enemy = ship.Require<Enemy>();
    ASSERT_TRUE(enemy.insideScreen);
    size_t hits = this->ship->hits.size();
    this->ship->transform().SetPosition({0, 1});
    Steps(3);
    EXPECT_GT(this->ship->hits.size(), hits);  // rammed
    this->ship->transform().SetPosition({2.6f, -4.5f});
    int before = kills, checks = waveChecks;
    enemy.DecreaHealth(enemy.health + 1);
    Steps(2);
    EXPECT_FALSE(ship.activeSelf());
    EXPECT_EQ(kills, before + 1);
    EXPECT_GE(waveChecks, checks + 1);
    EXPECT_FALSE(aboard.activeInHierarchy());
    EXPECT_EQ(aboard.transform().parent(), nullptr);
    Steps(120);
  }
}

}  // namespace
}  // namespace sw
