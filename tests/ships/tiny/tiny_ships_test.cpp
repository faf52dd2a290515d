// Tiny ships 2 to 8 flown at every rank against a target: shot counts and timing of normal fire and of the
// rank-B skill, and the per-hit damage before, during and after it; then what their own bullets do on a hit.
#include <gtest/gtest.h>

#include <functional>

#include "../../battle/player/player_fixture.hpp"
#include "battle/player/base_main_ship.hpp"
#include "foundation/effects/my_spawn_particle.hpp"
#include "platform/content/pool.hpp"
#include "platform/core/layers.hpp"
#include "platform/physics/collider.hpp"
#include "ships/bombs/area_blast.hpp"
#include "ships/bombs/player_bombs.hpp"
#include "ships/tiny/bullet_tiny2.hpp"
#include "ships/tiny/bullets_tiny568.hpp"
#include "ships/tiny/tiny3_lasers.hpp"
#include "ships/tiny/tiny4_projectiles.hpp"
#include "ships/tiny/tiny_ship2.hpp"
#include "ships/tiny/tiny_ship3_controller.hpp"
#include "ships/tiny/tiny_ship4_controller.hpp"
#include "ships/tiny/tiny_ship7_controller.hpp"
#include "ships/tiny/tiny_ships_568.hpp"

namespace sw {
namespace {

using namespace KZV::Ship::TinyShip;
using KZV::Ship::Bullet::BulletTinyship5;
using KZV::Ship::Bullet::BulletTinyship6;
using KZV::Ship::Bullet::BulletTinyship8;
using KZV::Ship::Bullet::LaserPlayer;

// One row per ship: how it is built, and the figures of its fire.
struct Row {
  const char* name;
  std::function<BaseTinyShip&(Object&)> build;  // adds the controller with N (normal) and S (skill) bullets
  int normalDivisor;  // 0 when a bullet deals the whole base, -1 when the ship does not use per-bullet damage
  int normalFrames, normalShots;  // shots of normal fire in its first frames
  int skillShots;                 // the skill's total, all out by `allOutFrame` and before normal fire is back
  int allOutFrame, doneFrame;     // frames from the skill's start; each wait ends on a whole frame
  // Gives the damage one bullet should deal during the skill. With a base of 240, ship 2 expects
  // 120 (half), ship 7 expects 20 (a twelfth) and ship 8 expects 360 (one and a half times,
  // rounded).
  std::function<int(int base)> skillDamage;
};

// The fixtures further down derive from this one and share its recording damage hook and its
// enemies, so a test can read what was struck, for how much and in what order from one list.
class TinyShipsTest : public test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    PlayerLinks::tinyShipStats = [](int) { return &test::RigDocument(); };
    // Replaces the damage call with a record such as "Wasp:300". No health is taken, so a target
    // stays in place and can be struck again in the same test.
    PlayerLinks::dealDamage = [this](Object& o, int d) {
      hits.push_back(o.name() + ":" + std::to_string(d));
      return true;
    };
  }
  static Object& Child(Object& parent, const std::string& name, Vec2 at, float angle = 0) {
    Object& g = World::Get().Create(name, &parent.transform());
    g.transform().SetLocalPose(at, angle);
    return g;
  }
  // Sets the guns 10 units apart along x under the ship, in list order: three guns stand at 0, 10
  // and 20.
  static std::vector<Ref<Transform>> Guns(Object& o, int n) {
    std::vector<Ref<Transform>> guns;
    for (int i = 0; i < n; ++i) guns.emplace_back(Child(o, "G" + std::to_string(i), {10.f * i, 0}).transform());
    return guns;
  }
  // The half-unit radius matters to the blast tests: a query reaches the enemy's edge half a unit
  // before its centre.
  Collider& Enemy(const char* name, Vec2 at) {
    Object& o = World::Get().Create(name);
    o.SetTag("enemy");
    o.SetLayer(Layers::Find("Enemy"));
    o.transform().SetPosition(at);
    auto& c = o.Add<CircleCollider>();
    c.radius = 0.5f;
    return c;
  }
  static int Count(const char* prefix) {
    int n = 0;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // The result counts as 0 or 1.
    for (auto& s : test::Shots()) n += s.rfind(prefix, 0) == 0;
    return n;
  }
  static float Seconds(int frames) { return static_cast<float>(frames) / 60.f; }
  static std::vector<Row> Rows();
  std::vector<std::string> hits;
};

std::vector<Row> TinyShipsTest::Rows() {
  // The builders capture these templates by value, so the rows stay valid after this function
  // returns.
  Template n = Bullet("N"), s = Bullet("S");
  return {
      {"ship2",
       [=](Object& o) -> BaseTinyShip& {
         auto& t = o.Add<TinyShip2>();
         t.bullet = n;
         t.FirePoints = Guns(o, 3);  // pairs from the first two, the skill from all three
         return t;
       },
       4, 27, 4, 23 * 3, 112, 117, [](int b) { return b / 2; }},
      {"ship4",
       [=](Object& o) -> BaseTinyShip& {
         // The row below expects a damage1Bullet of 0 in normal fire and in the skill, because
         // this ship does not use that field.
         auto& t = o.Add<TinyShip4Controller>();
         t.prefab_projectile = n;
         t.FirePoints = Guns(o, 2);
         return t;
       },
       -1, 63, 4, 40 * 2, 237, 242, [](int) { return 0; }},
      {"ship5",
       [=](Object& o) -> BaseTinyShip& {
         auto& t = o.Add<TinyShip5Controller>();
         t.bulletPrefab = n;
         t.bulletSkillPrefab = s;
         t.firePointNormal = Guns(o, 2);
         return t;
       },
       10, 90, 16, 50 * 2 * 3, 260, 282, [](int b) { return b / 8; }},
      {"ship7",
       [=](Object& o) -> BaseTinyShip& {
         auto& t = o.Add<TinyShip7Controller>();
         t.bulletPrefab = n;
         t.bulletSkillPrefab = s;
         // The four lists run in parallel, one entry per gun. Each gun has one normal point and
         // two skill points, so a skill volley from both guns is four shots, which is the 4 in 100
         // * 4.
         for (int g = 0; g < 2; ++g) {
           Object& gun = Child(o, "Gun" + std::to_string(g), {10.f * g, 0});
           Object& normal = Child(gun, "Normal", {});
           Child(normal, "N0", {0, 0.2f});
           Object& skill = Child(gun, "Skill", {});
           Child(skill, "S0", {0, 0.2f});
           Child(skill, "S1", {0, 0.2f});
           t.trContainTiny.emplace_back(gun.transform());
           t.containFirepoint.emplace_back(normal.transform());
           t.containFirepointSkill.emplace_back(skill.transform());
           t.defTarget.emplace_back(Child(o, "Aim" + std::to_string(g), {10.f * g, 6}).transform());
         }
         return t;
       },
       15, 33, 10, 100 * 4, 502, 502, [](int b) { return b / 12; }},
      {"ship8",
       [=](Object& o) -> BaseTinyShip& {
         auto& t = o.Add<TinyShip8Controller>();
         t.bulletPrefab = n;
         t.firePoints = Guns(o, 2);
         return t;
       },
       0, 50, 4, 30 * 2, 236, 242, [](int b) { return RoundToInt(1.5f * static_cast<float>(b)); }},
  };
}

TEST_F(TinyShipsTest, EveryShipAtEveryRankFiresItsPatternAndItsSkillAtTheirDamage) {
  // Stored upgrade levels that give ranks C, B, A and S.
  for (int level : {10, 45, 70, 95}) {
    for (const Row& row : Rows()) {
      SCOPED_TRACE(std::string(row.name) + " at level " + std::to_string(level));
      // The log of shots is shared by the whole loop, so what the previous ship left must go
      // before this one is counted.
      test::Shots().clear();
      Object& o = World::Get().Create(row.name);
      // Built while inactive, so that the ship starts only once its bullets, guns, index and
      // stored level are all in place. Its damage is read right after activation.
      o.SetActive(false);
      BaseTinyShip& t = row.build(o);
      t.index = 0;
      prefs.SetInt("StatusUpgradeTiniShip0", level);
      o.SetActive(true);
      int base = t.baseDamageShip;
      // With a base of 0 the damage checks below would compare zero with zero and prove nothing.
      ASSERT_GT(base, 0);
      // Integer division, rounding down. A base of 240 gives 60 for a divisor of 4 and 16 for 15,
      // while a divisor of 0 stands for the full 240 and -1 for none.
      int normal = row.normalDivisor < 0 ? 0 : row.normalDivisor == 0 ? base : base / row.normalDivisor;
      EXPECT_EQ(t.damage1Bullet, normal);

      Frames(row.normalFrames);
      EXPECT_EQ(Count("N@"), row.normalShots);

      test::Shots().clear();
      t.UseSkillRankB();
      Frames(2);
      EXPECT_EQ(t.damage1Bullet, row.normalDivisor < 0 ? 0 : row.skillDamage(base));
      // The two frames already run belong to the skill's time. For ship 2 that is 2 + 110 = 112
      // frames, then 5 more to reach 117.
      Frames(row.allOutFrame - 2);
      // Counts the whole log and not a prefix: the rows for ships 2, 4 and 8 supply only the N
      // bullet, so their skill shots cannot be told apart by name. It also shows that no normal
      // shot has slipped in.
      EXPECT_EQ(static_cast<int>(test::Shots().size()), row.skillShots);
      // Runs no frames for ship 7, whose two figures are both 502: its normal damage must be back
      // by the frame that completes its skill shots.
      Frames(row.doneFrame - row.allOutFrame);
      EXPECT_EQ(t.damage1Bullet, normal);
      Frames(70);
      EXPECT_GT(static_cast<int>(test::Shots().size()), row.skillShots) << "normal fire resumes";

      // A stop during the skill fires nothing more and keeps the skill's damage.
      t.UseSkillRankB();
      t.StopFire();
      // Taken after the stop, so shots that the skill fires at once when called are not mistaken
      // for late ones.
      size_t before = test::Shots().size();
      Frames(30);
      EXPECT_EQ(test::Shots().size(), before);
      EXPECT_EQ(t.damage1Bullet, row.normalDivisor < 0 ? 0 : row.skillDamage(base));

      // A second resume while fire runs restarts the loop rather than adding one.
      test::Shots().clear();
      t.ResumeFire();
      t.ResumeFire();
      // The frame count starts afresh at the resume, so the figure from the first run applies
      // again. Two loops side by side would give ship 2 eight shots instead of four.
      Frames(row.normalFrames);
      EXPECT_EQ(Count("N@"), row.normalShots);
      // The object stays in the world, so it is switched off to keep its fire out of the next
      // ship's count.
      o.SetActive(false);
    }
  }
}

}  // namespace
}  // namespace sw

namespace sw {
namespace {

// The escorts' own bullets and beams, and the player's bombs, against enemies placed around them.
class TinyHitsTest : public TinyShipsTest {
 protected:
  // Puts an escort in play for the bullets under test to take their damage from. The figures are
  // written after activation, which sets its own from the stored level. A base of 600 makes a
  // bullet deal 300.
  BaseTinyShip& Escort(int base) {
    Object& o = World::Get().Create("Escort");
    o.SetActive(false);
    auto& t = o.Add<TinyShip8Controller>();
    o.SetActive(true);
    t.baseDamageShip = base;
    t.damage1Bullet = base / 2;
    return t;
  }
  // A pooled enemy bullet, so that clearing it returns it to the pool.
  static Collider& EnemyBullet(const char* name, Vec2 at) {
    // This object stays inactive and serves as the template. The collider returned belongs to the
    // spawned copy, which is the one that a clearing shot switches off.
    Object& o = World::Get().Create(name);
    o.SetActive(false);
    o.SetTag("bullet_enemy");
    o.Add<CircleCollider>();
    return Pool::Spawn(Template(o), at, 0).Require<CircleCollider>();
  }
  template <class T>
  static Object& Shot(const char* name) {
    // The body and collider are added before the bullet's own component, and all three while the
    // object is inactive, so the component starts on the spawned copy with both already there.
    Object& o = World::Get().Create(name);
    o.SetActive(false);
    o.Add<Body>();
    o.Add<CircleCollider>();
    o.Add<T>();
    return Pool::Spawn(Template(o), {0, 0}, 0);
  }
};

TEST_F(TinyHitsTest, BulletsThatPierceBounceOrClearKeepFlyingWhereAPlainHitEnds) {
  Escort(600);
  Object& puff = Shot<BulletTinyship6>("Puff");
  // The trigger hook is called directly, so the hit does not depend on physics steps or on the two
  // objects really overlapping.
  HookCaller::TriggerEnter(puff, Enemy("Wasp", {0, 0}));
  HookCaller::TriggerEnter(puff, Enemy("Moth", {0, 0}));
  EXPECT_TRUE(puff.activeSelf());

  Object& slug = Shot<BulletTinyship8>("Slug");
  float before = slug.transform().rotation();
  HookCaller::TriggerEnter(slug, Enemy("Gnat", {0, 0}));
  EXPECT_TRUE(slug.activeSelf());
  EXPECT_NE(slug.transform().rotation(), before);  // 1 in 360 that a bounce keeps the heading; seeded runs vary
  Object& chevron = Shot<BulletTinyship5>("Chevron");
  // With this flag set, the shot removes an enemy bullet and flies on. The enemy that follows ends
  // it, and the pellet adds nothing to the list of hits.
  chevron.Require<BulletTinyship5>().isClearBullet = true;
  Collider& pellet = EnemyBullet("Pellet", {0, 0});
  HookCaller::TriggerEnter(chevron, pellet);
  EXPECT_FALSE(pellet.object().activeSelf());
  EXPECT_TRUE(chevron.activeSelf());
  HookCaller::TriggerEnter(chevron, Enemy("Bee", {0, 0}));
  EXPECT_FALSE(chevron.activeSelf());
  EXPECT_EQ(Joined(hits), "Wasp:300 Moth:300 Gnat:300 Bee:300");
}

TEST_F(TinyHitsTest, TheOrbsBlastStrikesEveryEnemyInReachAndClearsEnemyBullets) {
  Escort(600);
  Enemy("Near", {0.5f, 0});
  Enemy("Far", {3, 0});
  Collider& pellet = EnemyBullet("Pellet", {-0.5f, 0});
  Object& blast = World::Get().Create("Blast");
  blast.SetActive(false);
  blast.Add<Damage_Projectile_Tiny_4>();
  // No frame runs between this spawn and the checks, so the blast strikes as it spawns and its
  // targets must already be in place. Near is touched, while Far's edge is 2.5 units away and out
  // of reach. The 200 is a third of the escort's base of 600.
  Pool::Spawn(Template(blast), {0, 0}, 0);
  EXPECT_EQ(Joined(hits), "Near:200");
  EXPECT_FALSE(pellet.object().activeSelf());
}

TEST_F(TinyHitsTest, TheMegaBombStrikesEightTimesWithAGrowingRadiusAndALockingBulletShieldsTheRest) {
  Object& s = World::Get().Create("Main");
  auto& main = s.Add<KZV::Ship::MainShip::BaseMainShip>();
  main.baseDamageShip = 500;
  // The bombs take their damage from the ship held here. With a base of 500, one strike of this
  // bomb deals 1000.
  KZV::Ship::MainShip::BaseMainShip::instance = Ref<KZV::Ship::MainShip::BaseMainShip>(main);
  Enemy("Core", {1, 0});
  Enemy("Rim", {6.8f, 0});  // its edge is 6.3 units away
  Object& bomb = World::Get().Create("Bomb");
  bomb.SetActive(false);
  auto& mega = bomb.Add<MegaBomb>();
  bomb.SetActive(true);
  Frames(60);
  int core = 0, rim = 0;
  // Matches name and damage together, so a strike of the wrong amount counts for neither enemy.
  for (auto& h : hits) core += h == "Core:1000", rim += h == "Rim:1000";
  EXPECT_EQ(core, 8);
  EXPECT_EQ(rim, 1);  // inside only the last blast's 6.5
  Frames(60);
  EXPECT_FALSE(bomb.activeSelf());  // 1.6 s in all

  hits.clear();
  BlastLinks::locksWeapons = [](const Object& o) { return o.name() == "Lock"; };
  EnemyBullet("Lock", {0, 0});
  // Runs a single blast by hand, after the bomb's own run has ended. Core and Lock are in its
  // reach, Rim is not.
  mega.impactBomb(0);
  ASSERT_EQ(mega.amount, 2);
  // The order of the query's results is not fixed, so the expected count follows from it: Core is
  // struck if it is listed before Lock and spared if it comes after.
  bool lockFirst = mega._results[0]->object().name() == "Lock";
  EXPECT_EQ(hits.size(), lockFirst ? 0u : 1u) << "what the query lists after a locking bullet is shielded";
  // The hook is global and would otherwise carry over into later tests.
  BlastLinks::locksWeapons = nullptr;
}

TEST_F(TinyHitsTest, TheNuclearBombStrikesEveryActiveEnemyAndEndsSlowMotion) {
  Object& s = World::Get().Create("Main");
  auto& main = s.Add<KZV::Ship::MainShip::BaseMainShip>();
  main.baseDamageShip = 700;
  KZV::Ship::MainShip::BaseMainShip::instance = Ref<KZV::Ship::MainShip::BaseMainShip>(main);
  // Placed far away to show that distance does not matter, while the inactive enemy at the centre
  // must be passed over.
  Enemy("Offscreen", {40, 40});
  Enemy("Asleep", {0, 0}).object().SetActive(false);
  Collider& pellet = EnemyBullet("Pellet", {1, 1});
  Time::SetScale(0.2f);
  World::Get().Create("Nuke").Add<NuclearBomb>().ActiveBomb();
  EXPECT_EQ(Joined(hits), "Offscreen:700");
  EXPECT_FALSE(pellet.object().activeSelf());
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(TinyHitsTest, TheEnergyBallStrikesEachEnemyItEntersAndLeavesAfterThreeSeconds) {
  Object& s = World::Get().Create("Main");
  auto& main = s.Add<KZV::Ship::MainShip::BaseMainShip>();
  main.baseDamageShip = 400;
  KZV::Ship::MainShip::BaseMainShip::instance = Ref<KZV::Ship::MainShip::BaseMainShip>(main);
  Object& ball = Shot<EnergyBall>("Ball");
  // Neither entry ends the ball, and each deals twice the ship's base of 400. The frame counts
  // below bracket its three seconds: still there at 170 frames, gone by 190.
  HookCaller::TriggerEnter(ball, Enemy("Wasp", {0, 0}));
  HookCaller::TriggerEnter(ball, Enemy("Moth", {0, 0}));
  EXPECT_EQ(Joined(hits), "Wasp:800 Moth:800");
  Frames(170);
  EXPECT_TRUE(ball.activeSelf());
  Frames(20);
  EXPECT_FALSE(ball.activeSelf());
}

}  // namespace
}  // namespace sw

namespace sw {
namespace {

class TinyBeamsTest : public TinyHitsTest {};

TEST_F(TinyBeamsTest, ShipThreesUnitsTickEveryFifthFrameScaledByTimeAndItsSkillBeamsStrikeEveryFrame) {
  PlayerLinks::tinyShipStats = [](int) { return &test::RigDocument(); };
  prefs.SetInt("StatusUpgradeTiniShip0", 10);  // rank C: base 240
  Object& o = World::Get().Create("Tiny3");
  o.SetActive(false);
  auto& ship = o.Add<TinyShip3Controller>();
  Object& unitObject = Child(o, "Unit", {0, 0});
  auto& unit = unitObject.Add<TinyShip3>();
  // The ship hands its units their damage through this list: 240 / 6 = 40, checked below.
  ship.childs.emplace_back(unit);
  Object& beamObject = Child(o, "Beam", {0, 0});
  auto& beam = beamObject.Add<LaserPlayer>();
  beamObject.Add<LineRenderer>();
  beam.lineLaser = Ref<LineRenderer>(beamObject.Require<LineRenderer>());
  ship.laserSkillrankB.emplace_back(beam);
  o.SetActive(true);
  EXPECT_EQ(ship.baseDamageShip, 240);
  EXPECT_EQ(ship.damageSkillRankB, 34);  // 240 / 7 = 34.29, rounded
  EXPECT_EQ(unit.damage, 40);

  Enemy("Wasp", {0, 3});
  // Thirty frames hold at most six ticks, one in five frames. The time taken to find the enemy may
  // cost some, hence the range of 4 to 6.
  Frames(30);  // the scan finds it and the unit aims its beam
  int ticks = static_cast<int>(hits.size());
  EXPECT_GE(ticks, 4);
  EXPECT_LE(ticks, 6);
  for (auto& h : hits) EXPECT_EQ(h, "Wasp:40");
  hits.clear();
  Time::SetScale(0.5f);
  Frames(10);
  for (auto& h : hits) EXPECT_EQ(h, "Wasp:20");
  Time::SetScale(1);

  hits.clear();
  ship.UseSkillRankB();
  // The target is dropped within the call itself, so the hits counted next come from the skill's
  // beam alone.
  EXPECT_EQ(unitObject.Require<TinyShip3>().m_target.get(), nullptr);  // the units go dark
  Frames(60);
  EXPECT_EQ(static_cast<int>(hits.size()), 61);  // at once, then once a frame
  EXPECT_EQ(hits.front(), "Wasp:34");
  hits.clear();
  Time::SetScale(0);
  Frames(5);
  EXPECT_TRUE(hits.empty()) << "no beam deals damage while the fight stands still";
  Time::SetScale(1);
  // Together with the 60 frames above, this makes 385 frames of running time, about 6.4 s.
  Frames(325);  // the beams end at 6 s
  EXPECT_FALSE(beamObject.activeSelf());
  ship.StopFire();
}

TEST_F(TinyBeamsTest, ShipSevensGunsTurnToTheNearestEnemyAndPickAnotherTheFrameTheirsDies) {
  Object& o = World::Get().Create("Tiny7");
  o.SetActive(false);
  auto& t = o.Add<TinyShip7Controller>();
  for (int g = 0; g < 2; ++g) {
    Object& gun = Child(o, "Gun" + std::to_string(g), {static_cast<float>(g), 0});
    // The fire point containers are left empty here, as this test looks at aiming and not at
    // shots.
    t.trContainTiny.emplace_back(gun.transform());
    t.containFirepoint.emplace_back(Child(gun, "Normal", {}).transform());
    t.containFirepointSkill.emplace_back(Child(gun, "Skill", {}).transform());
    t.defTarget.emplace_back(Child(o, "Aim" + std::to_string(g), {static_cast<float>(g), 6}).transform());
  }
  o.SetActive(true);
  // Nearest for both guns: about 2.8 units from the first and 3.6 from the second, against 5 and
  // 4.5 for Farther.
  Collider& nearer = Enemy("Nearer", {-2, 2});
  Enemy("Farther", {3, 4});
  Frames(100);  // the one-second choice has found them, and the guns have had time to turn
  EXPECT_EQ(t.targetRotate[0].get(), &nearer.transform());
  EXPECT_EQ(t.targetRotate[1].get(), &nearer.transform());  // both guns may choose one enemy
  float aim = NormalizeAngle(t.trContainTiny[0]->rotation());
  EXPECT_NEAR(aim, 45, 3);  // up axis towards (-2, 2) from (0, 0)
  t.StopFire();
  nearer.object().SetActive(false);
  Frames(2);
  EXPECT_EQ(t.targetRotate[0]->object().name(), "Farther");  // tracking goes on while fire is stopped
}

}  // namespace
}  // namespace sw

namespace sw {
namespace {

using KZV::Ship::Bullet::BulletTiny2;

TEST_F(TinyHitsTest, ShipSixsEmittersFireItsPuffsAndItsSkillEmittersOnlyDuringTheSkill) {
  Object& o = World::Get().Create("Tiny6");
  o.SetActive(false);
  auto& t = o.Add<TinyShip6Controller>();
  Template puff = Bullet("N"), skillPuff = Bullet("S");
  // Builds an emitter that releases 4 particles over 0.2 s, a rate of 20 a second. The skill's
  // emitters start inactive and are switched on by the skill.
  auto emitter = [&](const char* name, const Template& particle, bool active) {
    Object& e = Child(o, name, {});
    auto& m = e.Add<MySpawnParticle>();
    m.mParticlePrefab = particle;
    m.spawnPoint = Ref<Transform>(Child(e, "Spawn", {}).transform());
    m.emission = 4;
    m.durationSpawn = 0.2f;
    m.simulationSpace = 1;
    e.SetActive(active);
    return Ref<MySpawnParticle>(m);
  };
  t.particleSmokeAcid = {emitter("A0", puff, true), emitter("A1", puff, true)};
  t.particleSkillRankB = {emitter("K0", skillPuff, false), emitter("K1", skillPuff, false)};
  o.SetActive(true);
  // Set after activation, which writes its own figures. Normal fire then deals 1300 / 13 = 100 and
  // the skill 1300 / 10 = 130.
  t.baseDamageShip = 1300;
  t.damage1Bullet = 1300 / 13;
  Frames(1);
  t.StopFire();  // right after the first play: the emitters finish their own emission
  Frames(20);
  // Two emitters with four puffs each. The resume below plays them once more, which brings the
  // total to 16.
  EXPECT_EQ(Count("N@"), 8);
  t.ResumeFire();
  Frames(20);
  EXPECT_EQ(Count("N@"), 16);

  t.UseSkillRankB();
  EXPECT_EQ(t.damage1Bullet, 130);
  EXPECT_TRUE(t.particleSkillRankB[0]->object().activeSelf());
  // About 5.3 s: past the 5 s of emission but before the skill ends at 5.5 s, so normal fire must
  // still be silent.
  Frames(320);
  EXPECT_EQ(Count("S@"), 2 * 5 * 20);  // 5 s of 20 a second from each
  EXPECT_EQ(Count("N@"), 16);
  Frames(20);  // 5.5 s
  EXPECT_FALSE(t.particleSkillRankB[1]->object().activeSelf());
  EXPECT_EQ(t.damage1Bullet, 100);
  EXPECT_GT(Count("N@"), 16);
}

TEST_F(TinyHitsTest, ShipTwosDartSteersAtAVisibleEnemyHitsOnceAndWithoutOneFadesAfterItsHoming) {
  Escort(600);  // its bullets deal 300
  Object& s = World::Get().Create("Main");
  s.transform().SetPosition({0, -3});
  auto& main = s.Add<KZV::Ship::MainShip::BaseMainShip>();
  KZV::Ship::MainShip::BaseMainShip::instance = Ref<KZV::Ship::MainShip::BaseMainShip>(main);

  Object& lone = Shot<BulletTiny2>("Lone");
  Frames(18 + 48);  // the push, then the homing time with nothing to chase
  EXPECT_NEAR(NormalizeAngle(lone.transform().rotation()), 0, 0.01f);
  Frames(2);
  EXPECT_FALSE(lone.Require<CircleCollider>().enabled()) << "it fades once its homing time has passed";
  Frames(32);
  EXPECT_FALSE(lone.activeSelf());

  // Created only now, so that the first dart had nothing to chase.
  Collider& wasp = Enemy("Wasp", {3, 3});
  Object& dart = Shot<BulletTiny2>("Dart");
  EXPECT_EQ(dart.Require<BulletTiny2>().target.get(), &wasp.transform());
  // The 18 frames of the push and 6 of homing. Angles run from 0 to 360, so a right turn from 0
  // wraps round: 10 degrees to the right reads as 350.
  Frames(24);
  float heading = dart.transform().rotation();
  EXPECT_GT(heading, 180.f) << "it turns right, towards the enemy";
  HookCaller::TriggerEnter(dart, wasp);
  // The second entry must add no hit, as a dart deals its damage once.
  HookCaller::TriggerEnter(dart, wasp);
  EXPECT_EQ(Joined(hits), "Wasp:300");
}

}  // namespace
}  // namespace sw
