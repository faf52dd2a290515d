// Campaign boss 1 on its real content: the health cut, its parts' health and breaks, its phases from the entry
// through the bomb runs and the change of form to its death, and its wing bullet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "../../../battle/battle_fixture.hpp"
#include "battle/enemy/enemy_links.hpp"
#include "bosses/campaign/boss1/boss1_manager.hpp"
#include "bosses/campaign/boss1/boss1_projectiles.hpp"
#include "bosses/campaign/common/boss_util.hpp"
#include "bosses/campaign/common/gun_boss_manager.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/state/static_variable.hpp"
#include "support/offscreen_runtime.hpp"

namespace sw {
namespace {

// The campaign's default cuts: levels 5 and 10 lose 20 %, 20 loses nothing on normal and 10 % above it, levels
// without keys of their own 10 %; other difficulties keep the health, and the product does not wrap in 32 bits.
TEST(BossHealthCut, FollowsLevelAndDifficulty) {
  struct Case {
    int health, level, difficulty, expected;
  } cases[] = {
      {10000, 5, 2, 8000},
      {35000, 10, 0, 28000},
      {1000, 20, 0, 1000},
      {1000, 20, 1, 900},
      {1000, 7, 0, 900},
      {999, 52, 1, 899},
      {1000, 5, 3, 1000},
      {1000, 5, -1, 1000},
      {1, 15, 0, 0},
      {30000000, 5, 0, 24000000},
      {2000000000, 7, 2, 1800000000},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BossUtil::adjustHealthGun(c.health, c.level, c.difficulty), c.expected)
        << c.health << " at level " << c.level << " on " << c.difficulty;
}

class Boss1 : public test::OffscreenRuntime {
 protected:
  void SetUp() override {
    OffscreenRuntime::SetUp();
    StaticVariable::Selected_Level = 20;  // no cut on normal
    StaticVariable::Choose_difficultly = 0;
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
  Object& Boss() {
    Object& boss = Template("Bosses/Boss1").Instantiate();
    boss.SetActive(true);
    return boss;
  }
  static GunBossManager& Part(Object& boss, const char* path) {
    return boss.transform().Find(path)->object().Require<GunBossManager>();
  }
  static bool Hittable(GunBossManager& part) { return part.Require<Collider>().enabled(); }
  static void Break(GunBossManager& part) { part.DecreaHealth(part.health); }
  // Breaks the parts in turn, the core staying shut before each of them.
  static void BreakInTurn(Object& boss, std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
      EXPECT_FALSE(Hittable(Part(boss, "Core"))) << path;
      Break(Part(boss, path));
    }
  }

  std::vector<std::string> removed;
  int score = 0;
};

// Normal, hard and crazy scale the authored health by 0.7, 1.5 and 2.5 before the cut; a part without a boss
// breaks once, leaves the target list and pays 50, and later hits only lower its health; a part whose bar is
// hidden never breaks.
TEST_F(Boss1, APartsHealthAndItsOneBreak) {
  for (auto [difficulty, level, expected] : {std::tuple{0, 20, 700}, {1, 20, 1350}, {2, 20, 2250}, {2, 7, 2250}}) {
    StaticVariable::Choose_difficultly = difficulty;
    StaticVariable::Selected_Level = level;
    Object& o = World::Get().Create("Gun");
    o.SetActive(false);
    GunBossManager& part = o.Add<GunBossManager>();
    part.BaseHealthGun = 1000;
    o.SetActive(true);
    EXPECT_EQ(part.health, expected) << difficulty << " at " << level;
  }
  Object& o = World::Get().Create("Lone");
  GunBossManager& part = o.Add<GunBossManager>();
  part.health = 5;
  part.DecreaHealth(25);
  part.DecreaHealth(10);
  EXPECT_TRUE(part.is_break);
  EXPECT_EQ(part.health, -30);
  EXPECT_EQ(removed, std::vector<std::string>{"Lone"});
  EXPECT_EQ(score, 50);

  part.HideHealthBar = true;
  part.is_break = false;
  part.DecreaHealth(100);
  EXPECT_FALSE(part.is_break);
}

// From the entry to the death: the boss comes in shielded and untouchable, opens its mini and wing guns, flies a
// shielded bombing run after the first break during which nothing takes damage, changes form when both wing
// guns fall (hands and head out, wave guns hittable), opens its core when the thirteenth part falls and dies in
// its explosions. No player's ship is out the whole time, and broken parts leave the target list.
TEST_F(Boss1, GoesThroughEveryPhaseToItsDeath) {
  Object& boss = Boss();
  Boss1Manager& b = boss.Require<Boss1Manager>();
  GunBossManager& mini1 = Part(boss, "Minis/MiniGun1");
  Steps(1);
  EXPECT_TRUE(b.Shield1->activeSelf());
  EXPECT_FALSE(Hittable(mini1));
  Seconds(4.05f);
  EXPECT_NEAR(boss.transform().position().x, 0, 0.05f);
  EXPECT_NEAR(boss.transform().position().y, 2, 0.05f);
  Seconds(2.1f);
  EXPECT_FALSE(b.Shield1->activeSelf());
  EXPECT_TRUE(Hittable(mini1));
  EXPECT_FALSE(Hittable(Part(boss, "Waves/WaveGun1")));

  Break(mini1);  // 13 -> 12: a bomb run
  EXPECT_TRUE(b.TurnOnShieldBoss);
  GunBossManager& mini2 = Part(boss, "Minis/MiniGun2");
  const int before = mini2.health;
  mini2.DecreaHealth(50);
  EXPECT_EQ(mini2.health, before);  // the shield holds
  Seconds(3 + 2.5f + 1);            // the wait, the first sweep without bombs, a second into the first bombing sweep
  int bombs = 0;
  for (Scene* scene : {&World::Get().activeScene(), &World::Get().poolScene()})
    for (Object* o : scene->roots()) bombs += o->name() == "Boss1Bomb" && o->activeSelf();
  EXPECT_GE(bombs, 5);
  Seconds(2 * 2.5f - 1 + 1.5f + 0.2f);  // the rest of the normal run's three sweeps and the return
  EXPECT_FALSE(b.TurnOnShieldBoss);
  EXPECT_FALSE(b.Shield1->activeSelf());

  Seconds(2.1f);
  Break(Part(boss, "Wings/WingGun1"));
  Break(Part(boss, "Wings/WingGun2"));
  EXPECT_TRUE(b.Is_BossV2);
  EXPECT_FALSE(b.TurnOnShieldBoss);  // the second wing gun's break makes no bomb run
  Seconds(1.7f + 3 + 2 + 0.2f);      // the recoil, the wait and the sections unfolding
  EXPECT_TRUE(b.HandV2_1->activeSelf());
  EXPECT_TRUE(b.GunHead->activeSelf());
  EXPECT_TRUE(Hittable(Part(boss, "Waves/WaveGun1")));
  Seconds(2.6f);
  EXPECT_FALSE(b.Is_Transform);
  Seconds(8);  // the second form's weapons run with no ship to aim at

  GunBossManager& core = Part(boss, "Core");
  BreakInTurn(boss, {"Minis/MiniGun2", "Minis/MiniGun3", "Minis/MiniGun4", "Minis/MiniGun5", "Minis/MiniGun6",
                     "Waves/WaveGun1", "Waves/WaveGun2", "HandV2_1", "HandV2_2", "HeadMount/GunHead"});
  EXPECT_TRUE(Hittable(core));
  Break(core);
  Seconds(7 * 0.5f + 1.4f + 0.2f);
  EXPECT_FALSE(boss.activeSelf());
  EXPECT_EQ(score, 500);
  EXPECT_EQ(removed.size(), 14u);
}

// The wing guns first, then the second form's parts and the mini guns last: the first break makes a bomb run, the
// second wing gun's break makes none and changes the form, the counts of 8 and 4 left make none in the second
// form, and the core opens with the thirteenth part and not before.
TEST_F(Boss1, OpensItsCoreWithTheThirteenthPartInAnotherOrder) {
  Object& boss = Boss();
  Boss1Manager& b = boss.Require<Boss1Manager>();
  Seconds(6.2f);
  Break(Part(boss, "Wings/WingGun2"));
  EXPECT_TRUE(b.TurnOnShieldBoss);
  Seconds(3 + 3 * 2.5f + 1.5f + 0.3f);  // the wait, three sweeps and the return
  EXPECT_FALSE(b.TurnOnShieldBoss);
  Break(Part(boss, "Wings/WingGun1"));
  EXPECT_TRUE(b.Is_BossV2);
  EXPECT_FALSE(b.TurnOnShieldBoss);
  Seconds(1.7f + 3 + 2 + 2.6f);
  EXPECT_FALSE(b.Is_Transform);
  EXPECT_TRUE(b.HandV2_2->activeSelf());

  // A bomb run at 8 or 4 parts left would shield the rest, and the core would stay shut.
  GunBossManager& core = Part(boss, "Core");
  BreakInTurn(boss, {"HeadMount/GunHead", "HandV2_2", "HandV2_1", "Waves/WaveGun2", "Waves/WaveGun1", "Minis/MiniGun6",
                     "Minis/MiniGun5", "Minis/MiniGun4", "Minis/MiniGun3", "Minis/MiniGun2", "Minis/MiniGun1"});
  EXPECT_FALSE(b.TurnOnShieldBoss);
  EXPECT_TRUE(Hittable(core));
  Break(core);
  Seconds(7 * 0.5f + 1.4f + 0.2f);
  EXPECT_FALSE(boss.activeSelf());
  EXPECT_EQ(score, 500);
}

// Zones around (0, 2.5), and the targets drawn on each side: the upper zones' targets reach down to y = 2.
TEST_F(Boss1, WandersIntoAnotherZone) {
  EXPECT_EQ(Boss1Manager::CheckCurrentPosition({1, 3}), 1);
  EXPECT_EQ(Boss1Manager::CheckCurrentPosition({1, 2.5f}), 2);
  EXPECT_EQ(Boss1Manager::CheckCurrentPosition({0, 3}), 3);
  EXPECT_EQ(Boss1Manager::CheckCurrentPosition({-1, 1}), 4);
  GeneralData::ScreenRangeX = 2.8f;
  for (int zone = 1; zone <= 4; ++zone)
    for (int i = 0; i < 20; ++i) {
      const Vec2 p = Boss1Manager::GetRandomPosInRange(zone);
      EXPECT_EQ(p.x > 0, zone <= 2);
      EXPECT_GE(p.x, 1.5f - 2.8f);
      EXPECT_LE(p.x, 2.8f - 1.5f);
      EXPECT_GE(p.y, zone % 2 == 1 ? 2.f : 1.f);
      EXPECT_LE(p.y, zone % 2 == 1 ? 3.f : 2.f);
    }
  EXPECT_EQ(Boss1Manager::GapIndex(15, 0), 7);
  EXPECT_EQ(Boss1Manager::GapIndex(20, 2), 0);
}

// The wing bullet holds still while the battle is paused, then slows down and bursts into four bullets at its
// first child's angle and 90 degrees apart; taken again from the pool its angle starts at 0.
TEST_F(Boss1, TheWingBulletWaitsAtTimeScaleZeroThenBursts) {
  Object& bullet = Pool::Spawn(Template("Bosses/Boss1WingBullet"), {0, 0}, 180);
  bullet.transform().child(0).SetRotation(30);
  Time::SetScale(0);
  Steps(200);
  EXPECT_TRUE(Pool::IsSpawned(bullet));
  Time::SetScale(1);
  std::vector<float> angles;
  for (int i = 0; i < 200 && Pool::IsSpawned(bullet); ++i) Steps(1);
  EXPECT_FALSE(Pool::IsSpawned(bullet));
  for (Scene* scene : {&World::Get().activeScene(), &World::Get().poolScene()})
    for (Object* o : scene->roots())
      if (o->name() == "BulletEnemy" && o->activeSelf())
        angles.push_back(std::fmod(o->transform().rotation() + 360, 360));
  std::sort(angles.begin(), angles.end());
  ASSERT_EQ(angles.size(), 4u);
  const float expected[] = {30, 120, 210, 300};
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(angles[i], expected[i], 0.1f);
  EXPECT_NEAR(std::fmod(bullet.transform().child(0).rotation() + 0.5f, 360.f), 0.5f, 0.01f);
}

}  // namespace
}  // namespace sw
