// The two-gun cruiser: its two guns' timelines, the turn's limit, and stopping all fire for the dying-out.
#include "enemies/later/two_weapon_turner.hpp"

#include <gtest/gtest.h>

#include "../../battle/battle_fixture.hpp"
#include "foundation/effects/battle_links.hpp"

namespace sw {
namespace {

class CruiserShot : public Component {
 public:
  static std::vector<std::pair<double, std::string>>& Notes() {
    static std::vector<std::pair<double, std::string>> notes;
    return notes;
  }

 protected:
  void OnEnable() override { Notes().push_back({Time::time(), object().name()}); }
};
SW_COMPONENT(CruiserShot);

float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

class TwoWeaponTurnerTest : public test::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    CruiserShot::Notes().clear();
  }
  Object& Cruiser() {
    Object& proto = EnemyPrototype("Cruiser");
    auto& c = proto.Add<mEnemy18Controller>();
    for (const char* name : {"Small", "Medium"}) {
      Object& shot = world.Create(name);
      shot.SetActive(false);
      shot.Add<CruiserShot>();
      (std::string(name) == "Small" ? c.prefab_projectile_small : c.prefab_projectile_medium) = Template(shot);
    }
    for (int i = 0; i < 2; ++i) {
      c.FirePoints_1.emplace_back(world.Create("P1", &proto.transform()).transform());
      c.FirePoints_2.emplace_back(world.Create("P2", &proto.transform()).transform());
    }
    return proto;
  }
  static std::vector<double> TimesOf(const std::string& kind, double since) {
    std::vector<double> t;
    for (auto& [time, name] : CruiserShot::Notes())
      if (name == kind) t.push_back(time - since);
    return t;
  }
};

TEST_F(TwoWeaponTurnerTest, BothGunsKeepTheirTimelinesAndAnOddDifficultyPlaysNormal) {
  difficulty = 3;
  SpawnEnemy(Cruiser(), {0, 2});
  double start = Time::time();
  Run(12.25f);
  std::vector<double> small = TimesOf("Small", start);
  ASSERT_GE(small.size(), 40u);
  EXPECT_NEAR(small[0], 1.0, 0.02);
  EXPECT_NEAR(small[18], 1.45, 0.03);  // the tenth volley's first bullet
  EXPECT_NEAR(small[20], 4.0, 0.05);   // the next burst after 2.5 s
  std::vector<double> medium = TimesOf("Medium", start);
  std::vector<double> expected{2.0, 2.3, 4.4, 4.7, 6.8, 7.1, 12.2};
  ASSERT_EQ(medium.size(), expected.size());
  for (size_t i = 0; i < medium.size(); ++i) EXPECT_NEAR(medium[i], expected[i], 0.05) << i;
}

TEST_F(TwoWeaponTurnerTest, TheTurnSettlesAtTheLimitAndStoppingAllFireLeavesOneTurnAndNoSpeedSetUp) {
  Ship("Player", {-9, 0});  // far to the side
  Object& proto = Cruiser();
  Enemy& e = SpawnEnemy(proto, {0, 2});
  auto& c = e.Require<mEnemy18Controller>();
  c.rotateSpeed = 20;
  e.minMoveSpeed = 5, e.maxMoveSpeed = 6;
  c.StopAllFire();                             // in the first frame: the pending speed set-up goes too
  BattleLinks::Get().stopAllFire(e.object());  // as the dying-out phase calls it, a second time
  Run(3);
  EXPECT_FLOAT_EQ(e.minMoveSpeed, 5);
  EXPECT_FLOAT_EQ(e.maxMoveSpeed, 6);
  EXPECT_NEAR(Signed(e.transform().rotation()), -45.f, 1e-3f);
  EXPECT_TRUE(CruiserShot::Notes().empty());
  // One turning routine: a second one would double the step of a frame.
  player->transform().SetPosition({9, 0});
  float before = Signed(e.transform().rotation());
  world.Frame();
  float step = Signed(e.transform().rotation()) - before;
  EXPECT_NEAR(step, 90 * 20.f / 60, 1.5f);
}

}  // namespace
}  // namespace sw
