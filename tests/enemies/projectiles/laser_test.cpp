// Beams, links and damage zones: damage per step by difficulty, the beam cut at the ship, sparks at the player,
// the link between two enemies, and the triggers that hurt on any contact or go back to the pool.
#include <gtest/gtest.h>

#include "../../battle/battle_fixture.hpp"
#include "enemies/projectiles/damage_zones.hpp"
#include "enemies/projectiles/laser_connect.hpp"
#include "enemies/projectiles/laser_enemy.hpp"
#include "foundation/data/wave_level.hpp"
#include "platform/particles/particle_system.hpp"

namespace sw {
namespace {

class LaserTest : public test::BattleFixture {
 protected:
  Object& Beam(int baseDamage) {
    Object& o = world.Create("Laser");
    o.SetActive(false);
    o.SetLayer(Layer("EnemyBullet"));
    o.transform().SetPosition({0, 3});
    o.transform().SetRotation(180);  // its line runs down its own y axis: up the local line is down the screen
    o.Add<BoxCollider>().size = {0.3f, 20};
    Vec2 line[] = {{0, 0}, {0, -100}};
    LineRenderer& l = o.Add<LineRenderer>();
    l.useWorldSpace = false;
    l.SetPoints(line);
    for (const char* child : {"Glow", "Core", "Hit"}) world.Create(child, &o.transform());
    o.Add<LaserEnemy>().BaseDamageLaser = baseDamage;
    return o;
  }
};

TEST_F(LaserTest, ABeamHurtsEveryStepByTheDifficultyOfItsCreationAndStopsAtTheShip) {
  difficulty = 2;
  Object& proto = Beam(3);
  Object& laser = Pool::Spawn(proto, {0, 3}, 0);
  difficulty = 0;  // changed after the beam was made: it keeps crazy's damage
  auto& beam = laser.Require<LaserEnemy>();
  EXPECT_EQ(beam.damageLaser, 8);
  Ship("Player", {0, 1});  // 2 below the beam's start, along its line
  Run(1.f / 60);
  player->hits.clear();
  Run(5.f / 60);
  EXPECT_EQ(player->hits, (std::vector<int>(5, 8)));
  EXPECT_NEAR(beam._lineLaser->points[1].y, -2.f, 1e-4f);
  EXPECT_NEAR(beam._explosionEffect->localPosition().y, -2.f, 1e-4f);

  player->transform().SetPosition({3, 1});  // out of the beam: full length again
  Run(2.f / 60);
  EXPECT_FLOAT_EQ(beam._lineLaser->points[1].y, -100.f);
  EXPECT_FLOAT_EQ(beam._explosionEffect->localPosition().y, -100.f);
  EXPECT_EQ(player->hits.size(), 5u);
}

TEST_F(LaserTest, ASegmentOverTheSupportShipSparksAtThePlayerAndHurtsOnEveryFifthFrame) {
  Ship("Player", {2, -4});
  Ship("SupportShip", {0, 0});
  Object& proto = world.Create("Segment");
  proto.SetActive(false);
  proto.SetLayer(Layer("EnemyBullet"));
  proto.Add<BoxCollider>().size = {1, 1};
  proto.Add<Body>();
  Object& spark = world.Create("Spark", &proto.transform());
  spark.Add<ParticleSystem>();
  auto& seg = proto.Add<LaserBeamController>();
  seg._spark = spark.Require<ParticleSystem>();
  seg.speed = 0;
  seg.lifeTime = 1;
  while (Time::frame() % 5 != 0) world.Frame();  // the frame count of a fresh run, whatever ran before
  Object& s = Pool::Spawn(proto, {0, 0}, 0);
  Run(20.f / 60);
  EXPECT_EQ(support->hits, (std::vector<int>(4, 11)));
  EXPECT_TRUE(player->hits.empty());
  auto& sparks = s.Require<LaserBeamController>()._spark;
  EXPECT_EQ(sparks->transform().position(), player->transform().position());
  Run(0.7f);
  EXPECT_FALSE(s.activeSelf());  // its life is up
}

TEST_F(LaserTest, ALinkWaitsForItsEndEnemyFollowsItsStartAndGoesBackWhenEitherEndIsGone) {
  LaserConnect::InstallLinks();
  Object& enemyProto = EnemyPrototype();
  Object& linkProto = world.Create("Link");
  linkProto.SetActive(false);
  linkProto.Add<LaserConnect>();
  DataXMl::WaveData wave;
  wave.orbits.resize(2);

  Enemy& start = SpawnEnemy(enemyProto, {-1, 2});
  Object& link = Pool::Spawn(linkProto, {0, 50}, 0);
  auto& connect = link.Require<LaserConnect>();
  connect.StartObject = start.object();
  connect.OrbitConnect = 1;
  connect.IndexInOrbit = 0;
  connect.StartCoroutineSetPos(wave);
  Run(3.f / 60);
  EXPECT_EQ(link.transform().parent(), nullptr);
  Enemy& end = SpawnEnemy(enemyProto, {2, -2});
  wave.orbits[1].enemyInOrbit.emplace_back(end.object());
  Run(1.f / 60);
  EXPECT_EQ(link.transform().parent(), &start.transform());
  EXPECT_NEAR(link.transform().localScale().y, 5.f, 1e-4f);
  EXPECT_NEAR(Vec2::Dot(link.transform().up(), Vec2{3, -4} * 0.2f), 1.f, 1e-4f);

  start.transform().SetPosition({0, 0});
  EXPECT_EQ(link.transform().position(), (Vec2{0, 0}));  // it rides with its start enemy
  end.object().SetActive(false);
  Run(1.f / 60);
  EXPECT_FALSE(link.activeSelf());
  EXPECT_EQ(link.transform().parent(), nullptr);

  // Killed with its link: the enemy hands it back to the pool.
  Object& second = Pool::Spawn(linkProto, {0, 50}, 0);
  EXPECT_EQ(&second, &link);
  second.transform().SetParent(&start.transform());
  start.insideScreen = true;
  start.DecreaHealth(start.health);
  EXPECT_FALSE(second.activeSelf());
  EXPECT_EQ(second.transform().parent(), nullptr);
}

TEST_F(LaserTest, ALinkRevivedWithAReusedEnemyGoesBackToThePool) {
  Object& enemyProto = EnemyPrototype();
  Enemy& enemy = SpawnEnemy(enemyProto, {0, 2});
  Object& linkProto = world.Create("Link");
  linkProto.SetActive(false);
  linkProto.Add<LaserConnect>();
  Object& link = Pool::Spawn(linkProto, {0, 50}, 0);
  link.transform().SetParent(&enemy.transform());
  enemy.object().SetActive(false);  // gone with its link still on it, as a pooled enemy leaves
  enemy.object().SetActive(true);
  Run(1.f / 60);
  EXPECT_FALSE(link.activeSelf());
  EXPECT_EQ(link.transform().parent(), nullptr);
  EXPECT_EQ(&Pool::Spawn(linkProto, {0, 50}, 0), &link);
}

TEST_F(LaserTest, TriggersThatHurtOnContact) {
  Ship("Player", {0, -4});
  difficulty = 1;
  // Any contact at all hurts the player's ship through a collider that attacks it.
  Object& wall = world.Create("Wall");
  wall.SetLayer(Layer("EnemyBullet"));
  wall.Add<BoxCollider>().size = {1, 1};
  wall.Add<ColliderAttackPlayer>().DamageAttack = 30;
  Object& shot = world.Create("EnemyShot");
  shot.SetTag("bullet_enemy");
  shot.SetLayer(Layer("Boundary"));
  shot.Add<CircleCollider>().radius = 0.1f;
  Run(1.f / 60);
  EXPECT_EQ(player->hits, (std::vector<int>{30}));

  // A one-shot trigger: damage by difficulty, its explosion, back to the pool, and its parent destroyed each time.
  Object& blast = world.Create("Blast");
  blast.SetActive(false);
  blast.Add<test::ExplosionNote>();
  Object& proto = world.Create("Trigger");
  proto.SetActive(false);
  proto.SetLayer(Layer("EnemyBullet"));
  proto.Add<CircleCollider>().radius = 0.2f;
  auto& t = proto.Add<TriggerBulletenemy>();
  t.Damage_Normal = 10, t.Damage_Hard = 20, t.Damage_Crazy = 30;
  t.explosionPrefab = Template(blast);
  for (int round = 0; round < 2; ++round) {
    Ref<Object> holder = world.Create("Holder");
    Object& trig = Pool::Spawn(proto, {0, -4}, 0);
    trig.Require<TriggerBulletenemy>().tr_parent = holder;
    Run(1.f / 60);
    EXPECT_FALSE(trig.activeSelf());
    Run(1.f / 60);
    EXPECT_FALSE(holder) << round;
  }
  EXPECT_EQ(player->hits, (std::vector<int>{30, 20, 20}));
  EXPECT_EQ(Logged(), "Blast, Blast");
}

TEST_F(LaserTest, AMissileReturnsAPooledMarkerAndKeepsOneBuiltIntoIt) {
  Object& markerProto = world.Create("Marker");
  markerProto.SetActive(false);
  Object& proto = world.Create("Missile");
  proto.SetActive(false);
  world.Create("Light", &proto.transform());
  proto.Add<MissileEnemy>();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // A marker of its own, built in: it goes and comes back with the missile instead of being destroyed.
    Object& missile = Pool::Spawn(proto, {0, 2}, 0);
    Ref<Object> light(missile.transform().child(0).object());
    missile.Require<MissileEnemy>().WarningMissile = light;
    Pool::Despawn(missile);
    Run(1.f / 60);
    ASSERT_TRUE(light);
    EXPECT_EQ(&Pool::Spawn(proto, {0, 2}, 0), &missile);
    EXPECT_TRUE(light->activeInHierarchy());
    // A marker the pool handed out goes back to it when the missile goes.
    Object& marker = Pool::Spawn(markerProto, {0, -3}, 0);
    missile.Require<MissileEnemy>().WarningMissile = marker;
    Pool::Despawn(missile);
    EXPECT_FALSE(Pool::IsSpawned(marker));
    EXPECT_FALSE(marker.activeSelf());
  }
}

}  // namespace
}  // namespace sw
