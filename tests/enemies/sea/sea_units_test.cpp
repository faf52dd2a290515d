// Battleships and the submarine of the real content: each one sails in, fires, hurts the ship, breaks or dies for
// exactly one kill, and does it all again from the pool; then the exact waves by difficulty and the rockets' lean.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../ground/ground_fixture.hpp"
#include "enemies/sea/base_battle_ship_controller.hpp"
#include "enemies/sea/submarine.hpp"

namespace sw {
namespace {

using KZV::App::Enemys::BaseBattleShipController;
using KZV::App::Enemys::RocketSubmarine;

class SeaUnits : public test::GroundFixture {
 protected:
  bool Listed(const Transform& t) const { return std::ranges::find(targets, &t) != targets.end(); }
  int LiveNamed(const char* name) {
    int n = 0;
    World::Get().ForEachObject([&](const Object& o) { n += o.activeInHierarchy() && o.name() == name; });
    return n;
  }
  std::vector<GunChildEnemy*> Guns(BaseBattleShipController& ship) {
    std::vector<GunChildEnemy*> guns;
    for (auto& g : ship.gunType1s) guns.push_back(g.get());
    if (ship.gunType2) guns.push_back(ship.gunType2.get());
    return guns;
  }
};

class ShipLife : public SeaUnits, public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(ShipLife, SailsInFiresHurtsBreaksForOneKillAndComesBack) {
  auto [kind, difficulty] = GetParam();
  StaticVariable::Choose_difficultly = difficulty;
  Object* first = nullptr;
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Object& e = Pool::Spawn(Template(std::string("Enemies/") + kind), {0, 8}, 0, carrier.get());
    if (first) {
      EXPECT_EQ(&e, first);  // the same object, back from the pool
    }
    first = &e;
    BaseBattleShipController& unit = e.Require<BaseBattleShipController>();
    auto guns = Guns(unit);
    ASSERT_GE(guns.size(), 3u);
    for (GunChildEnemy* g : guns) EXPECT_FALSE(g->insideScreen);
    Tween::Move(e.transform(), {0, 2.5f}, 1);
    Steps(80);
    ASSERT_TRUE(e.Require<Enemy>().insideScreen);
    EXPECT_FALSE(Listed(e.transform()));  // the hull is never a target
    for (GunChildEnemy* g : guns) {
      EXPECT_TRUE(g->insideScreen);
      EXPECT_EQ(std::ranges::count(targets, &g->transform()), 1);
    }
    size_t hits = ship->hits.size();
    Steps(480);
    EXPECT_GT(ship->hits.size(), hits) << kind << " never hurt the ship";

    // One kill, at the last break, however often a gun is hit.
    int before = kills;
    for (size_t i = 0; i < guns.size(); ++i) {
      guns[i]->DecreaHealth(guns[i]->health + 10);
      guns[i]->DecreaHealth(10);
      EXPECT_FALSE(Listed(guns[i]->transform()));
      EXPECT_EQ(kills, before + (i + 1 == guns.size() ? 1 : 0)) << "after break " << i;
    }
    EXPECT_TRUE(e.activeSelf());  // the hull sails on

    // Off screen and back: broken guns stay silent and off the list.
    e.transform().SetLocalPosition({0, 9});
    Steps(3);
    for (GunChildEnemy* g : guns) EXPECT_FALSE(g->insideScreen);
    e.transform().SetLocalPosition({0, 2});
    Steps(3);
    for (GunChildEnemy* g : guns) {
      EXPECT_FALSE(g->insideScreen);
      EXPECT_FALSE(Listed(g->transform()));
    }
    Pool::Despawn(e);
    Steps(2);
    EXPECT_EQ(kills, life + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Ships, ShipLife,
                         ::testing::Combine(::testing::Values("BattleShip1", "BattleShip2"),
                                            ::testing::Values(0, 1, 2)));

TEST_F(SeaUnits, LeavingTheScreenDisarmsEveryWholeGun) {
  Object* e = nullptr;
  Enter("BattleShip1", &e);
  Steps(2);
  auto guns = Guns(e->Require<BaseBattleShipController>());
  e->transform().SetLocalPosition({0, 9});
  Steps(3);
  for (GunChildEnemy* g : guns) {
    EXPECT_FALSE(g->insideScreen);
    EXPECT_FALSE(Listed(g->transform()));
  }
  EXPECT_TRUE(targets.empty());
}

TEST_F(SeaUnits, HardWavesOfTheHeavyAndTheLightGuns) {
  StaticVariable::Choose_difficultly = 1;
  // The heavy gun: three volleys from both muzzles 0.15 s apart, from the start of the window, then 1.7 s.
  Object* e = nullptr;
  double start = Enter("BattleShip1", &e);
  auto heavy = Spawns("HeavyOrb", start, 2.4);
  ASSERT_EQ(heavy.size(), 4u);
  const double at[] = {0.15, 0.3, 0.45 + 1.7, 0.45 + 1.7 + 0.15};  // the first volley left as it entered
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(heavy[i].first, at[i], 0.04) << i;
    EXPECT_EQ(heavy[i].second, 2) << i;
  }
  Pool::Despawn(*e);
  Steps(2);

  // One light gun left on the escort: waves of 4 bullets 0.12 s apart, a wave every 4 × 0.12 + 1.4 s.
  Object* escort = nullptr;
  Enter("BattleShip2", &escort);
  auto& unit = escort->Require<BaseBattleShipController>();
  for (size_t i = 1; i < unit.gunType1s.size(); ++i) unit.gunType1s[i]->DecreaHealth(unit.gunType1s[i]->health);
  auto light = Spawns("TwinBolt", Time::time(), 6.5, 0.5);
  ASSERT_GE(light.size(), 3u);
  for (size_t i = 0; i + 1 < light.size(); ++i) {
    // The first wave may have begun before the other guns broke.
    if (i > 0) {
      EXPECT_EQ(light[i].second, 4) << i;
      EXPECT_NEAR(light[i + 1].first - light[i].first, 0.48 + 1.4, 0.07) << i;  // waits end on whole frames
    }
  }
}

TEST_F(SeaUnits, SubmarineLifeAndPairTimingAtNormal) {
  StaticVariable::Choose_difficultly = 0;
  Object* first = nullptr;
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Object* e = nullptr;
    double start = Enter("Submarine", &e);
    if (first) {
      EXPECT_EQ(e, first);
    }
    first = e;
    // After 1 to 2 s: tube 0, 0.3 s, tube 1, then 0.5 s and 3 s before the next pair.
    auto pairs = Spawns("RocketSubmarine", start, 6.2);
    ASSERT_GE(pairs.size(), 4u);
    EXPECT_GE(pairs[0].first, 1 - 0.02);
    EXPECT_LE(pairs[0].first, 2 + 0.02);
    const double gaps[] = {0.3, 3.5, 0.3};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(pairs[i + 1].first - pairs[i].first, gaps[i], 0.04) << i;
      EXPECT_EQ(pairs[i].second, 1);
    }
    size_t hits = ship->hits.size();
    Steps(240);
    EXPECT_GT(ship->hits.size(), hits) << "no rocket reached the ship";

    int before = kills;
    Enemy& enemy = e->Require<Enemy>();
    enemy.DecreaHealth(enemy.health + 10);
    Steps(30);
    EXPECT_EQ(kills, before + 1);
    EXPECT_FALSE(e->activeSelf());
    Steps(600);  // rockets still out end on their own
    EXPECT_EQ(LiveNamed("RocketSubmarine"), 0);
  }
}

TEST_F(SeaUnits, RocketsLeanAwayFromTheShip) {
  for (float x : {-1.5f, 1.5f}) {
    for (int i = 0; i < 6; ++i) {
      Object& r = Pool::Spawn(Template("Bullets/Enemy/RocketSubmarine"), {x, 3}, 0);
      float lean = r.Require<RocketSubmarine>().lean();
      if (x > 0) {
        EXPECT_TRUE(lean >= 20 && lean <= 24) << lean;
      } else {
        EXPECT_TRUE(lean >= -25 && lean <= -21) << lean;
      }
      r.Destroy();
      Steps(1);
    }
  }
}

TEST_F(SeaUnits, APausedRocketKeepsItsTurnFactorAndHomingTime) {
  Object& r = Pool::Spawn(Template("Bullets/Enemy/RocketSubmarine"), {1.5f, 3}, 0);
  Steps(60);  // risen, launched and homing
  Time::SetScale(0);
  Transform& body = *r.Require<RocketSubmarine>().rocket;
  Vec2 at = body.position();
  Steps(600);
  EXPECT_EQ(body.position(), at);
  Time::SetScale(1);
  Steps(5);
  EXPECT_NE(body.position(), at);  // still flying: the homing did not run out while paused
  EXPECT_TRUE(r.activeSelf());
}

}  // namespace
}  // namespace sw
