// Tanks and turret bunkers of the real content: each one comes in on its carrier, hands its place in the target
// list to its turret, fires, hurts the ship, falls silent when the turret breaks, leaves, and does it all again
// from the pool; then the exact volleys by difficulty, and the turret's aim.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "enemies/ground/tanks.hpp"
#include "enemies/ground/turret_bunkers.hpp"
#include "ground_fixture.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw {
namespace {

using KZV::App::Enemys::Base::BaseTankerController;

class GroundUnits : public test::GroundFixture {
 protected:
  bool Listed(const Transform& t) const { return std::ranges::find(targets, &t) != targets.end(); }

  // Steps `frames` frames and counts the enemy shots that appeared meanwhile (flames count while they burn).
  int Fired(int frames) {
    int fired = 0;
    for (int i = 0; i < frames; ++i) {
      std::set<const Object*> before = live;
      Steps(1);
      live.clear();
      World::Get().ForEachObject([&](const Object& o) {
        if (!o.activeInHierarchy()) return;
        if (o.CompareTag("bullet_enemy")) {
          live.insert(&o);
          fired += !before.contains(&o);
        }
        if (const ParticleSystem* flame = o.Get<ParticleSystem>(); flame && o.CompareTag("ParticleTrigger"))
          fired += flame->particleCount() > 0 && i % 30 == 0;
      });
    }
    return fired;
  }

  std::set<const Object*> live;
};

struct Kind {
  const char* name;
  bool tank;
};
const Kind kKinds[] = {{"Tank1", true},        {"Tank2", true},        {"Tank3", true},        {"BunkerType3", false},
                       {"BunkerType4", false}, {"BunkerType5", false}, {"BunkerType6", false}, {"FireBunker", false}};

class GroundLife : public GroundUnits, public ::testing::WithParamInterface<std::tuple<Kind, int>> {};

TEST_P(GroundLife, EntersFiresHurtsBreaksLeavesAndComesBack) {
  auto [kind, difficulty] = GetParam();
  StaticVariable::Choose_difficultly = difficulty;
  Template proto(std::string("Enemies/") + kind.name);
  Object* first = nullptr;
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Object& e = Pool::Spawn(proto, {0, 7}, 0, carrier.get());
    if (first) {
      EXPECT_EQ(&e, first);  // the same object, back from the pool
    }
    first = &e;
    Enemy& enemy = e.Require<Enemy>();
    BaseTankerController& unit = e.Require<BaseTankerController>();
    GunChildEnemy& gun = *unit.GunChild;
    EXPECT_TRUE(gun.object().activeSelf());
    EXPECT_FALSE(gun.isBreak);
    EXPECT_FALSE(gun.insideScreen);  // immune until the unit is on screen
    Tween::Move(e.transform(), {0, 2.5f}, 1);
    Steps(80);
    ASSERT_TRUE(enemy.insideScreen);
    EXPECT_TRUE(gun.insideScreen);
    EXPECT_TRUE(Listed(gun.transform()));  // the turret stands in for the unit
    EXPECT_FALSE(Listed(e.transform()));
    EXPECT_EQ(std::ranges::count(targets, &gun.transform()), 1);

    size_t hits = ship->hits.size();
    EXPECT_GT(Fired(480), 0) << kind.name << " never fired";
    // Guns that scatter at random angles may take a few volleys more to find the ship.
    for (int volley = 0; volley < 8 && ship->hits.size() == hits; ++volley) Fired(120);
    EXPECT_GT(ship->hits.size(), hits) << kind.name << " never hurt the ship";

    // The hull cannot be killed; the turret can, once, for one kill.
    enemy.DecreaHealth(enemy.health * 10);
    EXPECT_TRUE(e.activeSelf());
    int killsBefore = kills;
    Tween::Move(e.transform(), {0, 1.5f}, 1);  // the path goes on
    Steps(1);
    Vec2 at = e.transform().localPosition();
    gun.DecreaHealth(gun.health);
    gun.DecreaHealth(gun.health + 10);
    EXPECT_TRUE(gun.isBreak);
    EXPECT_EQ(kills, killsBefore + 1);
    EXPECT_FALSE(Listed(gun.transform()));
    Fired(240);  // shots in flight fly on and burn out
    EXPECT_EQ(Fired(120), 0) << "a broken turret fires";
    if (kind.tank) {
      EXPECT_EQ(e.transform().localPosition(), at);  // a tank stops on its carrier
    } else {
      EXPECT_NE(e.transform().localPosition(), at);  // a bunker rides on along its path
    }
    if (std::string(kind.name) == "FireBunker") {
      EXPECT_FALSE(gun.object().activeSelf());
    }

    // Coming back on screen does not rearm a broken turret.
    e.transform().SetLocalPosition({0, 9});
    Steps(3);
    e.transform().SetLocalPosition({0, 2});
    Steps(3);
    EXPECT_FALSE(gun.insideScreen);
    EXPECT_EQ(Fired(30), 0);

    // Leaving: a tank is gone a second later; a bunker waits for its path's end.
    e.transform().SetLocalPosition({0, 9});
    Steps(48);
    EXPECT_TRUE(e.activeSelf());
    Steps(18);
    EXPECT_EQ(e.activeSelf(), !kind.tank);
    if (!kind.tank) {
      Steps(60);
      EXPECT_TRUE(e.activeSelf());
      Pool::Despawn(e);
    }
    EXPECT_EQ(waveChecks, life + 1);
    EXPECT_EQ(kills, life + 1);  // the hull's leaving counts nothing more
    Steps(2);
  }
}

TEST_F(GroundUnits, AnUnbrokenUnitThatLeavesTakesItsTurretOffTheTargetList) {
  Object& e = Pool::Spawn(Template("Enemies/Tank1"), {0, 2}, 0, carrier.get());
  while (!e.Require<Enemy>().insideScreen) Steps(1);
  Steps(1);
  Transform& gun = e.Require<BaseTankerController>().GunChild->transform();
  ASSERT_TRUE(Listed(gun));
  e.transform().SetLocalPosition({0, 9});
  Steps(3);
  EXPECT_FALSE(Listed(gun));
  EXPECT_EQ(kills, 0);
  Object& b = Pool::Spawn(Template("Enemies/BunkerType3"), {0, 2}, 0, carrier.get());
  while (!b.Require<Enemy>().insideScreen) Steps(1);
  Steps(1);
  Transform& bunkerGun = b.Require<BaseTankerController>().GunChild->transform();
  ASSERT_TRUE(Listed(bunkerGun));
  Pool::Despawn(b);
  EXPECT_FALSE(Listed(bunkerGun));
}

INSTANTIATE_TEST_SUITE_P(Kinds, GroundLife, ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::Values(0, 1, 2)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

// Volleys: when each shot leaves, from the moment the unit enters the screen.
struct Pattern {
  const char* kind;
  int difficulty;
  const char* bullet;
  int perShot;             // bullets of one shot
  int shots;               // shots a volley
  float first, gap, rest;  // seconds
};
const Pattern kPatterns[] = {
    {"Tank1", 0, "TwinBolt", 2, 3, 0.5f, 1, 3},
    {"Tank1", 3, "TwinBolt", 2, 3, 0.5f, 1, 3},
    {"Tank1", 2, "TwinBolt", 2, 3, 0.5f, 0.7f, 2.5f},
    {"Tank2", 2, "TwinBolt", 1, 10, 0.5f, 0.8f, 1.2f},
    {"Tank2", 0, "TwinBolt", 1, 6, 0.5f, 1.2f, 1.2f},
    {"Tank3", 1, "FireBall", 1, 1, 1.5f, 0, 3.1f},
    {"BunkerType3", 1, "DriftingMine", 2, 2, 2, 0.25f, 2.5f},
    {"BunkerType4", 0, "Missile5", 2, 4, 1, 0.2f, 3},
    {"BunkerType5", 2, "CurlingOrb", 3, 14, 0.5f, 0.15f, 0.8f},
    {"BunkerType6", 1, "BulletEnemy", 4, 7, 0.5f, 0.15f, 1.75f},
    {"BunkerType6", 7, "BulletEnemy", 4, 6, 0.5f, 0.15f, 2},
    {"Bunker2", 0, "Missile5", 1, 3, 2, 0.8f, 2},
    {"Bunker2Red", 2, "Missile5", 2, 3, 2, 0.5f, 2},
    {"Bunker2Blue", 0, "BulletBunker2", 1, 6, 2, 0.15f, 2.3f},
    {"FixedBunker1", 1, "TwinBolt", 3, 3, 1.f / 60, 0.2f, 1},
    {"FixedBunker1", 5, "TwinBolt", 3, 2, 1.f / 60, 0.25f, 1.2f},
};

class GroundVolleys : public GroundUnits, public ::testing::WithParamInterface<Pattern> {};

TEST_P(GroundVolleys, FireTheirCountsAtTheirTimes) {
  const Pattern& p = GetParam();
  StaticVariable::Choose_difficultly = p.difficulty;
  ship->transform().SetPosition({3, -4.8f});  // out of the line of fire
  double start = Enter(p.kind);
  float second = p.first + p.gap * static_cast<float>(p.shots) + p.rest;
  auto shots = Spawns(p.bullet, start, second + 0.1);
  ASSERT_EQ(static_cast<int>(shots.size()), p.shots + 1);
  for (int i = 0; i <= p.shots; ++i) {
    SCOPED_TRACE(i);
    float want = i < p.shots ? p.first + p.gap * static_cast<float>(i) : second;
    EXPECT_NEAR(shots[static_cast<size_t>(i)].first, want, 0.04);
    EXPECT_EQ(shots[static_cast<size_t>(i)].second, p.perShot);
  }
}

INSTANTIATE_TEST_SUITE_P(Patterns, GroundVolleys, ::testing::ValuesIn(kPatterns), [](const auto& info) {
  return std::string(info.param.kind) + "_" + std::to_string(info.param.difficulty) + "_" + std::to_string(info.index);
});

TEST_F(GroundUnits, Tank2BurnsItsFlameBesideItsCannon) {
  StaticVariable::Choose_difficultly = 2;
  ship->transform().SetPosition({3, -4.8f});
  double start = Enter("Tank2");
  auto spawns = Spawns("FlamePuff", start, 1.5 + 45 * 0.05 + 0.5);
  ASSERT_FALSE(spawns.empty());
  double firstPuff = spawns[0].first;
  int puffs = 0;
  for (auto& [when, n] : spawns) puffs += n;
  EXPECT_NEAR(firstPuff, 1.5, 0.04);
  EXPECT_EQ(puffs, 45);
}

TEST_F(GroundUnits, BunkerType6GivesEachBulletOfAShotItsOwnJitter) {
  ship->transform().SetPosition({3, -4.8f});
  std::vector<float> angles;
  auto spawns = Spawns("BulletEnemy", Enter("BunkerType6"), 0.55, 0, &angles);
  ASSERT_EQ(spawns.size(), 1u);
  ASSERT_EQ(angles.size(), 4u);
  std::set<int> offsets;
  for (float a : angles) offsets.insert(static_cast<int>(std::lround(std::fmod(a + 720.f, 90.f))));
  EXPECT_GT(offsets.size(), 1u);
}

TEST_F(GroundUnits, FireBunkerTakesItsFlameByDifficultyAndKeepsItsOwnOutsideTheTable) {
  struct Case {
    int difficulty;
    float time, delay, turn;
  } cases[] = {{0, 2, 4, 1.5f}, {1, 2.25f, 3.7f, 1.7f}, {2, 2.5f, 3.5f, 2}, {3, 1.8f, 4.2f, 1.4f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    StaticVariable::Choose_difficultly = c.difficulty;
    Object& e = Template("Enemies/FireBunker").Instantiate();
    auto& bunker = e.Require<KZV::App::Enemys::FireBunker>();
    EXPECT_FLOAT_EQ(bunker.timeActiveGun, c.time);
    EXPECT_FLOAT_EQ(bunker.delayAttack, c.delay);
    EXPECT_FLOAT_EQ(bunker.rotateSpeed, c.turn);
    EXPECT_FLOAT_EQ(bunker.fireParticle->main.duration, c.time);
    e.Destroy();
  }
}

TEST(TurretAim, PointsTheDownAxisAtTheTargetAndEasesTowardIt) {
  struct Case {
    Vec2 target;
    float angle;
  } cases[] = {{{0, -3}, 0}, {{3, 0}, 90}, {{-3, 0}, -90}, {{0, 3}, -180}, {{2, -2}, 45}};
  for (const Case& c : cases) EXPECT_NEAR(TurretAimAngle({0, 0}, c.target), c.angle, 1e-4) << c.target.x;
}

}  // namespace
}  // namespace sw
