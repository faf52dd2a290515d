// The small enemies' guns: random pauses by difficulty, one routine from the enable and one more while inside
// the screen area, and silence once they leave it.
#include <gtest/gtest.h>

#include "../../battle/battle_fixture.hpp"
#include "enemies/small/small_enemies.hpp"

namespace sw {
namespace {

// Counts the bullets that an enemy fires: each one that the pool enables.
class ShotCounter : public Component {
 public:
  static int& Count() {
    static int count = 0;
    return count;
  }

 protected:
  void OnEnable() override { ++Count(); }
};
SW_COMPONENT(ShotCounter);

class SmallEnemyTest : public test::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    ShotCounter::Count() = 0;
  }
  template <class Gun>
  Object& Kind() {
    Object& bullet = world.Create("Shot");
    bullet.SetActive(false);
    bullet.Add<ShotCounter>();
    Object& proto = EnemyPrototype();
    Object& nose = world.Create("Nose", &proto.transform());
    Gun& gun = proto.Add<Gun>();
    gun.BulletPrefabs = Template(bullet);
    if constexpr (requires { gun.FirePoint; }) {
      gun.FirePoint = nose.transform();
    } else {
      gun.FirePoint1 = nose.transform(), gun.FirePoint2 = nose.transform();
    }
    return proto;
  }
};

TEST_F(SmallEnemyTest, PausesByDifficultyAndAnUnknownOneKeepsTheTemplates) {
  struct Case {
    int difficulty;
    float min, max;
  } cases[] = {{0, 5, 7}, {1, 3, 3.5f}, {2, 2.5f, 3}, {3, 9, 9}};
  Object& proto = Kind<SmallEnemy1>();
  proto.Require<SmallEnemy1>().minRandom = 9;
  proto.Require<SmallEnemy1>().maxRandom = 9;
  for (const Case& c : cases) {
    difficulty = c.difficulty;
    Object& e = Pool::Spawn(proto, {0, 7}, 0);
    EXPECT_FLOAT_EQ(e.Require<SmallEnemy1>().minRandom, c.min);
    EXPECT_FLOAT_EQ(e.Require<SmallEnemy1>().maxRandom, c.max);
    e.SetActive(false);
  }
  difficulty = 0;
  Object& e = Pool::Spawn(Kind<SmallEnemy7>(), {0, 7}, 0);
  EXPECT_FLOAT_EQ(e.Require<SmallEnemy7>().minRandom, 5);
  EXPECT_FLOAT_EQ(e.Require<SmallEnemy7>().maxRandom, 6);
}

TEST_F(SmallEnemyTest, FiresFromItsEnableRunsASecondRoutineInsideAndStopsWhenItLeaves) {
  ScreenArea();
  difficulty = 2;  // 2.5 to 3 s between shots
  Object& enemy = Pool::Spawn(Kind<SmallEnemy1>(), {0, 7}, 0);
  Run(2.4f);
  EXPECT_EQ(ShotCounter::Count(), 0);  // never before 0 + 2.5 s
  Run(2.7f);
  EXPECT_EQ(ShotCounter::Count(), 1);  // by 2 + 3 s it has, outside the screen too

  enemy.transform().SetPosition({0, 3});
  Run(11);
  int inside = ShotCounter::Count() - 1;
  EXPECT_GE(inside, 6);  // two routines of about four shots each in 11 s
  EXPECT_LE(inside, 9);

  enemy.transform().SetPosition({0, 8});
  Run(0.05f);
  int left = ShotCounter::Count();
  Run(10);
  EXPECT_EQ(ShotCounter::Count(), left);  // both routines stopped on leaving
  enemy.transform().SetPosition({0, 3});
  Run(5.1f);
  EXPECT_EQ(ShotCounter::Count(), left + 1);  // one routine again, with its first wait
}

TEST_F(SmallEnemyTest, TheSeventhKindShootsBothWingsRightAfterItsFirstWait) {
  Object& enemy = Pool::Spawn(Kind<SmallEnemy7>(), {0, 7}, 0);
  Run(5.05f);
  EXPECT_EQ(ShotCounter::Count(), 2);
  enemy.SetActive(false);
  Run(10);
  EXPECT_EQ(ShotCounter::Count(), 2);
}

}  // namespace
}  // namespace sw
