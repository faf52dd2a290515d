// Main ship 4's chain lightning against real targets: links weaken along the chain and land after their delay,
// an enemy is linked once a strike, an empty strike shows the idle bolt, rank B doubles the links, and a target
// gone before its link lands takes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "../../battle/player/player_fixture.hpp"
#include "platform/core/layers.hpp"
#include "platform/physics/collider.hpp"
#include "ships/bullets/thunderfollow.hpp"
#include "ships/bullets/weaponlightning.hpp"
#include "ships/main/weapon_main_ship4.hpp"

namespace sw {
namespace {

using KZV::Ship::Bullet::thunderfollow;
using KZV::Ship::Bullet::weaponlightning;
using KZV::Ship::MainShip::WeaponMainShip4;

class MainShip4Test : public test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    PlayerLinks::dealDamage = [this](Object& target, int damage) {
      dealt[target.name()] += damage;
      hits[target.name()] += 1;
      return true;
    };
    Object& bolt = World::Get().Create("Bolt");
    bolt.SetActive(false);
    bolt.Add<thunderfollow>();
    boltTemplate = Template(bolt);
  }

  // Ship 4 at the origin with five lines, each with seven detectors of radius 1.2 and an idle point above it.
  WeaponMainShip4& Ship(int booster, int level) {
    prefs.SetInt("StatusUpgradeMainShip3", level);
    Object& o = World::Get().Create("Ship4");
    o.SetActive(false);
    auto& w = o.Add<WeaponMainShip4>();
    w.index = 3;
    w.booster = booster;
    w.baseBulletPrefabs = {Bullet("Gun")};
    w.superBulletPrefab = Bullet("Ball");
    for (int i = 0; i < 4; ++i) w.firePoints.emplace_back(World::Get().Create("F", &o.transform()).transform());
    for (int l = 0; l < WeaponMainShip4::kLines; ++l) {
      Object& line = World::Get().Create("Line" + std::to_string(l), &o.transform());
      line.Add<Body>().SetGravityScale(0);
      auto& t = line.Add<weaponlightning>();
      t.weaponcontroller = Ref<KZV::Ship::MainShip::BaseShipWeapon>(w);
      t.line_effect = boltTemplate;
      t.default_target = Ref<Object>(World::Get().Create("Idle", &line.transform()));
      t.default_target->transform().SetLocalPosition({0, 1});
      for (int k = 0; k < 7; ++k) {
        Object& d = World::Get().Create("R" + std::to_string(k), &line.transform());
        d.SetLayer(Layers::Find("PlayerBullet"));
        d.Add<CircleCollider>().radius = 1.2f;
        d.SetActive(false);
        t.RangeAttack.emplace_back(d);
      }
      w.lineThunders.emplace_back(line);
    }
    return w;
  }

  Object& Enemy(const std::string& name, Vec2 at) {
    Object& e = World::Get().Create(name);
    e.SetTag("enemy");
    e.SetLayer(Layers::Find("Enemy"));
    e.transform().SetPosition(at);
    e.Add<CircleCollider>().radius = 0.3f;
    return e;
  }

  // Bolts alive now, by the name of their target.
  static std::map<std::string, int> Bolts() {
    std::map<std::string, int> out;
    World::Get().ForEachObject([&](Object& o) {
      auto* b = o.Get<thunderfollow>();
      if (b && o.activeInHierarchy() && b->target) out[b->target->object().name()] += 1;
    });
    return out;
  }

  Template boltTemplate;
  std::map<std::string, int> dealt, hits;
};

TEST_F(MainShip4Test, AChainWeakensLinkByLinkAndLandsAfterItsDelay) {
  // Three enemies in a row, each within reach of the one before; the line at the origin reaches only the first.
  Enemy("A", {0, 1});
  Enemy("B", {0, 2});
  Enemy("C", {0, 3});
  for (int level : {0, 41}) {  // rank C and rank B
    dealt.clear(), hits.clear();
    WeaponMainShip4& w = Ship(5, level);
    w.object().SetActive(true);
    const bool rankB = level > 40;
    const int base = w.baseDamageShip, factor = rankB ? 2 : 1;
    // Rank C at booster 5 strikes at once from lines 0, 1, 3 and 4; rank B from lines 0 and 1, 0.3 s after the
    // rank-B rhythm starts.
    const int lines = rankB ? 2 : 4;
    Frames(rankB ? 24 : 4);
    EXPECT_EQ(Bolts()["A"], lines);
    EXPECT_TRUE(dealt.empty());  // a link lands 0.2 s after it is drawn
    Frames(rankB ? 20 : 32);     // every link of the first strike has landed, none of the next
    auto landed = [&](int n) { return static_cast<int>(std::nearbyint(static_cast<float>(base / n * factor) / 1.4f)); };
    EXPECT_EQ(dealt["A"], lines * landed(1)) << level;
    EXPECT_EQ(dealt["B"], lines * landed(2)) << level;
    EXPECT_EQ(dealt["C"], lines * landed(3)) << level;
    EXPECT_EQ(hits["A"], lines);  // one link an enemy a strike, however many links the booster allows
    w.object().SetActive(false);
  }
}

TEST_F(MainShip4Test, AnEmptyStrikeShowsTheIdleBoltAndAGoneTargetTakesNothing) {
  WeaponMainShip4& w = Ship(0, 0);
  w.object().SetActive(true);
  Frames(3);
  EXPECT_EQ(Bolts()["Idle"], 2);
  EXPECT_TRUE(dealt.empty());

  w.object().SetActive(false);  // switched away and back, as a pickup does
  Object& e = Enemy("Gone", {0, 1});
  w.object().SetActive(true);
  Frames(4);
  EXPECT_EQ(Bolts()["Gone"], 2);
  e.SetActive(false);  // destroyed before the links land
  Frames(20);
  EXPECT_TRUE(dealt.empty());
}

TEST_F(MainShip4Test, LinesFollowTheBoosterAtRankCAndGunsFireFromRankB) {
  struct Case {
    int booster;
    bool on[5];
  } cases[] = {{1, {true, true, false, false, false}},
               {3, {true, true, true, false, false}},
               {4, {true, true, false, true, true}}};
  WeaponMainShip4& c = Ship(0, 0);
  c.object().SetActive(true);
  for (const Case& k : cases) {
    c.UpgradeWeapon(k.booster);
    for (int l = 0; l < 5; ++l) EXPECT_EQ(c.lineThunders[l]->activeSelf(), k.on[l]) << k.booster << " line " << l;
  }
  c.isSuper = true;  // during the super only the damage base moves
  c.UpgradeWeapon(1);
  EXPECT_TRUE(c.lineThunders[3]->activeSelf());
  EXPECT_TRUE(test::Shots().empty());  // rank C has no guns
  c.object().SetActive(false);

  WeaponMainShip4& b = Ship(4, 41);
  b.object().SetActive(true);
  b.baseDamageStatic = 1000;
  b.UpgradeWeapon(4);
  EXPECT_EQ(b.damage1Bullet, 3000 / 6);
  test::Shots().clear();
  Frames(1);
  EXPECT_EQ(Joined(test::Shots()), "Gun@0:-4 Gun@0:4 Gun@0:-4 Gun@0:4 Gun@0:-4 Gun@0:4");
  b.StartSuper();
  test::Shots().clear();
  Frames(23);
  EXPECT_EQ(Joined(test::Shots()), "");  // no guns in the super, and the first ball waits 0.4 s
  Frames(3);
  EXPECT_EQ(Joined(test::Shots()), "Ball@0:0");
}

}  // namespace
}  // namespace sw
