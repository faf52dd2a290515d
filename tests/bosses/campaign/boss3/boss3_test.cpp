// Campaign boss 3 on its real content: the health of its body and parts, its states as its weapon groups fall
// (in either order of the cannons), what a lost part pays and leaves, its pods, ring cannon and shots, and its
// escort fighters.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "battle/enemy/enemy.hpp"
#include "battle/enemy/enemy_links.hpp"
#include "bosses/campaign/boss3/boss3_controller.hpp"
#include "bosses/campaign/boss3/boss3_health_manager.hpp"
#include "bosses/campaign/boss3/boss3_pods.hpp"
#include "bosses/campaign/boss3/boss3_projectiles.hpp"
#include "bosses/campaign/boss3/boss3_weapons.hpp"
#include "bosses/campaign/boss3/small_enemy_boss3.hpp"
#include "bosses/campaign/common/boss_aim.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/core/layers.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "support/offscreen_runtime.hpp"

namespace sw {
namespace {

// The body: 35000 less the level's cut, then x1.5 on hard and x2.2 on crazy; in the endless mode only the time
// counts. A part: the same cut and factors on its own health, or its share of 18000 x (1 + 0.03 t).
TEST(Boss3Health, FollowsLevelDifficultyAndTime) {
  const int cut = 31500;  // level 15 cuts 10 % on every difficulty
  EXPECT_EQ(Boss3Controller::DifficultyHealth(cut, 0), 31500);
  EXPECT_EQ(Boss3Controller::DifficultyHealth(cut, 1), 47250);
  EXPECT_EQ(Boss3Controller::DifficultyHealth(cut, 2), 69300);
  EXPECT_EQ(Boss3Controller::DifficultyHealth(cut, 5), 31500);
  EXPECT_EQ(Boss3Controller::EndlessHealth(0), 10800);
  EXPECT_EQ(Boss3Controller::EndlessHealth(100), 43200);
  struct Case {
    int base, level, difficulty;
    bool endless;
    float ratio, seconds;
    int expected;
  } cases[] = {
      {3000, 15, 0, false, 1, 0, 2700},  {3000, 15, 1, false, 1, 0, 4050}, {3000, 15, 2, false, 1, 0, 5940},
      {3000, 20, 0, false, 1, 0, 3000},  {3000, 15, 7, false, 1, 0, 3000}, {3000, 15, 2, true, 0.5f, 100, 36000},
      {3000, 15, 0, true, 1, 50, 45000},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Boss3HealthManager::StartHealthFor(c.base, c.level, c.difficulty, c.endless, c.ratio, c.seconds),
              c.expected)
        << c.base << " at " << c.level << " on " << c.difficulty << (c.endless ? " endless" : "");
}

// A ship that notes the damage it is given.
class NotedShip : public HealthManager {
 public:
  void DecreaHealth(int damage) override { hits.push_back(damage); }
  std::vector<int> hits;
};

class Boss3 : public test::OffscreenRuntime {
 protected:
  void SetUp() override {
    OffscreenRuntime::SetUp();
    StaticVariable::Selected_Level = 15;
    StaticVariable::Choose_difficultly = 0;
    auto& links = EnemyLinks::Get();
    links.addTarget = [this](Transform& t) { targets.push_back(t.object().name()); };
    links.removeTarget = [this](Transform& t) { removed.push_back(t.object().name()); };
    links.addScore = [this](int points) { score += points; };
  }
  void TearDown() override {
    EnemyLinks::Get() = {};
    StaticVariable::Selected_Level = 0;
    StaticVariable::Choose_difficultly = 0;
    Time::SetScale(1);
    Pool::DespawnAll();
  }
  void Seconds(float s) { Steps(static_cast<int>(s * 60.f + 0.5f)); }
  Object& Boss() {
    Object& boss = Template("Bosses/Boss3").Instantiate();
    boss.SetActive(true);
    return boss;
  }
  static Boss3HealthManager& Part(Object& boss, const char* path) {
    return boss.transform().Find(path)->object().Require<Boss3HealthManager>();
  }
  static void Break(Boss3HealthManager& part) { part.DecreaHealth(part.health); }
  // Active objects of a template's name, in the scene and the pool.
  static int Count(const std::string& name) {
    int n = 0;
    for (Scene* scene : {&World::Get().activeScene(), &World::Get().poolScene()})
      for (Object* o : scene->roots()) n += o->name() == name && o->activeSelf();
    return n;
  }

  std::vector<std::string> targets, removed;
  int score = 0;
};

// From the entry to the death, with no ship out: it waits, comes down to y 5 and opens its front guns (which turn
// hittable) with its escorts; both guns lost, it comes down to 2.5 and opens main cannon 1 after 2 s and main
// cannon 2 ten seconds later; the pods turn hittable as the keel swings past them. The body takes nothing until
// every weapon is gone, then dies in its explosions and hides itself.
TEST_F(Boss3, GoesThroughEveryStateToItsDeath) {
  Object& boss = Boss();
  Boss3Controller& body = boss.Require<Boss3Controller>();
  EXPECT_EQ(body.health, 31500);
  Boss3HealthManager& gun1 = Part(boss, "Gun1");
  Boss3HealthManager& gun2 = Part(boss, "Gun2");
  Seconds(1);
  EXPECT_TRUE(body.WarningBoss->activeSelf());
  EXPECT_FALSE(gun1.isHurt);
  Seconds(1 + 3.5f + 0.3f);  // the wait and the descent from 8.5 at a unit a second
  EXPECT_NEAR(boss.transform().position().y, 5, 0.11f);
  EXPECT_TRUE(gun1.isHurt);
  EXPECT_TRUE(gun2.isHurt);
  Seconds(3);
  EXPECT_GE(Count("Boss3Escort"), 1);

  body.DecreaHealth(1000);
  EXPECT_EQ(body.health, 31500);
  Break(gun1);
  EXPECT_EQ(body.iState, 0);
  EXPECT_FALSE(gun1.object().activeSelf());
  Break(gun2);
  EXPECT_EQ(body.iState, 1);
  Boss3HealthManager& cannon1 = Part(boss, "MainCannon1");
  Boss3HealthManager& cannon2 = Part(boss, "MainCannon2");
  Seconds(5.2f);  // 2.5 units at half a unit a second
  EXPECT_NEAR(boss.transform().position().y, 2.5f, 0.11f);
  EXPECT_TRUE(body.m_cannon1->enabled());
  EXPECT_FALSE(cannon1.isHurt);
  Seconds(2.1f);
  EXPECT_TRUE(cannon1.isHurt);
  EXPECT_FALSE(cannon2.isHurt);
  Seconds(10);
  EXPECT_TRUE(cannon2.isHurt);
  Boss3HealthManager& pod1 = Part(boss, "Keel/Pod1");
  Boss3HealthManager& pod2 = Part(boss, "Keel/Pod2");
  Seconds(6);  // a whole swing of the keel
  EXPECT_TRUE(pod1.isHurt);
  EXPECT_TRUE(pod2.isHurt);

  Break(cannon1);
  EXPECT_EQ(body.iState, 2);
  EXPECT_TRUE(cannon1.object().activeSelf());  // a wreck with no collider and no weapon
  EXPECT_FALSE(cannon1.m_collider->enabled());
  EXPECT_FALSE(body.m_cannon1->enabled());
  EXPECT_EQ(body.m_cannon3_array[0]->fireRate, 2);
  Break(cannon2);
  EXPECT_EQ(body.iState, 3);
  EXPECT_EQ(body.m_cannon3_array[0]->fireRate, 4);
  Break(pod1);
  EXPECT_FALSE(body.m_collider->enabled());
  Break(pod2);
  EXPECT_EQ(body.iState, 4);
  EXPECT_TRUE(body.m_collider->enabled());
  body.DecreaHealth(body.health - 1);
  EXPECT_EQ(body.health, 1);
  Steps(1);
  EXPECT_TRUE(body.CollisionSignal->activeSelf());
  body.DecreaHealth(5);
  Seconds(10 * 0.3f + 1.4f + 0.2f);
  EXPECT_FALSE(boss.activeSelf());
  EXPECT_EQ(score, 6 * 50 + 500);
  EXPECT_EQ(removed, (std::vector<std::string>{"Gun1", "Gun2", "MainCannon1", "MainCannon2", "Pod1", "Pod2"}));
}

// Main cannon 1 turns its barrel toward the ship, charges for 1.2 s after its pause, and fires its laser along the
// aim it froze at: the laser does not follow a ship that moves, hurts it once per contact (60), and goes out after
// 0.8 s, when the cannon turns again. Its loss leaves a burning wreck that neither aims nor fires.
TEST_F(Boss3, TheLaserCannonFiresAlongItsFrozenAim) {
  Object& ship = World::Get().Create("Player");
  ship.SetTag("Player");
  ship.SetLayer(Physics::layers().IndexOf("Player"));
  ship.Add<CircleCollider>().radius = 0.3f;
  ship.transform().SetPosition({1.5f, -3});
  NotedShip& noted = ship.Add<NotedShip>();
  EnemyLinks::Get().player = [&]() -> HealthManager* { return &noted; };
  Object& boss = Boss();
  Boss3Controller& body = boss.Require<Boss3Controller>();
  Seconds(6);
  Shot("boss3_first_state");
  Break(Part(boss, "Gun1"));
  Break(Part(boss, "Gun2"));
  Seconds(5.2f + 1.5f);  // the descent and most of the wait; the cannon has aimed since it came down
  MainCannon1Boss3& cannon = *body.m_cannon1;
  const float aimed = BossAim::DownAt(cannon.transform().position(), ship.transform().position());
  EXPECT_NEAR(cannon.transform().rotation(), NormalizeAngle(aimed), 1);
  int frames = 0;
  for (; !cannon._laser->activeSelf() && frames < 300; ++frames) Steps(1);
  EXPECT_NEAR(frames / 60.f, 0.5f + 1 + 1.2f, 0.25f);  // the rest of the wait, the pause and the charge
  Steps(1);
  Shot("boss3_laser");
  const float frozen = cannon.transform().localRotation();  // the hull itself still swings back from its kick
  ship.transform().SetPosition({-1.5f, -3});
  Seconds(0.7f);
  EXPECT_EQ(cannon.transform().localRotation(), frozen);
  Seconds(0.15f);
  EXPECT_FALSE(cannon._laser->activeSelf());
  Seconds(0.5f);
  EXPECT_NE(cannon.transform().localRotation(), frozen);
  Seconds(8.5f);  // main cannon 2 opens ten seconds after main cannon 1
  Shot("boss3_rings");
  // Each beam that found the ship hurt it once (60); the pods' missiles (35) found it too.
  const auto beams = std::count(noted.hits.begin(), noted.hits.end(), 60);
  EXPECT_GE(beams, 1);
  EXPECT_LE(beams, 4);  // one beam every 3 s

  Boss3HealthManager& part = Part(boss, "MainCannon1");
  Break(part);
  EXPECT_TRUE(part.burnEffect->activeSelf());
  const float wreck = cannon.transform().localRotation();
  Seconds(4);
  EXPECT_EQ(cannon.transform().localRotation(), wreck);
  EXPECT_FALSE(cannon._laser->activeSelf());
  Shot("boss3_third_state");
  Seconds(4);
  Shot("boss3_fans");
}

// Reports of the weapon groups: group 1 moves on only when both guns are lost; groups 2 and 3 run their state
// again at every loss and the latest report wins; the last of the four weapons of groups 2 to 4 opens the body,
// whatever its group.
TEST_F(Boss3, TheLatestReportSetsTheState) {
  struct Case {
    std::vector<int> groups;
    int state;
  } cases[] = {
      {{1}, 0},       {{1, 1}, 1},       {{3}, 3},          {{3, 2}, 2}, {{2, 3}, 3},
      {{4, 4, 4}, 0}, {{4, 2, 3, 4}, 4}, {{2, 4, 4, 3}, 4}, {{7}, 0},
  };
  for (const Case& c : cases) {
    Object& o = World::Get().Create("Body");
    o.SetActive(false);
    Boss3Controller& body = o.Add<Boss3Controller>();
    o.SetActive(true);
    for (int g : c.groups) body.CheckAllGun(g);
    EXPECT_EQ(body.iState, c.state) << ::testing::PrintToString(c.groups);
    EXPECT_EQ(body.isHurt, c.state == 4);
    o.Destroy();
  }
}

// Main cannon 2 lost before main cannon 1: the pods go to their hardest pattern, and the later loss of main
// cannon 1 puts them back to two salvos 0.3 s apart; the pods last open the body, whose loss ends the boss.
TEST_F(Boss3, TheCannonsMayFallInTheOtherOrder) {
  StaticVariable::Choose_difficultly = 2;
  Object& boss = Boss();
  Boss3Controller& body = boss.Require<Boss3Controller>();
  Seconds(6);
  Break(Part(boss, "Gun2"));
  Break(Part(boss, "Gun1"));
  Seconds(5.3f + 2.1f + 10.1f);
  ContainerCannon3Boss3& pod = *body.m_cannon3_array[1];
  Break(Part(boss, "MainCannon2"));
  EXPECT_EQ(body.iState, 3);
  EXPECT_EQ(std::tuple(pod.fireRate, pod.delayShot), std::tuple(6, 0.25f));
  Break(Part(boss, "MainCannon1"));
  EXPECT_EQ(body.iState, 2);
  EXPECT_EQ(std::tuple(pod.fireRate, pod.delayShot), std::tuple(2, 0.3f));
  Seconds(6);
  Break(Part(boss, "Keel/Pod1"));
  Break(Part(boss, "Keel/Pod2"));
  EXPECT_EQ(body.iState, 4);
  EXPECT_TRUE(body.isHurt);
  body.DecreaHealth(body.health);
  Seconds(10 * 0.3f + 1.4f + 0.2f);
  EXPECT_FALSE(boss.activeSelf());
  EXPECT_EQ(score, 6 * 50 + 500);
}

// A part is hit only once its weapon fires; a hit still reaches its listeners. Losing it pays 50 and, by name,
// a health pickup (Gun2, MainCannon2) or a shield (MainCannon1); its twin gun drops none. Damage beyond what is
// left ends it in one hit with its bar hidden, and the bar shows the share left before.
TEST_F(Boss3, APartTakesHitsOnlyOnceArmed) {
  Object& boss = Boss();
  Boss3HealthManager& gun = Part(boss, "Gun2");
  int heard = 0;
  gun.onHitBullet.Add(boss.Require<Boss3Controller>(), [&](int d) { heard += d; });
  const int full = gun.health;
  gun.DecreaHealth(100);
  EXPECT_EQ(gun.health, full);
  EXPECT_EQ(heard, 100);
  gun.isHurt = true;
  gun.DecreaHealth(full / 4);
  EXPECT_TRUE(gun.healthbar->object().activeSelf());
  EXPECT_NEAR(gun.healthBar_tranform->localScale().x, 0.75f, 0.01f);
  gun.DecreaHealth(full * 2);
  EXPECT_FALSE(gun.isHurt);
  EXPECT_FALSE(gun.healthbar->object().activeSelf());
  EXPECT_FALSE(gun.object().activeSelf());
  EXPECT_EQ(score, 50);
  gun.DecreaHealth(100);
  EXPECT_EQ(score, 50);
}

// A pod at its first rate fires its three tubes 0.2 s apart, waits after the last and once more, and stows
// them; a second start while it fires runs beside it.
TEST_F(Boss3, APodFiresItsTubesInTurn) {
  Object& boss = Boss();
  ContainerCannon3Boss3& pod = boss.transform().Find("Keel/Pod1")->object().Require<ContainerCannon3Boss3>();
  pod.StartFire();
  Seconds(1.02f);
  EXPECT_EQ(Count("Boss3Missile"), 1);
  Seconds(0.2f);
  EXPECT_EQ(Count("Boss3Missile"), 2);
  Seconds(0.2f);
  EXPECT_EQ(Count("Boss3Missile"), 3);
  Seconds(0.3f);
  EXPECT_FALSE(pod.m_animator->IsName("HideCannon"));
  Seconds(0.15f);
  EXPECT_TRUE(pod.m_animator->IsName("HideCannon"));
  pod.StartFire();
  pod.StartFire();
  Seconds(1.02f);
  EXPECT_EQ(Count("Boss3Missile"), 5);
}

// On crazy the ring cannon fires series of six rings of nine: 54 shots a series, 0.05 s apart.
TEST_F(Boss3, TheRingCannonFiresSixRingsASeriesOnCrazy) {
  StaticVariable::Choose_difficultly = 2;
  Object& boss = Boss();
  MainCannon2Boss3& cannon = *boss.Require<Boss3Controller>().m_cannon2;
  EXPECT_EQ(cannon.fireRate, 6);
  EXPECT_EQ(cannon.angleFire2, 32);
  EXPECT_TRUE(cannon.spark);  // its child 1
  cannon.StartFire();
  Seconds(2 + 2.5f + 6 * 0.05f + 0.1f);
  EXPECT_EQ(Count("Boss3ElectricShot"), 54);
}

// The electric shot grows from nothing; reused, it starts small again with its burst hidden. The missile turns
// toward the ship only for its first 1.5 s.
TEST_F(Boss3, ShotsGrowAndMissilesStopTurning) {
  Template shot("Bosses/Boss3ElectricShot");
  Object& first = Pool::Spawn(shot, {0, 0}, 0);
  EXPECT_EQ(first.transform().localScale().x, 0);
  Seconds(0.2f);
  EXPECT_GT(first.transform().localScale().x, 0.5f);
  EXPECT_LT(first.transform().position().y, 0);
  Seconds(4.4f);
  EXPECT_FALSE(Pool::IsSpawned(first));
  Object& again = Pool::Spawn(shot, {0, 0}, 0);
  EXPECT_EQ(&again, &first);
  EXPECT_FALSE(again.Require<BulletCannon2Boss3>().m_explosion->activeSelf());
  EXPECT_EQ(again.transform().localScale().x, 0);

  Object& ship = World::Get().Create("Ship");
  ship.transform().SetPosition({3, -3});
  EnemyLinks::Get().player = [&]() -> HealthManager* { return ship.Get<HealthManager>(); };
  ship.Add<HealthManager>();
  Object& missile = Pool::Spawn(Template("Bosses/Boss3Missile"), {0, 3}, 0);
  Seconds(1);
  const float turning = missile.transform().rotation();
  EXPECT_NE(turning, 0);
  Seconds(0.6f);
  const float settled = missile.transform().rotation();
  Seconds(0.5f);
  EXPECT_EQ(missile.transform().rotation(), settled);

  // Its 3 s over, it goes dark for a second without a burst; reused, it has its collider, picture and trail back.
  Seconds(1.5f);
  ASSERT_TRUE(Pool::IsSpawned(missile));
  EXPECT_FALSE(missile.Require<Collider>().enabled());
  EXPECT_FALSE(missile.transform().Find("Body")->object().activeSelf());
  EXPECT_FALSE(missile.transform().Find("Burst")->object().activeSelf());
  Seconds(0.5f);
  EXPECT_FALSE(Pool::IsSpawned(missile));
  Object& reused = Pool::Spawn(Template("Bosses/Boss3Missile"), {0, 3}, 0);
  EXPECT_EQ(&reused, &missile);
  EXPECT_TRUE(reused.Require<Collider>().enabled());
  EXPECT_TRUE(reused.transform().Find("Body")->object().activeSelf());
  EXPECT_TRUE(reused.transform().Find("Trail")->object().activeSelf());
}

// An escort is safe from 0.1 s to 3.1 s after it comes out, then has 1.3 times its start health.
TEST_F(Boss3, AnEscortIsSafeForItsFirstSeconds) {
  Object& escort = Pool::Spawn(Template("Bosses/Boss3Escort"), {0, 3}, 0);
  Enemy& enemy = escort.Require<Enemy>();
  enemy.StartHealth = 1000;
  enemy.insideScreen = true;
  Seconds(0.15f);
  EXPECT_FALSE(enemy.insideScreen);
  Seconds(3);
  EXPECT_TRUE(enemy.insideScreen);
  EXPECT_EQ(enemy.StartHealth, 1300);
  EXPECT_EQ(enemy.health, 1300);
}

}  // namespace
}  // namespace sw
