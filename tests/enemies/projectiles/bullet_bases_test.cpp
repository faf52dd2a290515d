// The bullet bases: the straight bullet's damage by difficulty, life and effects; the path bullet's timing, its
// path turning with the gun, its end-of-path step and reuse; the missile's records by difficulty, homing and
// swerving.
#include "enemies/projectiles/bullet_bases.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "../../battle/battle_fixture.hpp"

namespace sw {
namespace {

// Notes the end of its path, to show the step runs through the virtual slot.
class NotedOrbit : public KZV::BulletOrbit {
 public:
  int done = 0;

 protected:
  void ActionMoveDone() override {
    BulletOrbit::ActionMoveDone();
    ++done;
  }
};
const bool kNotedOrbit = RegisterComponent<NotedOrbit>("NotedOrbit");

class BulletBasesTest : public test::BattleFixture {
 protected:
  Object& Shot(const char* name) {
    Object& o = world.Create(name);
    o.SetActive(false);
    o.SetLayer(Layer("EnemyBullet"));
    o.SetTag("bullet_enemy");
    o.Add<CircleCollider>().radius = 0.1f;
    o.Add<Body>().SetGravityScale(0);
    return o;
  }
  // An inactive effect whose spawns note its name.
  Template Effect(const char* name) {
    Object& o = world.Create(name);
    o.SetActive(false);
    o.Add<test::ExplosionNote>();
    return Template(o);
  }
  // A path bullet whose points lie straight up its own axis, `length` units long in all.
  NotedOrbit& Orbit(Object& o, float length) {
    Object& path = world.Create("Path", &o.transform());
    for (int i = 1; i <= 4; ++i)
      world.Create("P", &path.transform()).transform().SetLocalPosition({0, length * static_cast<float>(i) / 4});
    NotedOrbit& b = o.Add<NotedOrbit>();
    b.containPointOrbit = path.transform();
    b.lifetime = 10;
    b.Damage_Normal = 11, b.Damage_Hard = 22, b.Damage_Crazy = 33;
    return b;
  }
};

TEST_F(BulletBasesTest, TheStraightBulletTakesItsDifficultysDamageAndKeepsItOutsideTheTable) {
  Object& proto = Shot("Direct");
  auto& d = proto.Add<BulletDirect>();
  d.lifeTime = 5, d.Damage_Normal = 10, d.Damage_Hard = 20, d.Damage_Crazy = 30;
  for (auto [d, want] : {std::pair{1, 20}, {2, 30}, {7, 30}, {0, 10}, {-1, 10}}) {
    difficulty = d;
    Object& b = Pool::Spawn(proto, {0, 0}, 180);
    EXPECT_EQ(b.Require<BulletDirect>().BulletDamage, want) << d;
    EXPECT_NEAR(b.Require<Body>().velocity().y, -9, 1e-4f);  // up its own axis, turned to face down
    Pool::Despawn(b);
  }
}

TEST_F(BulletBasesTest, TheStraightBulletEndsWithItsEffectsOrASpark) {
  Ship("Player", {0, -2});
  Object& proto = Shot("Direct");
  auto& d = proto.Add<BulletDirect>();
  d.Damage_Normal = 40;
  d.effectDeSpawn = Effect("Fizzle");
  Object& b = Pool::Spawn(proto, {3, 0}, 0);  // a life of 0 s ends it a frame later
  world.Frame();
  EXPECT_FALSE(b.activeSelf());
  EXPECT_EQ(Logged(), "Fizzle");
  EXPECT_EQ(b.Require<Body>().velocity(), (Vec2{0, 0}));

  log.clear();
  Pool::Spawn(proto, {0, -2.5f}, 0).Require<BulletDirect>().lifeTime = 3;  // no hit effect: the spark
  Run(2.f / 60);
  Object& c = Pool::Spawn(proto, {0, -2.5f}, 0);
  c.Require<BulletDirect>().explosionEffect = Effect("Splash");
  Run(2.f / 60);
  EXPECT_EQ(player->hits, (std::vector<int>{40, 40}));
  EXPECT_EQ(Logged(), "Explosion_Spark, Splash");
  EXPECT_FALSE(c.activeSelf());
}

TEST_F(BulletBasesTest, APathBulletTakesItsTimeOrItsSpeedWhateverThePathsLength) {
  struct Case {
    bool isDuration;
    float length, speed, seconds;
  } cases[] = {{true, 2, 2, 2}, {true, 6, 2, 2}, {false, 6, 2, 3}, {false, 2, 4, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    Object& proto = Shot("Orbit");
    NotedOrbit& o = Orbit(proto, c.length);
    o.isDurationMove = c.isDuration, o.speed = c.speed;
    Object& b = Pool::Spawn(proto, {0, 0}, 0);
    auto& live = b.Require<NotedOrbit>();
    Run(c.seconds - 0.1f);
    EXPECT_EQ(live.done, 0);
    Run(0.15f);
    EXPECT_EQ(live.done, 1);
    EXPECT_NEAR(b.transform().position().y, c.length, 1e-3f);
    Run(1);
    EXPECT_NEAR(b.transform().position().y, c.length, 1e-3f);  // it rests at the end
  }
}

TEST_F(BulletBasesTest, APathBulletsPathTurnsWithItsGunAndStartsAfreshWhenReused) {
  difficulty = 1;
  Ship("Player", {-3, 0});
  Object& proto = Shot("Orbit");
  NotedOrbit& o = Orbit(proto, 2);
  o.isDurationMove = true, o.speed = 1, o.lifetime = 1.5f;
  o.effectHit = Effect("Puff");
  for (int flight = 0; flight < 2; ++flight) {
    SCOPED_TRACE(flight);
    log.clear();
    Object& b = Pool::Spawn(proto, {1, 1}, 90);  // its up axis points left
    Run(1.05f);
    EXPECT_NEAR(b.transform().position().x, -1, 1e-3f);
    EXPECT_NEAR(b.transform().position().y, 1, 1e-3f);
    Run(0.5f);  // the end of its life shows its effect
    EXPECT_FALSE(b.activeSelf());
    EXPECT_EQ(Logged(), "Puff");
  }
  Object& hit = Pool::Spawn(proto, {-1.5f, 0}, 90);
  Run(0.6f);
  EXPECT_EQ(player->hits, (std::vector<int>{22}));
  EXPECT_FALSE(hit.activeSelf());
  EXPECT_EQ(Logged(), "Puff, Puff");
}

class MissileTest : public BulletBasesTest {
 protected:
  Object& Missile(bool random) {
    Object& o = Shot("Missile");
    auto& m = o.Add<MissileBullet>();
    m.isRandomDirection = random;
    for (int d = 0; d < 3; ++d)
      m.paraBullet[static_cast<size_t>(d)] = {.moveSpeed = 2.f + static_cast<float>(d),
                                              .rotateSpeed = 200,
                                              .timeFollow = 1,
                                              .delayDestroy = 0.5f,
                                              .bulletDamage = 10 * (d + 1)};
    return o;
  }
};

TEST_F(MissileTest, EachDifficultyFliesItsOwnRecordAndAnOutsideValueTheNearest) {
  Ship("Player", {0, -20});
  for (auto [d, speed] : {std::pair{1, 3.f}, {2, 4.f}, {9, 4.f}, {-3, 2.f}}) {
    difficulty = d;
    Object& m = Pool::Spawn(Missile(false), {0, 3}, 90);  // its left side points down
    world.Frame();
    EXPECT_NEAR(m.Require<Body>().velocity().y, -speed, 1e-4f) << d;
    // One frame, 0.1 s, the steering and the straight flight: then it goes.
    Run(0.1f + 1 + 0.5f - 2.f / 60);
    EXPECT_TRUE(m.activeSelf());
    Run(3.f / 60);
    EXPECT_FALSE(m.activeSelf());
  }
}

TEST_F(MissileTest, ItHomesOnTheShipHitsWithItsRecordsDamageAndStopsSteeringWithoutAShip) {
  difficulty = 1;
  Ship("Player", {1.5f, 0.5f});
  Object& m = Pool::Spawn(Missile(false), {0, 3}, 90);
  Run(0.4f);
  Vec2 flight = -m.transform().right();
  EXPECT_GT(Vec2::Dot(flight, (Vec2{1.5f, 0.5f} - m.transform().position()).Normalized()), 0.9f);
  Run(1);
  EXPECT_EQ(player->hits, (std::vector<int>{20}));
  EXPECT_FALSE(m.activeSelf());
  EXPECT_EQ(Logged(), "Explosion_Small");

  player->object().Destroy();
  world.Frame();
  Object& lone = Pool::Spawn(Missile(false), {0, 3}, 90);
  Run(0.2f);
  EXPECT_EQ(lone.Require<MissileBullet>().timeHoming, 0.f);
  EXPECT_EQ(lone.Require<Body>().angularVelocity(), 0.f);
  Run(0.5f);
  EXPECT_FALSE(lone.activeSelf());
}

TEST_F(MissileTest, ASwervingMissileTurnsAtOneDrawnRateForItsWholeSteering) {
  std::set<float> rates;
  for (int flight = 0; flight < 12; ++flight) {
    Object& m = Pool::Spawn(Missile(true), {0, 3}, 90);
    Run(0.2f);
    float rate = m.Require<Body>().angularVelocity();
    EXPECT_GE(rate, -50.f);
    EXPECT_LE(rate, 49.f);
    EXPECT_EQ(rate, std::round(rate));
    Run(0.5f);
    EXPECT_EQ(m.Require<Body>().angularVelocity(), rate);
    rates.insert(rate);
    Pool::Despawn(m);
  }
  EXPECT_GT(rates.size(), 3u);
}

}  // namespace
}  // namespace sw
