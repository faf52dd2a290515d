// The generic projectile kinds: how each steers, speeds up, aims, lives and ends, and what a hit shows.
#include <gtest/gtest.h>

#include "../../battle/battle_fixture.hpp"
#include "enemies/projectiles/homing_missiles.hpp"
#include "enemies/projectiles/straight_projectiles.hpp"

namespace sw {
namespace {

class ProjectileKindsTest : public test::BattleFixture {
 protected:
  // An inactive shot on the enemy-bullet layer with an explosion child (hidden) and a body child.
  template <class Kind>
  Object& Shot() {
    Object& o = world.Create("Shot");
    o.SetActive(false);
    o.SetLayer(Layer("EnemyBullet"));
    o.SetTag("bullet_enemy");
    o.Add<CircleCollider>().radius = 0.1f;
    o.Add<Body>();
    Object& blast = world.Create("Explosion", &o.transform());
    blast.SetActive(false);
    Object& body = world.Create("Body", &o.transform());
    Kind& k = o.Add<Kind>();
    if constexpr (requires { k.m_explosion; }) k.m_explosion = blast, k.m_renderer = body;
    if constexpr (requires { k._explosion = Ref<Object>(blast); }) k._explosion = blast, k._renderer = body;
    return o;
  }
  static Object& Explosion(Object& shot) { return shot.transform().child(0).object(); }
  static Body& BodyOf(Object& shot) { return shot.Require<Body>(); }
};

TEST_F(ProjectileKindsTest, AHomingMissileTurnsForItsHomingTimeAndVanishesUnseenAtTheEndOfItsLife) {
  Ship("Player", {8, -12});  // beyond its reach in 3 s
  Object& proto = Shot<BaseHomingMissile>();
  Object& m = Pool::Spawn(proto, {0, 3}, 0);  // its down axis points down the screen
  Run(0.5f);
  EXPECT_NE(BodyOf(m).angularVelocity(), 0.f);
  Vec2 tail = -m.transform().up();
  EXPECT_GT(Vec2::Dot(tail, (player->transform().position() - m.transform().position()).Normalized()), 0.9f);
  Run(1.1f);  // past 1.5 s
  EXPECT_EQ(BodyOf(m).angularVelocity(), 0.f);
  EXPECT_NEAR(BodyOf(m).velocity().Length(), 5.f, 1e-3f);
  Run(1.45f);  // 3 s: the vanish starts, hiding the body and showing no explosion
  EXPECT_FALSE(m.transform().child(1).object().activeSelf());
  EXPECT_FALSE(Explosion(m).activeSelf());
  EXPECT_TRUE(m.activeSelf());
  Run(1.f);
  EXPECT_FALSE(m.activeSelf());
  EXPECT_TRUE(player->hits.empty());
}

TEST_F(ProjectileKindsTest, AMissileHitStopsItsSteeringAndLifeAndShowsItsExplosionUntilItGoes) {
  Ship("Player", {0, -4});
  Object& proto = Shot<BaseHomingMissile>();
  Object& m = Pool::Spawn(proto, {4, 3}, 0);
  Run(1.f);
  m.transform().SetPosition(player->transform().position());
  Run(1.f / 60);
  EXPECT_EQ(player->hits, (std::vector<int>{35}));
  EXPECT_EQ(BodyOf(m).angularVelocity(), 0.f);
  EXPECT_TRUE(Explosion(m).activeSelf());
  EXPECT_FALSE(m.Require<CircleCollider>().enabled());
  Run(0.95f);
  EXPECT_TRUE(m.activeSelf());
  Run(0.1f);
  EXPECT_FALSE(m.activeSelf());  // 1 s of vanish

  Object& again = Pool::Spawn(proto, {4, 3}, 0);  // the old life timer never ends the new flight
  EXPECT_FALSE(Explosion(again).activeSelf());
  EXPECT_TRUE(again.Require<CircleCollider>().enabled());
  Run(2.9f);
  EXPECT_TRUE(again.transform().child(1).object().activeSelf());
}

TEST_F(ProjectileKindsTest, TheSpeedingMissileGainsItsDeltaEveryHomingFrameAndKeepsItAfter) {
  Ship("Player", {0, -40});
  Object& m = Pool::Spawn(Shot<BaseProjectileAddForce>(), {0, 3}, 0);
  auto& shot = m.Require<BaseProjectileAddForce>();
  for (int i = 1; i < 90; ++i) world.Frame();  // the first homing frame ran on the spawn
  EXPECT_NEAR(shot.speedMove, 9.5f, 1e-3f);
  EXPECT_NEAR(BodyOf(m).velocity().Length(), 9.5f, 1e-3f);
  Run(1);
  EXPECT_NEAR(BodyOf(m).velocity().Length(), shot.speedMove, 1e-3f);
  EXPECT_LE(shot.speedMove, 9.6f + 1e-3f);  // the homing ends within a frame of 1.5 s
  EXPECT_EQ(shot.BulletDamage, 0);
}

TEST_F(ProjectileKindsTest, TheRandomMissileSwervesOneWayForItsWholeTurnAndItsDamageIsTheTables) {
  for (int flight = 0; flight < 6; ++flight) {
    Object& m = Pool::Spawn(Shot<BaseRandomMissile>(), {0, 3}, 0);
    auto& shot = m.Require<BaseRandomMissile>();
    EXPECT_GE(shot.timeChangeDirection, 0.2f - Time::kFrameSeconds);
    EXPECT_LE(shot.timeChangeDirection, 1.f);
    EXPECT_EQ(shot.BulletDamage, 35);
    float first = BodyOf(m).angularVelocity();
    EXPECT_LE(std::fabs(first), 125.f);
    while (shot.timeChangeDirection > 0) {
      EXPECT_EQ(BodyOf(m).angularVelocity(), first);
      world.Frame();
    }
    world.Frame();
    EXPECT_EQ(BodyOf(m).angularVelocity(), 0.f);
    m.SetActive(false);
  }
}

TEST_F(ProjectileKindsTest, TheAimedShotPointsItsDownAxisAtTheTargetItFoundFirstForEveryFlight) {
  Ship("Player", {3, 0});
  Object& proto = Shot<BaseBulletDetectTarget>();
  proto.Require<BaseBulletDetectTarget>().speed = 4;
  Object& s = Pool::Spawn(proto, {0, 3}, 0);
  EXPECT_NEAR(Vec2::Dot(-s.transform().up(), Vec2{3, -3}.Normalized()), 1.f, 1e-4f);
  EXPECT_NEAR(BodyOf(s).velocity().Length(), 4.f, 1e-4f);
  Ref<test::FakeShip> first = player;
  Pool::Despawn(s);
  Ship("Player", {-3, 3});  // a new ship: the shot keeps the target of its first flight
  first->transform().SetPosition({0, -2});
  Object& again = Pool::Spawn(proto, {0, 3}, 0);
  EXPECT_EQ(&again, &s);
  EXPECT_NEAR(Vec2::Dot(-again.transform().up(), Vec2{0, -1}), 1.f, 1e-4f);
}

TEST_F(ProjectileKindsTest, StraightKindsOnAHitAndOnOtherContacts) {
  Ship("Player", {0, -4});
  Ship("SupportShip", {0, -2});
  Object& other = world.Create("PlayerShot");
  other.SetTag("bullet_player");
  other.SetLayer(Layer("Player"));  // a layer the shot touches, with a tag it does not care for
  other.transform().SetPosition({2, 0});
  other.Add<CircleCollider>().radius = 0.2f;

  // The plain boss shot: another contact only shows the explosion; a ship hit vanishes it.
  Object& boss = Pool::Spawn(Shot<BaseNormalProjectileBoss>(), {2, 0.1f}, 0);
  Run(2.f / 60);
  EXPECT_TRUE(Explosion(boss).activeSelf());
  EXPECT_TRUE(boss.Require<CircleCollider>().enabled());
  boss.transform().SetPosition({0, -4});
  Run(1.f / 60);
  EXPECT_EQ(player->hits, (std::vector<int>{20}));
  EXPECT_FALSE(boss.Require<CircleCollider>().enabled());

  // The random-speed shot with one speed flies at it; it ignores other contacts.
  Object& rs = Shot<BaseProjectileRandomSpeed>();
  rs.Require<BaseProjectileRandomSpeed>().minSpeed = rs.Require<BaseProjectileRandomSpeed>().maxSpeed = 7;
  Object& r = Pool::Spawn(rs, {2, 0.1f}, 0);
  EXPECT_NEAR(BodyOf(r).velocity().Length(), 7.f, 1e-4f);
  Run(2.f / 60);
  EXPECT_FALSE(Explosion(r).activeSelf());
  Run(3);  // its end of life shows its explosion in the vanish
  EXPECT_TRUE(Explosion(r).activeSelf());
  Run(0.35f);
  EXPECT_FALSE(r.activeSelf());
}

TEST_F(ProjectileKindsTest, TheShotThatPassesThroughHurtsEachShipItCrossesAndLeavesAnEffectAtEach) {
  Ship("Player", {0, 1});
  Ship("SupportShip", {0, -1});
  Object& effect = world.Create("Effect");
  effect.SetActive(false);
  effect.Add<test::ExplosionNote>();
  Object& proto = Shot<BaseProjectileDontDestroyOnImpact>();
  auto& kind = proto.Require<BaseProjectileDontDestroyOnImpact>();
  kind._explosion = Template(effect);
  kind.damage = 27;
  kind.speed = 6;
  Object& s = Pool::Spawn(proto, {0, 3}, 0);
  Run(1.f);
  EXPECT_TRUE(s.activeSelf());
  EXPECT_EQ(player->hits, (std::vector<int>{27}));
  EXPECT_EQ(support->hits, (std::vector<int>{27}));
  EXPECT_EQ(Logged(), "Effect, Effect");
}

}  // namespace
}  // namespace sw
