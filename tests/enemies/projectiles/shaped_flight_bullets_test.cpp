// The bullets that shape their flight: the medium homing shell, the fire ball, the drifting mine, the growing orb
// and the speeding bolt. Their steering, pull, growth and speed-up, their lives and bursts, and that a paused game
// holds them still.
#include "enemies/projectiles/shaped_flight_bullets.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "../../battle/battle_fixture.hpp"

namespace sw {
namespace {

class ShapedFlightTest : public test::BattleFixture {
 protected:
  // An inactive shot with a hidden burst child and a shown body child (with a sprite), as the templates lay out.
  template <class Kind>
  Object& Shot(int glowChildren = 0) {
    Object& o = world.Create("Shot");
    o.SetActive(false);
    o.SetLayer(Layer("EnemyBullet"));
    o.SetTag("bullet_enemy");
    o.Add<CircleCollider>().radius = 0.1f;
    o.Add<Body>().SetGravityScale(0);
    for (int i = 0; i < glowChildren; ++i) world.Create("Glow", &o.transform());
    Object& body = world.Create("Body", &o.transform());
    Sprite& sprite = body.Add<Sprite>();
    Object& burst = world.Create("Burst", &o.transform());
    burst.SetActive(false);
    Kind& k = o.Add<Kind>();
    if constexpr (requires { k.m_renderer = Ref<Object>(body); }) k.m_renderer = body;
    if constexpr (requires { k.m_renderer = Ref<Sprite>(sprite); }) k.m_renderer = sprite;
    if constexpr (requires { k.m_explosion = Ref<Object>(burst); }) k.m_explosion = burst;
    return o;
  }
  static Object& Burst(Object& shot) { return shot.transform().child(shot.transform().childCount() - 1).object(); }
  static Body& BodyOf(Object& shot) { return shot.Require<Body>(); }
};

TEST_F(ShapedFlightTest, TheMediumShellSteersItsNoseOntoTheShipThenFliesStraightAndBurstsAtTwoAndAHalfSeconds) {
  Ship("Player", {3, -6});
  Object& s = Pool::Spawn(Shot<mEnemy18_bullet_medium>(), {0, 3}, 180);  // flying down
  auto& shell = s.Require<mEnemy18_bullet_medium>();
  EXPECT_GE(shell.timeHoming, 1.9f);
  EXPECT_LE(shell.timeHoming, 2.1f);
  EXPECT_GE(shell.rotateSpeed, 270.f);
  EXPECT_LE(shell.rotateSpeed, 330.f);
  Run(0.6f);
  Vec2 toShip = (Vec2{3, -6} - s.transform().position()).Normalized();
  EXPECT_GT(Vec2::Dot(s.transform().up(), toShip), 0.95f);
  EXPECT_NEAR(BodyOf(s).velocity().Length(), 3.5f, 1e-3f);
  EXPECT_EQ(shell.BulletDamage, 20);
  Run(1.6f);  // past its homing time: straight on
  EXPECT_EQ(BodyOf(s).angularVelocity(), 0.f);
  Run(0.35f);  // 2.55 s: the burst, and it lingers 1.5 s
  EXPECT_TRUE(Burst(s).activeSelf());
  EXPECT_FALSE(s.Require<CircleCollider>().enabled());
  EXPECT_EQ(BodyOf(s).velocity(), (Vec2{0, 0}));
  Run(1.4f);
  EXPECT_TRUE(s.activeSelf());
  Run(0.15f);
  EXPECT_FALSE(s.activeSelf());
  EXPECT_FALSE(Burst(s).activeSelf());
}

TEST_F(ShapedFlightTest, TheMediumShellWithoutItsShipSkipsAFrameAndTakesTheNextShip) {
  Object& s = Pool::Spawn(Shot<mEnemy18_bullet_medium>(), {0, 3}, 180);
  world.Frame();
  EXPECT_EQ(BodyOf(s).velocity(), (Vec2{0, 0}));  // no ship, no flight that frame
  Ship("Player", {-2, 0});
  world.Frame();  // taken again, still no step
  float homing = s.Require<mEnemy18_bullet_medium>().timeHoming;
  world.Frame();
  EXPECT_LT(s.Require<mEnemy18_bullet_medium>().timeHoming, homing);
  EXPECT_LT(BodyOf(s).angularVelocity(), 0.f);  // turning its nose clockwise, toward the ship on the left below
  EXPECT_NEAR(BodyOf(s).velocity().Length(), 3.5f, 1e-3f);

  Pool::Despawn(s);
  Ship("Player", {0, 0});
  Object& hit = Pool::Spawn(Shot<mEnemy18_bullet_medium>(), {0, 1}, 180);
  Run(0.3f);
  EXPECT_EQ(player->hits, (std::vector<int>{20}));
  EXPECT_TRUE(Burst(hit).activeSelf());
  EXPECT_FALSE(hit.Require<CircleCollider>().enabled());
}

TEST_F(ShapedFlightTest, TheFireBallHomesSevenSecondsWithAFallingTurnThenCoastsTwo) {
  Ship("Player", {0, -30});
  Object& f = Pool::Spawn(Shot<BulletFireBall>(), {0, 3}, 90);  // its left side points down
  auto& ball = f.Require<BulletFireBall>();
  EXPECT_EQ(ball.BulletDamage, 27);
  world.Frame();
  EXPECT_NEAR(BodyOf(f).velocity().y, -3, 1e-4f);
  Run(1.6f);  // past its straight start of 0.5 to 1.5 s
  EXPECT_LT(ball.rotateSpeed, 600.f);
  Run(4.5f);
  EXPECT_FLOAT_EQ(ball.rotateSpeed, 3);  // from 600 by 3 a frame while above 5
  Run(3);                                // at most 8.5 s after launch the homing is over
  EXPECT_LE(ball.timeHoming, 0.f);
  EXPECT_EQ(BodyOf(f).angularVelocity(), 0.f);
  EXPECT_TRUE(f.activeSelf());
  Run(2);
  EXPECT_FALSE(f.activeSelf());
}

TEST_F(ShapedFlightTest, TheMineShootsOutStopsAndDriftsWithAPullCappedAtOne) {
  Ship("Player", {3, -4});                // off its line of launch
  Object& proto = Shot<BulletEnemy9>(1);  // child 0 its glow, child 2 its burst
  Object& m = Pool::Spawn(proto, {0, 3}, 0);
  auto& mine = m.Require<BulletEnemy9>();
  EXPECT_EQ(mine.BulletDamage, 27);
  EXPECT_GE(mine.speed, 8.f);
  EXPECT_LE(mine.speed, 13.f);
  EXPECT_NEAR(BodyOf(m).velocity().y, -mine.speed, 1e-3f);  // pushed down its own axis
  EXPECT_EQ(m.Require<CircleCollider>().radius, 0.1f);
  Run(0.85f);
  EXPECT_TRUE(mine.isFollow);
  EXPECT_TRUE(BodyOf(m).sleeping());
  EXPECT_EQ(m.Require<CircleCollider>().radius, 0.3f);

  struct Case {
    float distance, follow, pull;  // units, pull strength, units a second
  } cases[] = {{0.7f, 0.8f, 1}, {4, 0.8f, 0.2f}, {2, 1, 0.5f}};
  for (const Case& c : cases) {
    mine.followSpeed = c.follow;
    m.transform().SetPosition({3, -4 + c.distance});
    world.Frame();
    EXPECT_NEAR(mine.suction, c.pull, 1e-4f) << c.distance;
    EXPECT_NEAR(m.transform().position().y, -4 + c.distance - c.pull / 60, 1e-4f) << c.distance;
  }
  m.transform().SetPosition({2, 3});
  Run(4.15f);  // 5 s after it was fired: the burst, then the pool
  EXPECT_TRUE(Burst(m).activeSelf());
  EXPECT_FALSE(m.transform().child(0).object().activeSelf());
  EXPECT_FALSE(m.transform().child(1).object().Get<Sprite>()->enabled());
  Run(0.35f);
  EXPECT_FALSE(m.activeSelf());

  Object& again = Pool::Spawn(proto, {0, 3}, 0);  // whole again
  EXPECT_FALSE(again.Require<BulletEnemy9>().isFollow);
  EXPECT_TRUE(again.transform().child(0).object().activeSelf());
  EXPECT_TRUE(again.Require<CircleCollider>().enabled());
  EXPECT_FALSE(Burst(again).activeSelf());
}

TEST_F(ShapedFlightTest, TheOrbGrowsAlongTheDiagonalAndAHitBurstsItOnce) {
  Ship("Player", {0, 0});
  Object& proto = Shot<BulletEnemy13>();
  auto& kind = proto.Require<BulletEnemy13>();
  kind.scaleSpeed = std::sqrt(3.f), kind.scaleValue = 1.2f, kind.f_lifeTime = 0.8f;
  Object& o = Pool::Spawn(proto, {0, 2.5f}, 0);
  EXPECT_EQ(o.transform().localScale(), (Vec2{0, 0}));
  EXPECT_NEAR(BodyOf(o).velocity().y, -3, 1e-4f);
  EXPECT_EQ(o.Require<BulletEnemy13>().BulletDamage, 35);
  Run(0.5f);
  EXPECT_NEAR(o.transform().localScale().x, 0.5f, 0.02f);  // one unit a second on each axis
  Run(0.25f);  // it reached the ship at 0.71 s, before its life of 0.8 s was up
  EXPECT_EQ(player->hits, (std::vector<int>{35}));
  EXPECT_TRUE(Burst(o).activeSelf());
  EXPECT_TRUE(BodyOf(o).sleeping());
  Run(0.2f);
  EXPECT_TRUE(o.activeSelf());
  Run(0.1f);
  EXPECT_FALSE(o.activeSelf());  // 0.3 s after the hit
  Object& again = Pool::Spawn(proto, {3, 2.5f}, 0);
  Run(0.9f);
  EXPECT_NEAR(again.transform().localScale().x, 0.9f, 0.02f);
  EXPECT_TRUE(Burst(again).activeSelf());  // its life is up
}

TEST_F(ShapedFlightTest, TheBoltGainsItsDeltaEveryFrameToItsDifficultysTopAndGoesASecondLater) {
  struct Case {
    int difficulty;
    float top;
    int frames, damage;
  } cases[] = {{0, 9, 36, 5}, {1, 12.1f, 37, 6}, {2, 15.3f, 38, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    difficulty = c.difficulty;
    Object& proto = Shot<BulletMenemy15>();
    auto& kind = proto.Require<BulletMenemy15>();
    kind.BulletDamage_Normal = 5, kind.BulletDamage_Hard = 6, kind.BulletDamage_Crazy = 7;
    Object& b = Pool::Spawn(proto, {0, 0}, 0);
    auto& bolt = b.Require<BulletMenemy15>();
    EXPECT_EQ(bolt.BulletDamage, c.damage);
    for (int i = 1; i < c.frames; ++i) world.Frame();
    EXPECT_LT(bolt.currentSpeed, bolt.maxSpeed);
    world.Frame();
    EXPECT_NEAR(BodyOf(b).velocity().y, c.top, 1e-2f);
    Run(0.98f);
    EXPECT_TRUE(b.activeSelf());
    Run(0.05f);
    EXPECT_FALSE(b.activeSelf());
  }
  Object& proto = Shot<BulletMenemy15>();
  proto.Require<BulletMenemy15>().BulletDamage_Crazy = 7;
  Object& b = Pool::Spawn(proto, {0, 0}, 0);  // a crazy flight, then one outside the table keeps its values
  Pool::Despawn(b);
  difficulty = 4;
  Object& again = Pool::Spawn(proto, {0, 0}, 0);
  ASSERT_EQ(&again, &b);
  EXPECT_EQ(again.Require<BulletMenemy15>().maxSpeed, 15.f);
  EXPECT_EQ(again.Require<BulletMenemy15>().deltaSpeed, 0.35f);
  EXPECT_EQ(again.Require<BulletMenemy15>().BulletDamage, 7);
}

TEST_F(ShapedFlightTest, APausedGameHoldsTheirStepsStill) {
  Ship("Player", {3, -3});
  Object& bolt = Pool::Spawn(Shot<BulletMenemy15>(), {0, 0}, 0);
  Object& orb = Pool::Spawn(Shot<BulletEnemy13>(), {1, 0}, 0);
  Object& shell = Pool::Spawn(Shot<mEnemy18_bullet_medium>(), {2, 3}, 180);
  Run(0.2f);
  float speed = bolt.Require<BulletMenemy15>().currentSpeed;
  float size = orb.transform().localScale().x;
  float homing = shell.Require<mEnemy18_bullet_medium>().timeHoming;
  Time::SetScale(0);
  Run(1);
  EXPECT_EQ(bolt.Require<BulletMenemy15>().currentSpeed, speed);
  EXPECT_EQ(orb.transform().localScale().x, size);
  EXPECT_EQ(shell.Require<mEnemy18_bullet_medium>().timeHoming, homing);
  Time::SetScale(1);
  Run(0.1f);
  EXPECT_GT(bolt.Require<BulletMenemy15>().currentSpeed, speed);
}

}  // namespace
}  // namespace sw
