// The medium turrets: the tracking rule's aim and limits, a lost and found ship, the spread bursts and the
// twin-shot pace by difficulty.
#include "enemies/medium/medium_turrets.hpp"

#include <gtest/gtest.h>

#include "../../battle/battle_fixture.hpp"

namespace sw {
namespace {

// Notes each shot the pool enables: its time and rotation.
class TurretShot : public Component {
 public:
  struct Note {
    double time;
    float rotation;
  };
  static std::vector<Note>& Notes() {
    static std::vector<Note> notes;
    return notes;
  }

 protected:
  void OnEnable() override { Notes().push_back({Time::time(), transform().rotation()}); }
};
SW_COMPONENT(TurretShot);

float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

class MediumTurretsTest : public test::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    TurretShot::Notes().clear();
  }
  Template Shot() {
    Object& o = world.Create("Shot");
    o.SetActive(false);
    o.Add<TurretShot>();
    return Template(o);
  }
  // A red turret prototype: a health bar slot at child 0 and its two guns under child 1.
  Object& Red() {
    Object& proto = EnemyPrototype("Red");
    world.Create("Bar", &proto.transform());
    Object& guns = world.Create("Guns", &proto.transform());
    for (float x : {-0.3f, 0.3f}) {
      Object& p = world.Create("Gun", &guns.transform());
      p.transform().SetLocalPose({x, -0.6f}, 180);
    }
    auto& red = proto.Add<MediumEnemy5RedController>();
    red.prefab_bullet = Shot();
    red.rotateSpeed = 50;  // settles within a few frames
    return proto;
  }
};

TEST_F(MediumTurretsTest, TheRedTurretAimsWithinItsLimitAndSpreadsAboutItsAim) {
  Ship("Player", {0, -4});
  Enemy& e = SpawnEnemy(Red(), {0, 2});
  Run(0.5f);
  EXPECT_NEAR(Signed(e.transform().rotation()), 0.f, 1e-2f);  // straight below
  player->transform().SetPosition({-8, -1});
  Run(0.45f);
  EXPECT_NEAR(Signed(e.transform().rotation()), -30.f, 1e-2f);  // held at the limit
  Run(0.1f);                                                    // the first volley, at 1 s
  ASSERT_EQ(TurretShot::Notes().size(), 3u);
  float aim = Signed(e.transform().rotation()) + 180;  // the guns point down the body
  std::vector<float> spread;
  for (auto& n : TurretShot::Notes()) spread.push_back(Signed(n.rotation) - aim);
  for (float& s : spread) s = std::round(Signed(s + 360));
  EXPECT_EQ(spread, (std::vector<float>{0, 15, -15}));

  // The ship is gone: the turret holds its aim, then turns again to a new ship.
  float held = e.transform().rotation();
  player->object().Destroy();
  player.reset();
  Run(0.3f);
  EXPECT_FLOAT_EQ(e.transform().rotation(), held);
  Ship("Player", {0, -4});
  Run(0.3f);
  EXPECT_NEAR(Signed(e.transform().rotation()), 0.f, 0.5f);
}

TEST_F(MediumTurretsTest, OnCrazyTheRedTurretFiresFiveDoubleVolleysThenRests) {
  difficulty = 2;
  Ship("Player", {0, -4});
  SpawnEnemy(Red(), {0, 2});
  Run(1 + 4.0f + 1.9f);
  const auto& n = TurretShot::Notes();
  ASSERT_EQ(n.size(), 30u);
  EXPECT_NEAR(n[29].time - n[0].time, 9 * 0.4, 1e-3);  // ten volleys 0.4 s apart
  Run(0.2f);
  ASSERT_EQ(n.size(), 33u);
  EXPECT_NEAR(n[30].time - n[29].time, 0.4 + 2, 1e-3);
}

TEST_F(MediumTurretsTest, TheTwinTurretsPaceGrowsWithTheDifficultyAndAnOddOneIsHeldToTheTable) {
  struct Case {
    int difficulty;
    float shotGap, burstGap, rest;
  } cases[] = {{0, 0.3f, 0.4f, 3}, {1, 0.15f, 0.2f, 1.5f}, {2, 0.1f, 0.4f / 3, 1}, {7, 0.1f, 0.4f / 3, 1}};
  Template shot = Shot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    difficulty = c.difficulty;
    TurretShot::Notes().clear();
    Object& proto = EnemyPrototype("Twin");
    Object& l = world.Create("L", &proto.transform());
    Object& r = world.Create("R", &proto.transform());
    auto& twin = proto.Add<MediumEnemy2>();
    twin.bullet = shot;
    twin.FirePoints = {l.transform(), r.transform()};
    Enemy& e = SpawnEnemy(proto, {0, 2});
    double start = Time::time();
    Run(1.2f + 3 * (c.burstGap + 3 * c.shotGap) + c.rest + c.burstGap + 0.02f);
    const auto& n = TurretShot::Notes();
    ASSERT_EQ(n.size(), 2u * 10);  // a cycle of nine twin shots and the first of the next
    EXPECT_NEAR(n[0].time - start, 1.2 + c.burstGap, 0.02);
    EXPECT_NEAR(n[2].time - n[0].time, c.shotGap, 0.02);
    EXPECT_NEAR(n[6].time - n[4].time, c.shotGap + c.burstGap, 0.02);
    EXPECT_NEAR(n[18].time - n[16].time, c.shotGap + c.rest + c.burstGap, 0.02);
    e.object().SetActive(false);
  }
}

}  // namespace
}  // namespace sw
