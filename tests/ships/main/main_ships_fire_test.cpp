// Every main ship from 2 on, at every rank and booster level: the volleys of one cycle, the time between
// cycles, the rank-B weapon, the super and the return to normal fire, and the damage each bullet carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>

#include "../../battle/player/player_fixture.hpp"
#include "foundation/effects/my_spawn_particle.hpp"
#include "platform/core/time.hpp"
#include "ships/main/imperial_weapon_controller.hpp"
#include "ships/main/rudezeva_weapon_controller.hpp"
#include "ships/main/weapon_main_ship10.hpp"
#include "ships/main/weapon_main_ship2.hpp"
#include "ships/main/weapon_main_ship3.hpp"
#include "ships/main/weapon_main_ship7.hpp"

namespace sw {
namespace {

using namespace KZV::Ship::MainShip;

// One shot seen by the fixture: its label and when it left.
struct Seen {
  std::string label;
  double at;
};

// What one ship must do; times are seconds, the `gap` values split a run of shots into volleys.
struct ShipCase {
  const char* name;
  std::function<BaseShipWeapon&(Object&, Template (*bullet)(const std::string&))> add;
  int firePoints;
  std::function<int(int booster)> shotsPerCycle, divisor;
  std::function<double(int booster)> cycle;
  int waitsPerCycle;  // each wait may end up to a frame late
  double gap;
  int superShots;  // a round's shots; negative: the shots of an unbroken sweep's first `superCycle`
  double superCycle, superGap;
  const char* addition;  // label of the rank-B weapon's shots
  double additionFirst;  // seconds before its first volley
  int additionShots;
  bool additionInSuper = false;  // the rank-B weapon's bullets are part of the super
};

BaseShipWeapon& AddShip2(Object& o, Template (*bullet)(const std::string&)) {
  auto& w = o.Add<WeaponMainShip2>();
  for (int i = 0; i < 2; ++i) {
    Object& p = World::Get().Create("Spray" + std::to_string(i), &o.transform());
    p.transform().SetLocalPose({10.f + static_cast<float>(i), 0}, i == 0 ? 30.f : -30.f);
    w.firePointsAdditionWeapon.emplace_back(p.transform());
  }
  w.additionBulletPrefab = bullet("Add");
  return w;
}

BaseShipWeapon& AddShip3(Object& o, Template (*bullet)(const std::string&)) {
  auto& w = o.Add<WeaponMainShip3>();
  w.superBulletPrefab = bullet("Super");
  w.addtionBulletPrefab = bullet("Add");
  return w;
}

BaseShipWeapon& AddShip7(Object& o, Template (*bullet)(const std::string&)) {
  auto& w = o.Add<WeaponMainShip7>();
  w.additionBulletPrefab = bullet("Add");
  return w;
}

// Ship 10 with its second muzzle set at x = 10..13 and one fire gun.
BaseShipWeapon& AddShip10(Object& o, Template (*bullet)(const std::string&)) {
  auto& w = o.Add<WeaponMainShip10>();
  for (int i = 0; i < 4; ++i) {
    Object& p = World::Get().Create("Second" + std::to_string(i), &o.transform());
    p.transform().SetLocalPosition({10.f + static_cast<float>(i), 0});
    w.firepoint2.emplace_back(p.transform());
  }
  Object& gun = World::Get().Create("FireGun", &o.transform());
  auto& flames = gun.Add<MySpawnParticle>();
  flames.mParticlePrefab = bullet("Add");
  flames.spawnPoint = Ref<Transform>(World::Get().Create("Point", &gun.transform()).transform());
  flames.durationSpawn = 0.5f, flames.emission = 12;
  w.fireGun.emplace_back(flames);
  return w;
}

const ShipCase kShips[] = {
    {"ship 2", AddShip2, 2, [](int b) { return 2 * WeaponMainShip2::WaveLength(b); },
     [](int b) { return WeaponMainShip2::WaveLength(b); },
     [](int b) { return WeaponMainShip2::WaveLength(b) * 0.03 + 0.1; }, 11, 0.06, 12, 0.05 + 2.0 / 60, 1.5 / 60, "Add",
     0, 4},
    {"ship 3", AddShip3, 1, [](int b) { return 2 * WeaponMainShip3::PairsPerBurst(b); },
     [](int b) { return WeaponMainShip3::Divisor(b); },
     [](int b) { return WeaponMainShip3::PairsPerBurst(b) * 0.08 + 0.2; }, 13, 0.15, 21, 0.5, 0.1, "Add", 2, 1},
    {"ship 7", AddShip7, 7, [](int b) { return b < 2   ? 3
                                               : b < 4 ? 5
                                                       : 7; },
     [](int b) { return WeaponMainShip7::kDivisor[b]; }, [](int) { return 0.1; }, 1, 0.05, 7, 0.06, 0.03, "Add", 0, 1,
     true},
    {"ship 10", AddShip10, 5, [](int b) { return b < 2   ? 3
                                                 : b < 4 ? 4
                                                         : 5; },
     [](int b) { return WeaponMainShip10::kDivisor[b]; }, [](int) { return 0.1; }, 1, 0.05, 0, 0, 0, "Add", 0, 1},
    {"Rudezeva",
     [](Object& o, Template (*bullet)(const std::string&)) -> BaseShipWeapon& {
       auto& w = o.Add<RudezevaWeaponController>();
       w.baseBulletPrefabs = {bullet("B0"), bullet("Add")};  // the special bullet is the rank-B weapon's
       return w;
     },
     3, [](int b) { return b < 2   ? 2
                           : b < 4 ? 4
                                   : 6; }, [](int b) { return RudezevaWeaponController::kDivisor[b]; },
     [](int) { return 0.15; }, 1, 0.08, -10, 0.15, 0, "Add", 0, 2, true},
    {"Imperial",
     [](Object& o, Template (*bullet)(const std::string&)) -> BaseShipWeapon& {
       auto& w = o.Add<ImperialWeaponController>();
       w.baseBulletPrefabs = {bullet("B0"), bullet("Add")};
       return w;
     },
     1, [](int b) { return ImperialWeaponController::kDivisor[b]; },  // a fan has as many bullets as its divisor
     // A super fan every 0.08 s; its five 0.01-s steps last a frame each at 60 frames a second.
     [](int b) { return ImperialWeaponController::kDivisor[b]; }, [](int) { return 0.15; }, 1, 0.05, 11, 7.0 / 60,
     0.025, "Add", 0, 1, true},
};

// The exact figures of the ship descriptions, apart from the formulas the table above reuses.
TEST(MainShipFigures, WaveLengthsAndDivisorsFollowTheirRoundingRules) {
  const int ship2[6] = {3, 4, 6, 7, 9, 10};
  const int ship3Pairs[6] = {4, 6, 7, 8, 10, 12}, ship3Divisor[6] = {1, 3, 4, 5, 7, 9};
  const int ship7Divisor[6] = {5, 4, 7, 6, 8, 7};
  for (int b = 0; b < 6; ++b) {
    EXPECT_EQ(WeaponMainShip2::WaveLength(b), ship2[b]) << b;
    EXPECT_EQ(WeaponMainShip3::PairsPerBurst(b), ship3Pairs[b]) << b;
    EXPECT_EQ(WeaponMainShip3::Divisor(b), ship3Divisor[b]) << b;
    EXPECT_EQ(WeaponMainShip7::kDivisor[b], ship7Divisor[b]) << b;
  }
}

class MainShipsFireTest : public test::PlayerTest {
 protected:
  BaseShipWeapon& Ship(const ShipCase& c, int booster) {
    Object& o = World::Get().Create(c.name);
    o.SetActive(false);
    BaseShipWeapon& w = c.add(o, &Bullet);
    w.index = 1;
    for (int i = 0; i < c.firePoints; ++i) {
      Object& p = World::Get().Create("Fire" + std::to_string(i), &o.transform());
      p.transform().SetLocalPosition({static_cast<float>(i), 0});
      w.firePoints.emplace_back(p.transform());
    }
    if (w.baseBulletPrefabs.empty()) w.baseBulletPrefabs = {Bullet("B0"), Bullet("B1")};
    w.booster = booster;
    return w;
  }

  // Runs for `seconds` and returns every shot with its time, measured from the start of the run; shots noted
  // before the run count from `from` on, at time 0.
  static std::vector<Seen> Run(double seconds, size_t from = SIZE_MAX) {
    std::vector<Seen> seen;
    double start = Time::time();
    size_t done = std::min(from, test::Shots().size());
    for (; done < test::Shots().size(); ++done) seen.push_back({Label(test::Shots()[done]), 0});
    while (Time::time() - start < seconds) {
      World::Get().Frame();
      for (; done < test::Shots().size(); ++done) seen.push_back({Label(test::Shots()[done]), Time::time() - start});
    }
    return seen;
  }

  static std::string Label(const std::string& shot) { return shot.substr(0, shot.find('@')); }

  // Splits the shots with the given labels into volleys wherever more than `gap` seconds pass between two.
  static std::vector<std::vector<double>> Volleys(const std::vector<Seen>& seen,
                                                  std::initializer_list<const char*> labels, double gap) {
    std::vector<std::vector<double>> out;
    double last = -1e9;
    for (const Seen& s : seen) {
      bool wanted = false;
      for (const char* l : labels) wanted |= s.label == l;
      if (!wanted) continue;
      if (s.at - last > gap) out.emplace_back();
      out.back().push_back(s.at);
      last = s.at;
    }
    return out;
  }

  static int FirstLevelOf(KZV::Ship::BaseShip::TypeRankShip rank) {
    for (int u = 0;; ++u)
      if (KZV::Ship::BaseShip::getRankShip(u) == rank) return u;
  }
};

TEST_F(MainShipsFireTest, EveryShipAtEveryRankAndBooster) {
  constexpr double kFrame = 1.0 / 60;
  for (const ShipCase& c : kShips) {
    for (int rank = 0; rank < 4; ++rank) {
      prefs.SetInt("StatusUpgradeMainShip1", FirstLevelOf(static_cast<KZV::Ship::BaseShip::TypeRankShip>(rank)));
      for (int booster = 0; booster < 6; ++booster) {
        SCOPED_TRACE(std::string(c.name) + " rank " + std::to_string(rank) + " booster " + std::to_string(booster));
        BaseShipWeapon& w = Ship(c, booster);
        w.object().SetActive(true);
        EXPECT_EQ(static_cast<int>(w.currentrankShip), rank);

        // Damage: the booster raises the base by half of it a level, the volley splits it.
        w.baseDamageStatic = 1000;
        w.UpgradeWeapon(booster);
        EXPECT_EQ(w.baseDamageShip, 1000 + 500 * booster);
        EXPECT_EQ(w.damage1Bullet, w.baseDamageShip / c.divisor(booster));

        // Normal fire: whole volleys, one cycle apart.
        double cycle = c.cycle(booster);
        std::vector<Seen> seen = Run(c.additionFirst + 3 * cycle + 0.1);
        auto volleys = Volleys(seen, {"B0", "B1"}, c.gap);
        ASSERT_GE(volleys.size(), 3u);
        for (size_t v = 0; v + 1 < volleys.size(); ++v) {
          EXPECT_EQ(static_cast<int>(volleys[v].size()), c.shotsPerCycle(booster)) << "volley " << v;
          double apart = volleys[v + 1].front() - volleys[v].front();
          EXPECT_GE(apart, cycle - 1e-6);
          EXPECT_LE(apart, cycle + c.waitsPerCycle * kFrame + 1e-6);
        }
        // The rank-B weapon fires only above rank C, first after its own delay.
        auto extra = Volleys(seen, {c.addition}, 1e-6);
        if (rank == 0) {
          EXPECT_TRUE(extra.empty());
        } else {
          ASSERT_FALSE(extra.empty());
          EXPECT_EQ(static_cast<int>(extra.front().size()), c.additionShots);
          EXPECT_NEAR(extra.front().front(), c.additionFirst + kFrame, 2 * kFrame);
        }

        // Super: its rounds replace the normal fire; clearing the flag brings back one normal loop, not two.
        test::Shots().clear();
        w.StartSuper();
        std::vector<Seen> super = Run(std::max(2 * c.superCycle + 0.2, 1.0), 0);
        if (c.superShots == 0) {
          EXPECT_TRUE(w.isSuper);
        }
        auto rounds = Volleys(super, {"B0", "B1", "Super"}, c.superGap);
        if (c.superShots == 0) {
          EXPECT_TRUE(rounds.empty());  // the super is all in its super-weapon object
        } else if (c.superShots < 0) {
          // An unbroken sweep: so many shots in the first `superCycle` seconds.
          EXPECT_EQ(std::count_if(super.begin(), super.end(),
                                  [&](const Seen& s) { return s.label == "B0" && s.at < c.superCycle; }),
                    -c.superShots);
        } else {
          ASSERT_GE(rounds.size(), 2u);
          EXPECT_EQ(static_cast<int>(rounds.front().size()), c.superShots);
          EXPECT_NEAR(rounds[1].front() - rounds[0].front(), c.superCycle, 2 * kFrame);
        }
        // The rank-B weapon stops with the super, once an emission already under way (ship 10's flames, 0.5 s) ends.
        bool lateAddition = std::any_of(super.begin(), super.end(),
                                        [&](const Seen& s) { return s.label == c.addition && s.at > 0.55; });
        EXPECT_EQ(lateAddition, c.additionInSuper);
        w.isSuper = false;
        Run(c.superCycle + 0.05);
        EXPECT_FALSE(w.isSuper);
        w.StartFire();  // a resume on top of the loop the super restarted
        std::vector<Seen> after = Run(2 * cycle + 0.1);
        auto again = Volleys(after, {"B0", "B1"}, c.gap);
        // The second volley, since a burst under way when the loop restarts still finishes inside the first.
        ASSERT_GE(again.size(), 2u);
        EXPECT_EQ(static_cast<int>(again[1].size()), c.shotsPerCycle(booster));

        w.object().SetActive(false);
        test::Shots().clear();
      }
    }
  }
}

TEST_F(MainShipsFireTest, Ship7BarrelsUseTheirTemplatesAndTheSuperFanSpreadsFromThem) {
  const char* volleys[6] = {"B0@0:0 B0@1:0 B0@2:0",
                            "B1@0:0 B0@1:0 B0@2:0",
                            "B1@0:0 B0@1:0 B0@2:0 B0@3:0 B0@4:0",
                            "B1@0:0 B1@1:0 B1@2:0 B0@3:0 B0@4:0",
                            "B1@0:0 B1@1:0 B1@2:0 B0@3:0 B0@4:0 B0@5:0 B0@6:0",
                            "B1@0:0 B1@1:0 B1@2:0 B0@3:0 B0@4:0 B0@5:0 B0@6:0"};
  for (int b = 0; b < 6; ++b) {
    BaseShipWeapon& w = Ship(kShips[2], b);
    w.object().SetActive(true);
    test::Shots().clear();
    Frames(1);
    EXPECT_EQ(Joined(test::Shots()), volleys[b]) << b;
    w.object().SetActive(false);
  }
  BaseShipWeapon& w = Ship(kShips[2], 0);
  w.object().SetActive(true);
  Frames(1);
  test::Shots().clear();
  w.StartSuper();
  EXPECT_EQ(Joined(test::Shots()), "B1@0:0 B1@1:12 B1@2:-12 B1@3:25 B1@4:-25 B1@5:38 B1@6:-38 Add@5:0");
  // Cleared early in a cycle, the fan stops at once but the waves finish their 1.5-s cycle before normal fire.
  Frames(6);
  w.isSuper = false;
  test::Shots().clear();
  Frames(60);
  for (const std::string& shot : test::Shots()) EXPECT_EQ(shot.rfind("Add", 0), 0u) << shot;
  Frames(40);
  EXPECT_FALSE(test::Shots().empty());
  EXPECT_EQ(test::Shots().back().rfind("B0", 0), 0u);
}

}  // namespace
}  // namespace sw
