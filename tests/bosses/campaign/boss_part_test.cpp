// The boss-part recipe over the parts of bosses 1 to 6: each arms at its stage, keeps its bar level where its boss
// says so, breaks exactly once and pays once, in its boss's order; and a part that must be inside the screen
// area to be hit, as the late bosses' parts are.
#include "bosses/campaign/common/boss_part.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../../battle/battle_fixture.hpp"
#include "bosses/campaign/boss3/boss3_health_manager.hpp"
#include "bosses/campaign/boss5/boss5_health_manager.hpp"
#include "bosses/campaign/common/boss_part_health.hpp"
#include "bosses/campaign/common/gun_boss_manager.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/state/static_variable.hpp"
#include "foundation/state/tags.hpp"

namespace sw {
namespace {

using Boss4::Manager::IBoss4;

struct Listener : IBoss4 {
  void OnDestroyWeapon() override { test::Notes().push_back("destroyed"); }
  void OnFire() override {}
  void OnStopFire() override { test::Notes().push_back("stopped"); }
};

// A part of the kind the late bosses will have: hit only inside the screen area, a target while there, 500 to a
// ship that touches it, and a break that burns, leaves the list, disarms, blasts big and pays by difficulty.
class LatePart : public BossPart {
 public:
  static const BossPartRule& TheRule() {
    static const BossPartRule rule = [] {
      using Step = BossPartRule::Step;
      BossPartRule r;
      r.Order({Step::Burn, Step::Unlist, Step::Disarm, Step::Blast, Step::Gold});
      r.blast = Tags::Explosion_Big;
      r.gold = {BossPartRule::GoldRuns{{{0, 1, 3}, {1, 1, 3}, {}}}, BossPartRule::GoldRuns{{{0, 2, 4}, {1, 3, 6}, {}}},
                BossPartRule::GoldRuns{{{0, 1, 5}, {1, 3, 6}, {2, 1, 3}}}};
      r.goldVia = BossPartRule::GoldVia::Level;
      r.contactDamage = 500;
      r.listOnScreen = true;
      r.hittableOffScreen = false;
      r.keepBarLevel = true;
      r.hiddenBarHolds = true;
      return r;
    }();
    return rule;
  }
  void DecreaHealth(int damage) override { Hit(damage); }
  bool isBreak = false;

 protected:
  void OnWake() override { FindFill(true); }
  const BossPartRule& Rule() const override { return TheRule(); }
  bool Latch() override { return !std::exchange(isBreak, true); }
};

class BossParts : public test::BattleFixture {
 public:
  void SetUp() override {
    BattleFixture::SetUp();
    StaticVariable::Selected_Level = 20;  // no cut on normal
    difficulty = 0;
    for (int kind = 0; kind < 3; ++kind) hub->GoldPrefabs.emplace_back(Noted("coin"));
    for (int item = 0; item < 13; ++item) hub->ListItemPrefabs.emplace_back(Noted("item"));
    EnemyLinks::Get().removeTarget = [](Transform& t) { test::Notes().push_back("unlisted " + t.object().name()); };
    EnemyLinks::Get().addTarget = [](Transform& t) { test::Notes().push_back("listed " + t.object().name()); };
  }
  void TearDown() override {
    GunBossManager::boss2 = {};
    StaticVariable::Selected_Level = 0;
    BattleFixture::TearDown();
  }
  Object& Noted(const char* name) {
    Object& o = world.Create(name);
    o.SetActive(false);
    o.Add<test::ExplosionNote>();
    return o;
  }
  // A part under a body turned by 30°, its collider off as the templates build them, set up by `set` and woken.
  template <class T>
  T& Part(const std::function<void(T&)>& set = {}) {
    Object& body = world.Create("Body");
    body.transform().SetRotation(kBodyTurn);
    Object& o = world.Create("Part", &body.transform());
    o.SetActive(false);
    o.Add<CircleCollider>().SetEnabled(false);
    Object& bar = world.Create("Bar", &o.transform());
    bar.SetActive(false);
    Object& back = world.Create("Back", &bar.transform());
    world.Create("Fill", &back.transform());
    T& part = o.Add<T>();
    part.healthbar = Ref<Transform>(&bar.transform());
    if (set) set(part);
    o.SetActive(true);
    return part;
  }
  // The log without the coins and items, whose numbers are drawn.
  std::vector<std::string> Drawn(int& coins) const {
    std::vector<std::string> out;
    coins = 0;
    for (const std::string& line : log) {
      if (line == "coin") ++coins;
      if (line != "coin" && line != "item") out.push_back(line);
    }
    return out;
  }

  static constexpr float kBodyTurn = 30;  // degrees
  Listener listener;
};

struct Row {
  const char* boss;
  std::function<BossPart&(BossParts&)> make;
  bool closedUntilArmed;  // hits before the part is armed change nothing
  bool barLevel;          // the bar stays level as the body turns
  std::vector<std::string> pay;
  int minCoins;  // the hub's coins of the gold runs (the level runner's are in the log)
};

template <class T>
BossPart& Authored(BossParts& f, int base) {
  return f.Part<T>([&](T& p) { p.BaseHealth = base; });
}

TEST_F(BossParts, EachBossArmsBreaksOnceAndPaysOnce) {
  auto gun = [](BossParts& f) -> BossPart& {
    return f.Part<GunBossManager>([](GunBossManager& p) { p.BaseHealthGun = 1000; });
  };
  auto heard = [this](BossPart& p) -> BossPart& {
    static_cast<Boss4::Manager::BossPartHealth&>(p).registerListener(&listener);
    return p;
  };
  const std::vector<std::string> gunPay = {"Explosion_GunBoss", "Explosion_Medium", "gold 0 3 7", "gold 1 1 4",
                                           "gold 2 1 3"};
  auto with = [](std::vector<std::string> v, std::initializer_list<const char*> more) {
    for (const char* m : more) v.push_back(m);
    return v;
  };
  const Row rows[] = {
      {"boss 1 (a part with no boss about)", gun, false, true, with(gunPay, {"unlisted Part", "score 50"}), 0},
      {"boss 2",
       [gun](BossParts& f) -> BossPart& {
         GunBossManager::boss2.present = [] { return true; };
         GunBossManager::boss2.shieldOn = [] { return false; };
         GunBossManager::boss2.route = [](GunBossManager& p) { test::Notes().push_back("routed " + p.GunName); };
         return gun(f);
       },
       false, true, with(gunPay, {"unlisted Part", "routed "}), 0},
      {"boss 3",
       [](BossParts& f) -> BossPart& { return Authored<Boss3HealthManager>(f, 1000); },
       true,
       false,
       {"Explosion_Medium", "score 50", "unlisted Part"},
       6 + 3},
      {"boss 4",
       [heard](BossParts& f) -> BossPart& { return heard(Authored<Boss4::Manager::Boss4_HealthManager>(f, 1000)); },
       false,
       false,
       {"Explosion_Medium", "destroyed"},
       6 + 3},
      {"boss 5",
       [heard](BossParts& f) -> BossPart& { return heard(Authored<Boss4::Manager::Boss5_HealthManager>(f, 1000)); },
       true,
       false,
       {"Explosion_Medium", "stopped"},
       6 + 3},
      {"boss 6",
       [heard](BossParts& f) -> BossPart& { return heard(Authored<Boss4::Manager::Boss6_HealthManager>(f, 1000)); },
       false,
       true,
       {"Explosion_Medium", "stopped"},
       6 + 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.boss);
    log.clear();
    BossPart& part = row.make(*this);
    Collider& collider = part.Require<Collider>();
    const int full = part.health;
    ASSERT_GT(full, 0);

    part.DecreaHealth(1);
    EXPECT_EQ(part.health, row.closedUntilArmed ? full : full - 1);
    part.Arm();
    EXPECT_TRUE(collider.enabled());
    const int armed = part.health;
    part.DecreaHealth(full / 4);
    EXPECT_EQ(part.health, armed - full / 4);
    EXPECT_NEAR(part.healthBar_tranform->localScale().x, static_cast<float>(part.health) / part.StartHealth, 1e-4f);
    ASSERT_TRUE(part.healthbar->object().activeSelf());

    world.Frame();
    const float barTurn = part.healthbar->rotation();
    EXPECT_NEAR(std::remainder(barTurn, 360.f), row.barLevel ? 0.f : kBodyTurn, 0.01f);
    EXPECT_TRUE(log.empty()) << test::Notes().front();

    part.DecreaHealth(part.health);
    EXPECT_FALSE(part.healthbar->object().activeSelf());
    int coins = 0;
    const std::vector<std::string> paid = Drawn(coins);
    EXPECT_EQ(paid, row.pay);
    EXPECT_GE(coins, row.minCoins);
    const size_t once = log.size();
    part.DecreaHealth(500);
    part.DecreaHealth(500);
    EXPECT_EQ(log.size(), once) << "a broken part paid again";
    EXPECT_FALSE(part.healthbar->object().activeSelf());
    GunBossManager::boss2 = {};
    Pool::DespawnAll();
  }
}

// The late bosses' kind of part: no damage until it is inside the screen area, a target while there, hurt ships
// that touch it, and off the list, disarmed and paid by difficulty at its one break.
TEST_F(BossParts, APartThatMustBeOnScreenIsHitOnlyThere) {
  ScreenArea();
  Ship("Player", {0, -8});
  difficulty = 1;
  LatePart& part = Part<LatePart>();
  part.object().SetLayer(Layer("Enemy"));
  part.health = 100;
  part.StartHealth = 100;
  part.transform().parent()->SetPosition({0, 12});
  part.Arm();
  Run(0.1f);
  part.DecreaHealth(40);
  EXPECT_EQ(part.health, 100);
  EXPECT_FALSE(part.isInScreen());

  part.transform().parent()->SetPosition({0, 2});
  Run(0.1f);
  EXPECT_TRUE(part.isInScreen());
  EXPECT_EQ(Logged(), "listed Part");
  part.DecreaHealth(40);
  EXPECT_EQ(part.health, 60);

  part.transform().parent()->SetPosition({0, 12});
  Run(0.1f);
  EXPECT_FALSE(part.isInScreen());
  part.DecreaHealth(40);
  EXPECT_EQ(part.health, 60);

  player->transform().SetPosition({0, 2});
  part.transform().parent()->SetPosition({0, 2});
  Run(0.1f);
  EXPECT_EQ(player->hits, std::vector<int>{500});
  log.clear();
  part.DecreaHealth(60);
  part.DecreaHealth(60);
  EXPECT_EQ(Logged(), "unlisted Part, Explosion_Big, gold 0 2 4, gold 1 3 6");
  EXPECT_FALSE(part.Require<Collider>().enabled());
  EXPECT_TRUE(part.isBreak);
}

}  // namespace
}  // namespace sw
