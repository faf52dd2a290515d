// Enemy projectiles: whom the hit rule hurts, the layers they can touch, the life timer across reuse, and the
// homing bullet's one vanish.
#include <gtest/gtest.h>

#include "../../battle/battle_fixture.hpp"
#include "../ground/ground_fixture.hpp"
#include "enemies/projectiles/base_bullet_enemy.hpp"
#include "enemies/projectiles/bullet_supper_small_enemy3.hpp"
#include "enemies/projectiles/hit_rule.hpp"

namespace sw {
namespace {

class EnemyBulletTest : public test::BattleFixture {
 protected:
  Object& Bullet() {
    Object& o = world.Create("Bullet");
    o.SetActive(false);
    o.SetLayer(Layer("EnemyBullet"));
    o.SetTag("bullet_enemy");
    o.Add<CircleCollider>().radius = 0.1f;
    o.Add<Body>();
    o.Add<BaseBulletEnemy>();
    return o;
  }
  Collider& Tagged(const char* tag, Vec2 at) {
    Object& o = world.Create(tag);
    o.SetTag(tag);
    o.transform().SetPosition(at);
    return o.Add<CircleCollider>();
  }
};

TEST_F(EnemyBulletTest, TheHitRuleChoosesTheShipByTagAndRule) {
  test::FakeShip& ship = Ship("Player", {0, -4});
  test::FakeShip& wing = Ship("SupportShip", {1, -4});
  Collider& onPlayer = Tagged("Player", {5, 5});  // the tag decides, not the object that carries it
  Collider& onWing = Tagged("SupportShip", {5, 5});
  Collider& onEnemy = Tagged("enemy", {5, 5});
  HealthManager* none = nullptr;
  struct Case {
    TargetRule rule;
    Collider* touched;
    Vec2 from;
    HealthManager* expected;
  } cases[] = {
      {TargetRule::Standard, &onPlayer, {}, &ship},         {TargetRule::Standard, &onWing, {}, &wing},
      {TargetRule::Standard, &onEnemy, {}, none},           {TargetRule::PlayerOnly, &onWing, {}, none},
      {TargetRule::AnyContact, &onEnemy, {}, &ship},        {TargetRule::NearestShip, &onEnemy, {0.9f, -3}, &wing},
      {TargetRule::NearestShip, &onEnemy, {-1, -3}, &ship},
  };
  for (const Case& c : cases) EXPECT_EQ(HitTarget(c.rule, *c.touched, c.from), c.expected);

  EXPECT_TRUE(HitShip(TargetRule::Standard, onPlayer, {}, 0));  // a zero still reaches the ship
  Time::SetScale(0);
  EXPECT_FALSE(HitShip(TargetRule::Standard, onPlayer, {}, 22));  // nothing deals damage while paused
  Time::SetScale(1);
  EXPECT_EQ(ship.hits, (std::vector<int>{0}));
  support.reset();
  EXPECT_EQ(HitTarget(TargetRule::Standard, onWing, {}), none);  // no support ship out: the contact is ignored
}

TEST_F(EnemyBulletTest, EnemyBulletsTouchThePlayersLayerTheBoundaryAndMetalBlocksOnly) {
  const LayerMatrix& m = Physics::layers();
  int bullet = Layer("EnemyBullet");
  for (const char* other : {"Player", "Boundary", "MetalBox"}) EXPECT_TRUE(m.Meets(bullet, Layer(other))) << other;
  for (const char* other : {"Enemy", "PlayerBullet", "EnemyBullet", "Pickup", "ScreenArea", "Ground", "EnemyRam"})
    EXPECT_FALSE(m.Meets(bullet, Layer(other))) << other;
  // Player shots spend themselves on targets only; the boundary never takes a ship.
  for (const char* other : {"ScreenArea", "Player", "Pickup"})
    EXPECT_FALSE(m.Meets(Layer("PlayerBullet"), Layer(other)));
  EXPECT_FALSE(m.Meets(Layer("Boundary"), Layer("Player")));
  // What hurts on any touch meets the ships alone.
  for (const char* other : {"Enemy", "EnemyBullet", "PlayerBullet", "Boundary", "ScreenArea", "Ground", "MetalBox"})
    EXPECT_FALSE(m.Meets(Layer("EnemyRam"), Layer(other))) << other;
  EXPECT_TRUE(m.Meets(Layer("EnemyRam"), Layer("Player")));
  EXPECT_EQ(Layer("ScreenArea"), 17);
  EXPECT_TRUE(m.Meets(Layer("Enemy"), 17));
}

// The real content, loaded.
class EnemyShotContent : public test::GroundFixture {};

TEST_F(EnemyShotContent, NoEnemyShotFallsUnderTheWorldsGravity) {
  // The world's gravity is for pickups; an enemy shot flies only as its own rule moves it.
  int checked = 0;
  for (const std::string& name : Templates::Names()) {
    if (!name.starts_with("Bullets/Enemy/")) continue;
    std::vector<Body*> bodies;
    Templates::Prototype(name).GetAllInChildren(bodies, true);
    for (const Body* b : bodies) EXPECT_EQ(b->gravityScale(), 0) << name;
    checked += !bodies.empty();
  }
  EXPECT_GT(checked, 30);
}

TEST_F(EnemyBulletTest, AHitEndsTheFlightAndItsOldTimerNeverEndsTheNextOne) {
  test::FakeShip& ship = Ship("Player", {0, -4});
  Object& proto = Bullet();
  Object& shot = Pool::Spawn(proto, {5, 20}, 180);  // off to the side, flying down at 9 units a second
  EXPECT_EQ(shot.Require<BaseBulletEnemy>().BulletDamage, 22);
  Run(2.9f);
  EXPECT_TRUE(shot.activeSelf());
  shot.transform().SetPosition({0, -4});
  Run(1.f / 60);
  EXPECT_FALSE(shot.activeSelf());
  EXPECT_EQ(ship.hits, (std::vector<int>{22}));
  EXPECT_EQ(Logged(), "Explosion_Spark");

  Run(0.1f);
  Object& again = Pool::Spawn(proto, {5, 20}, 180);
  EXPECT_EQ(&again, &shot);
  Run(2.8f);
  EXPECT_TRUE(again.activeSelf());  // a fresh 3 s
  Run(0.3f);
  EXPECT_FALSE(again.activeSelf());
}

TEST_F(EnemyBulletTest, TheHomingBulletHomesAFreshSpellAndVanishesOnce) {
  test::FakeShip& ship = Ship("Player", {0, -4});
  Object& proto = world.Create("Homer");
  proto.SetActive(false);
  proto.SetLayer(Layer("EnemyBullet"));
  proto.Add<CircleCollider>().radius = 0.1f;
  proto.Add<Body>();
  for (const char* child : {"Explosion", "Trail", "Body"}) world.Create(child, &proto.transform());
  proto.transform().child(0).object().SetActive(false);
  proto.Add<BulletSupperSmallEnemy3>();
  Object& shot = Pool::Spawn(proto, {2, 3}, 0);
  auto& homer = shot.Require<BulletSupperSmallEnemy3>();
  EXPECT_NEAR(homer.timeHoming, 1.5f, Time::kFrameSeconds + 1e-4f);  // 1.5 s, less its first step at once
  Run(0.5f);
  Vec2 heading = shot.Require<Body>().velocity().Normalized();
  Vec2 toShip = (ship.transform().position() - shot.transform().position()).Normalized();
  EXPECT_GT(Vec2::Dot(heading, toShip), 0.5f);  // flying tail first toward the ship

  shot.transform().SetPosition({0, -4});
  Run(1.f / 60);
  EXPECT_EQ(ship.hits, (std::vector<int>{22}));
  EXPECT_TRUE(homer.m_explosion->activeSelf());
  EXPECT_FALSE(homer.m_collider->enabled());
  Run(0.32f);
  EXPECT_FALSE(shot.activeSelf());
  EXPECT_EQ(ship.hits.size(), 1u);
  Object& again = Pool::Spawn(proto, {2, 3}, 0);
  EXPECT_NEAR(again.Require<BulletSupperSmallEnemy3>().timeHoming, 1.5f, Time::kFrameSeconds + 1e-4f);
  EXPECT_TRUE(again.Require<BulletSupperSmallEnemy3>().m_collider->enabled());
  EXPECT_FALSE(again.Require<BulletSupperSmallEnemy3>().m_explosion->activeSelf());
}

}  // namespace
}  // namespace sw
