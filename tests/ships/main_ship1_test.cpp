// Main ship 1's volleys by booster level, its super volley and rank-B side volley, and the damage rule.
#include <gtest/gtest.h>

#include "../battle/player/player_fixture.hpp"
#include "ships/main/weapon_main_ship1.hpp"

namespace sw {
namespace {

using KZV::Ship::MainShip::WeaponMainShip1;

class MainShip1Test : public test::PlayerTest {
 protected:
  // Ship 1 with its eight fire points at x = 0..7, inactive until the test enables it.
  WeaponMainShip1& Ship(int booster) {
    Object& o = World::Get().Create("Ship1");
    o.SetActive(false);
    auto& w = o.Add<WeaponMainShip1>();
    w.index = 1;
    for (int i = 0; i < 8; ++i) {
      Object& p = World::Get().Create("Fire" + std::to_string(i), &o.transform());
      p.transform().SetLocalPosition({static_cast<float>(i), 0});
      w.firePoints.emplace_back(p.transform());
    }
    w.baseBulletPrefabs = {Bullet("T0"), Bullet("T1")};
    w.AdditionBulletPrefab = Bullet("Add");
    w.booster = booster;
    return w;
  }
};

TEST_F(MainShip1Test, EachBoosterLevelFiresItsVolley) {
  struct Case {
    int booster;
    const char* volley;
  } cases[] = {
      {0, "T0@0:0 T0@1:0 T0@2:1 T0@3:-1"},
      {1, "T1@0:0 T1@1:0 T0@2:1 T0@3:-1"},
      {2, "T1@0:0 T1@1:0 T0@2:1 T0@3:-1 T0@4:2 T0@5:-2"},
      {3, "T1@0:0 T1@1:0 T1@2:1 T1@3:-1 T0@4:2 T0@5:-2"},
      {4, "T1@0:0 T1@1:0 T1@2:1 T1@3:-1 T0@4:2 T0@5:-2 T0@6:3 T0@7:-3"},
      {5, "T1@0:0 T1@1:0 T1@2:1 T1@3:-1 T1@4:2 T1@5:-2 T0@6:3 T0@7:-3"},
      {7, ""},  // a level outside 0..5 fires nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.booster);
    WeaponMainShip1& w = Ship(c.booster);
    w.object().SetActive(true);
    test::Shots().clear();
    Frames(1);
    EXPECT_EQ(Joined(test::Shots()), c.volley);
    test::Shots().clear();
    Frames(8);  // the next volley is 0.15 s away
    EXPECT_TRUE(test::Shots().empty());
    Frames(2);
    EXPECT_EQ(Joined(test::Shots()), c.volley);
    w.object().SetActive(false);
  }
}

TEST_F(MainShip1Test, TheFirstVolleyWaitsTheReadyDelay) {
  StaticVariable::delayReady = 0.5f;
  WeaponMainShip1& w = Ship(0);
  w.object().SetActive(true);
  Frames(25);
  EXPECT_TRUE(test::Shots().empty());
  Frames(10);
  EXPECT_FALSE(test::Shots().empty());
}

TEST_F(MainShip1Test, SuperFiresTenAtOnceAndReturnsToNormalFireAfterItIsCleared) {
  WeaponMainShip1& w = Ship(0);
  w.object().SetActive(true);
  Frames(1);
  test::Shots().clear();
  w.StartSuper();
  EXPECT_EQ(Joined(test::Shots()), "T1@0:1 T1@1:-1 T1@2:3 T1@3:-3 T1@4:6 T1@5:-6 T1@6:9 T1@7:-9 T1@6:14 T1@7:-14");
  Frames(6);  // 0.09 s: the next super volley
  EXPECT_EQ(test::Shots().size(), 20u);
  w.isSuper = false;
  test::Shots().clear();
  Frames(8);
  // The pass that sees the flag cleared fires no super volley; normal fire starts again.
  ASSERT_FALSE(test::Shots().empty());
  EXPECT_EQ(test::Shots().front(), "T0@0:0");
  EXPECT_FALSE(w.isSuper);
}

TEST_F(MainShip1Test, TheSideVolleyRunsOnlyAboveRankC) {
  for (int level : {40, 41}) {
    prefs.SetInt("StatusUpgradeMainShip1", level);
    WeaponMainShip1& w = Ship(0);
    w.object().SetActive(true);
    test::Shots().clear();
    Frames(1);
    std::string first = Joined(test::Shots());
    bool side = first.find("Add") != std::string::npos;
    EXPECT_EQ(side, level > 40) << first;
    if (side) {
      EXPECT_NE(first.find("Add@0:-3 Add@1:3 Add@2:-9 Add@3:9 Add@4:-15 Add@5:15"), std::string::npos);
    }
    w.object().SetActive(false);
  }
}

TEST_F(MainShip1Test, BoosterScalesTheDamageBaseAndTheDivisorTruncates) {
  WeaponMainShip1& w = Ship(0);
  w.object().SetActive(true);
  struct Case {
    int staticDamage, booster, base, perBullet;
  } cases[] = {{1000, 5, 3500, 388}, {999, 1, 1498, 299}, {17, 2, 34, 4}, {1000, 0, 1000, 200}};
  for (const Case& c : cases) {
    w.baseDamageStatic = c.staticDamage;
    w.UpgradeWeapon(c.booster);
    EXPECT_EQ(w.baseDamageShip, c.base);
    EXPECT_EQ(w.damage1Bullet, c.perBullet);
  }
  w.UpgradeWeapon(6);  // out of range: the base moves, the per-bullet damage stays
  EXPECT_EQ(w.baseDamageShip, 4000);
  EXPECT_EQ(w.damage1Bullet, 200);
}

}  // namespace
}  // namespace sw
