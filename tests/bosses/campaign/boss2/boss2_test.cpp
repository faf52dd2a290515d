// Campaign boss 2 on its real content: its numbers by difficulty, its phases from the entry through the lasers,
// the change of form and the mini-bosses to its death, the order in which its core opens, the endless health of
// its parts, its wandering zones and its homing missile.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../../battle/battle_fixture.hpp"
#include "battle/enemy/enemy_links.hpp"
#include "bosses/campaign/boss2/boss2_manager.hpp"
#include "bosses/campaign/boss2/missile_boss2.hpp"
#include "bosses/campaign/common/gun_boss_kit.hpp"
#include "bosses/campaign/common/gun_boss_manager.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/state/static_variable.hpp"
#include "support/offscreen_runtime.hpp"

namespace sw {
namespace {

class Boss2 : public test::OffscreenRuntime {
 protected:
  void SetUp() override {
    OffscreenRuntime::SetUp();
    StaticVariable::Selected_Level = 20;  // no cut on normal
    StaticVariable::Choose_difficultly = 0;
    GeneralData::ScreenRangeX = 2.8125f;
    auto& links = EnemyLinks::Get();
    links.removeTarget = [this](Transform& t) { removed.push_back(t.object().name()); };
    links.addScore = [this](int points) { score += points; };
  }
  void TearDown() override {
    EnemyLinks::Get() = {};
    StaticVariable::Selected_Level = 0;
    StaticVariable::Choose_difficultly = 0;
    GeneralData::ScreenRangeX = 0;
    Time::SetScale(1);
    Pool::DespawnAll();
  }
  void Seconds(float s) { Steps(static_cast<int>(s * 60.f + 0.5f)); }
  // Steps until the condition holds, up to a limit; the seconds it took.
  float Until(const std::function<bool()>& done, float limit) {
    int frames = 0;
    while (!done() && frames < static_cast<int>(limit * 60)) {
      Steps(1);
      ++frames;
    }
    EXPECT_TRUE(done()) << "not within " << limit << " s";
    return static_cast<float>(frames) / 60.f;
  }
  Object& Boss() {
    Object& boss = Template("Bosses/Boss2").Instantiate();
    boss.SetActive(true);
    return boss;
  }
  static GunBossManager& Part(Object& boss, const char* path) {
    return boss.transform().Find(path)->object().Require<GunBossManager>();
  }
  static bool Hittable(GunBossManager& part) { return part.Require<Collider>().enabled(); }
  static void Break(GunBossManager& part) { part.DecreaHealth(part.health); }
  static bool Playing(Animator* a, const char* state) { return a && a->IsName(state); }
  static int Active(const char* name) {
    int n = 0;
    for (Scene* scene : {&World::Get().activeScene(), &World::Get().poolScene()})
      for (Object* o : scene->roots()) n += o->name() == name && o->activeSelf();
    return n;
  }

  std::vector<std::string> removed;
  int score = 0;
};

// Each difficulty sets its bursts, laser rhythm, spin, salvos and missile; any other difficulty keeps the built
// values, with a burst budget of 5 and a pause of one frame.
TEST_F(Boss2, TakesItsNumbersFromTheDifficulty) {
  struct Case {
    int difficulty, shots, budget;
    float pause, laserDelay, laserTurn;
    int sprayShots;
    float sprayGap;
    int idleMissiles, loopMissiles;
    float loopSeconds, missileSpeed, missileTurn;
  } cases[] = {
      {0, 3, 12, 1.5f, 4, 2, 20, 0.1f, 1, 2, 3, -4.5f, 110},
      {1, 4, 16, 1.8f, 2.5f, 1.2f, 45, 1 / 15.f, 3, 4, 2.7f, -6, 120},
      {2, 5, 20, 2, 2, 0.7f, 68, 1 / 17.f, 4, 4, 2.5f, -7, 130},
      {3, 3, 5, 0, 3, 2, 30, 3 / 40.f, 3, 5, 2, -7, 120},
  };
  for (const Case& c : cases) {
    StaticVariable::Choose_difficultly = c.difficulty;
    Object& boss = Boss();
    const Boss2Manager& b = boss.Require<Boss2Manager>();
    EXPECT_EQ(b.maxMiniBullet, c.shots) << c.difficulty;
    EXPECT_EQ(b.baseFireRateType1, c.budget) << c.difficulty;
    EXPECT_EQ(b.fireRateType1, c.budget) << c.difficulty;
    EXPECT_FLOAT_EQ(b.delayType1, c.pause) << c.difficulty;
    EXPECT_FLOAT_EQ(b.timelaserDelay1, c.laserDelay) << c.difficulty;
    EXPECT_FLOAT_EQ(b.durationrotateLaser, c.laserTurn) << c.difficulty;
    EXPECT_EQ(b.SprayShots(), c.sprayShots) << c.difficulty;
    EXPECT_FLOAT_EQ(b.SprayGap(), c.sprayGap) << c.difficulty;
    EXPECT_EQ(b.maxBulletMinibossSpawnIdle, c.idleMissiles) << c.difficulty;
    EXPECT_EQ(b.maxBulletMinibossSpawnFlying, c.loopMissiles) << c.difficulty;
    EXPECT_FLOAT_EQ(b.durationflying, c.loopSeconds) << c.difficulty;
    // Its speeds are set when it is made, so a fresh one for each difficulty.
    Object& missile = Template("Bosses/Boss2Missile").Instantiate();
    const MissileBoss2& m = missile.Require<MissileBoss2>();
    EXPECT_FLOAT_EQ(m.moveSpeed, c.missileSpeed) << c.difficulty;
    EXPECT_FLOAT_EQ(m.rotateSpeed, c.missileTurn) << c.difficulty;
    EXPECT_EQ(m.BulletDamage, 22);
    boss.Destroy();
    missile.Destroy();
    Steps(1);
  }
}

// From the entry to the death on normal: shielded and untouchable along its entry path and the warm-up, then
// lasers that warn 4 s and 5.6 s into the first form while the mini guns spend a shared budget of 12 bursts and
// pause; one broken laser changes nothing else, the second starts the change, whose wing ships blow free 6 s
// later as mini-bosses; in the second form the mini guns spin and spray, the mini-bosses break out 10 s after
// it began, one after the other, and the core opens with the sixth part and ends the boss in its explosions.
TEST_F(Boss2, GoesThroughEveryPhaseToItsDeath) {
  Object& boss = Boss();
  Boss2Manager& b = boss.Require<Boss2Manager>();
  GunBossManager& laser1 = Part(boss, "LaserGun1");
  GunBossManager& laser2 = Part(boss, "LaserGun2");
  Steps(1);
  EXPECT_TRUE(b.ShieldMain->activeSelf());
  EXPECT_EQ(laser1.health, RoundToInt(0.7f * static_cast<float>(laser1.BaseHealthGun)));
  const int before = laser1.health;
  laser1.DecreaHealth(50);
  EXPECT_EQ(laser1.health, before);  // the shield holds on the way in
  const float entry = Until([&] { return !b.TurnOnShieldBoss; }, 12);
  EXPECT_GT(entry, 2 + 2 + 3.f);  // the delay, the path at 2.5 units a second, the warm-up
  EXPECT_NEAR(boss.transform().position().y, 2, 1.01f);
  EXPECT_FALSE(b.ShieldMain->activeSelf());
  EXPECT_TRUE(Hittable(laser1));
  EXPECT_FALSE(Hittable(Part(boss, "MiniGun1")));

  bool budgetSpent = false, budgetBack = false;
  for (int f = 0; f < static_cast<int>(4.05f * 60); ++f) {
    Steps(1);
    budgetSpent |= b.fireRateType1 == 0;
  }
  EXPECT_TRUE(Playing(b.AnimatorLaserGun[0].get(), "LaserWarning"));
  EXPECT_FALSE(Playing(b.AnimatorLaserGun[1].get(), "LaserWarning"));
  Seconds(1.6f);
  EXPECT_TRUE(Playing(b.AnimatorLaserGun[1].get(), "LaserWarning"));
  EXPECT_FALSE(Playing(b.AnimatorLaserGun[0].get(), "Off"));
  for (int f = 0; f < 3 * 60; ++f) {
    Steps(1);
    budgetSpent |= b.fireRateType1 == 0;
    budgetBack |= budgetSpent && b.fireRateType1 >= b.baseFireRateType1 - 1;
  }
  EXPECT_TRUE(budgetSpent);
  EXPECT_TRUE(budgetBack);

  Break(laser1);
  EXPECT_TRUE(b.LaserGunBroken[0]);
  EXPECT_FALSE(b.ListLaserGun[0]->child(0).object().activeSelf());
  EXPECT_FALSE(Hittable(laser1));
  EXPECT_FALSE(b.ShieldMain->activeSelf());
  const float aimed = laser1.transform().rotation();
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(laser1.transform().rotation(), aimed);  // a broken laser no longer turns
  Break(laser2);                                          // the change
  EXPECT_EQ(b.totalGunBoss2, 4);
  EXPECT_TRUE(b.ShieldMain->activeSelf());
  Seconds(5.9f);
  EXPECT_FALSE(b.MiniBossLeft->object().activeSelf());
  Seconds(0.15f);
  EXPECT_TRUE(b.MiniBossLeft->object().activeSelf());
  EXPECT_TRUE(b.MiniBossRight->object().activeSelf());
  EXPECT_FALSE(b.WingShipLeft->activeSelf());
  EXPECT_LT(b.MiniBossLeft->position().x, boss.transform().position().x);
  Seconds(1);  // the mini-bosses move apart; the second form begins
  EXPECT_FALSE(b.ShieldMain->activeSelf());
  EXPECT_FALSE(b.shieldminigun1->activeSelf());
  EXPECT_TRUE(Hittable(Part(boss, "MiniGun1")));
  EXPECT_TRUE(Hittable(Part(boss, "MiniBossRight")));

  Seconds(7.1f);  // the spin starts 5 s in, the second gun 1 s after the first
  EXPECT_GE(Active("Boss2SprayBullet"), 50);
  Seconds(10 - 7.1f);
  EXPECT_TRUE(Playing(b.animatorMiniBossLeft.get(), "TurnRight") || Playing(b.animatorMiniBossLeft.get(), "TurnLeft"));
  EXPECT_FALSE(Playing(b.animatorMiniBossRight.get(), "TurnRight") ||
               Playing(b.animatorMiniBossRight.get(), "TurnLeft"));
  Seconds(b.durationflying * 0.5f);
  EXPECT_TRUE(Playing(b.animatorMiniBossRight.get(), "TurnRight") ||
              Playing(b.animatorMiniBossRight.get(), "TurnLeft"));
  Seconds(2);
  EXPECT_GE(Active("Boss2Missile"), 1);

  GunBossManager& core = Part(boss, "Core");
  for (const char* path : {"MiniGun1", "MiniBossLeft", "MiniGun2"}) {
    EXPECT_FALSE(Hittable(core));
    Break(Part(boss, path));
  }
  EXPECT_FALSE(b.MiniBossLeft->object().activeSelf());
  EXPECT_FALSE(Hittable(core));
  Break(Part(boss, "MiniBossRight"));
  EXPECT_TRUE(Hittable(core));
  EXPECT_EQ(score, 0);
  Break(core);
  EXPECT_EQ(b.totalGunBoss2, 0);  // the core does not count
  Seconds(7 * 0.5f + 1.4f - 0.2f);
  EXPECT_TRUE(boss.activeSelf());
  Seconds(0.4f);
  EXPECT_FALSE(boss.activeSelf());
  EXPECT_EQ(score, 500);
  EXPECT_EQ(removed.size(), 7u);  // broken parts leave the target list
}

// Whatever the order of the breaks, the core opens with the sixth counted part and not before, and its break ends
// the boss; a name the boss does not know routes nothing.
TEST_F(Boss2, OpensItsCoreWithTheSixthPartInAnyOrder) {
  const std::vector<std::vector<const char*>> orders = {
      {"MiniBossRight", "MiniGun2", "LaserGun2", "MiniBossLeft", "MiniGun1", "LaserGun1"},
      {"LaserGun2", "LaserGun1", "MiniGun1", "MiniGun2", "MiniBossLeft", "MiniBossRight"},
      {"MiniGun1", "MiniBossLeft", "LaserGun1", "MiniBossRight", "LaserGun2", "MiniGun2"},
  };
  for (const auto& order : orders) {
    Object& boss = Boss();
    Boss2Manager& b = boss.Require<Boss2Manager>();
    Steps(1);
    b.TurnOnShieldBoss = false;
    GunBossManager& stray = Part(boss, "LaserGun1");
    const std::string name = stray.GunName;
    stray.GunName = "BOSS2_Stray";
    stray.CheckGunBreakBoss2(stray.GunName);
    EXPECT_EQ(b.totalGunBoss2, 6);
    stray.GunName = name;
    stray.is_break = false;
    GunBossManager& core = Part(boss, "Core");
    for (const char* path : order) {
      EXPECT_FALSE(Hittable(core)) << path;
      Break(Part(boss, path));
    }
    EXPECT_TRUE(Hittable(core));
    EXPECT_TRUE(b.MiniBossLeftBreak && b.MiniBossRightBreak && b.MiniGunBroken[0] && b.MiniGunBroken[1]);
    const int before = score;
    Break(core);
    Seconds(7 * 0.5f + 1.4f + 0.2f);
    EXPECT_FALSE(boss.activeSelf()) << "after " << order.front() << " first";
    EXPECT_EQ(score - before, 500);
    boss.Destroy();
    Steps(1);
  }
}

// The endless mode gives the weakest part 18000 × (1 + 0.03 t) and the others in proportion: 45000 at 50 s.
TEST_F(Boss2, GivesItsPartsEndlessHealthByTime) {
  const double now = Time::time();
  EnemyLinks::Get().levelStartTime = [now] { return now - 50; };
  std::vector<Ref<GunBossManager>> parts;
  for (int base : {2000, 1000, 1500}) {
    Object& o = World::Get().Create("Part");
    GunBossManager& p = o.Add<GunBossManager>();
    p.BaseHealthGun = base;
    parts.emplace_back(p);
  }
  GunBossKit::ResetHealthEndless(parts);
  EXPECT_EQ(parts[1]->health, 45000);
  EXPECT_EQ(parts[2]->health, 67500);
  EXPECT_EQ(parts[0]->health, 90000);
  EXPECT_FLOAT_EQ(parts[0]->StartHealth, 90000);
}

// Zones around a centre, as the body reads them in both forms, and the wandering never stays in its zone.
TEST_F(Boss2, WandersIntoAnotherZone) {
  struct Case {
    Vec2 p, centre;
    int zone;
  } cases[] = {
      {{0.3f, 1.5f}, Boss2Manager::kCentreV1, 2},     {{0.3f, 1.5f}, Boss2Manager::kCentreV2, 2},
      {{0.3f, 2.5f}, Boss2Manager::kCentreV1, 1},     {{0, 2.5f}, Boss2Manager::kCentreV1, 3},
      {{-2, 0.5f}, Boss2Manager::kCentreMiniLeft, 4}, {{1.5f, 1}, Boss2Manager::kCentreMiniRight, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(Boss2Manager::CheckCurrentPosition(c.p, c.centre), c.zone);
  for (int here = 1; here <= 4; ++here)
    for (int i = 0; i < 30; ++i) {
      const int to = GunBossKit::OtherZone(here);
      EXPECT_NE(to, here);
      const Vec2 p = GunBossKit::PointInZone(to, Boss2Manager::kCentreV2);
      EXPECT_EQ(p.x > 0, to <= 2);
      EXPECT_LE(std::abs(p.x), 2.8125f - 1.5f + 1e-4f);
      EXPECT_EQ(p.y >= 3.5f, to % 2 == 1);
      EXPECT_LE(std::abs(p.y - 3.5f), 1.f);
    }
}

// On normal the missile flies nose first at 4.5 units a second; with the ship straight ahead it does not turn,
// time spent paused is no homing time, it turns toward a ship to its side for a second only, then keeps its
// heading and goes back to the pool about 8.1 s after it was launched.
TEST_F(Boss2, TheMissileHomesForASecondThenCoasts) {
  Object& shipObject = World::Get().Create("Ship");
  test::FakeShip& ship = shipObject.Add<test::FakeShip>();
  EnemyLinks::Get().player = [&ship] { return &ship; };
  shipObject.transform().SetPosition({0, -4});
  const Template missile("Bosses/Boss2Missile");
  Object& ahead = Pool::Spawn(missile, {0, 0}, 90);  // the nose (left axis) points down at the ship
  Steps(20);
  EXPECT_NEAR(ahead.transform().rotation(), 90, 0.5f);
  EXPECT_NEAR(ahead.Require<Body>().velocity().y, -4.5f, 0.01f);
  Pool::Despawn(ahead);

  shipObject.transform().SetPosition({4, 0});
  Object& m = Pool::Spawn(missile, {0, 0}, 90);
  Steps(10);
  const float left = m.Require<MissileBoss2>().timeHoming;
  EXPECT_LT(left, 1);
  Time::SetScale(0);
  Steps(120);
  EXPECT_FLOAT_EQ(m.Require<MissileBoss2>().timeHoming, left);
  Time::SetScale(1);
  Seconds(1.2f);
  const float heading = m.transform().rotation();
  EXPECT_GT(heading, 95);  // it turned its nose toward the ship on its left side of travel
  EXPECT_FLOAT_EQ(m.Require<Body>().angularVelocity(), 0);
  Seconds(5);
  EXPECT_NEAR(m.transform().rotation(), heading, 0.01f);
  EXPECT_TRUE(Pool::IsSpawned(m));
  Seconds(8.2f - 6.2f - 10 / 60.f);
  EXPECT_FALSE(Pool::IsSpawned(m));
}

}  // namespace
}  // namespace sw
