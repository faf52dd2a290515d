// The shared recipes: values by difficulty, aiming and volleys, and the attack window.
#include <gtest/gtest.h>

#include "../battle_fixture.hpp"
#include "battle/recipes/aim.hpp"
#include "battle/recipes/attack_window.hpp"
#include "battle/recipes/by_difficulty.hpp"
#include "platform/content/documents.hpp"

namespace sw {
namespace {

// The braces give the defaults and Describe names the same two members as XML attributes, so one
// struct serves both the built-in values and the values read from a document.
struct Tuning {
  ByDifficulty<float> rest{3.f, 2.f, 1.5f};
  ByDifficulty<int> count{1, 2, 3};
  void Describe(Fields& f) { f("rest", rest)("count", count); }
};

TEST(ByDifficulty, ReadsTheRunsDifficultyAndKeepsAValueOutsideTheTable) {
  Tuning t;
  struct Case {
    int difficulty;
    float rest;
    bool copied;
  } cases[] = {{0, 3, true}, {1, 2, true}, {2, 1.5f, true}, {3, 3, false}, {-1, 3, false}};
  // Difficulties 3 and -1 lie outside the three entries: Current falls back to the first entry, 3,
  // while CopyCurrent returns false and leaves its target alone. The 9 is in no entry of count, so
  // an untouched value shows.
  for (const Case& c : cases) {
    StaticVariable::Choose_difficultly = c.difficulty;
    EXPECT_FLOAT_EQ(t.rest.Current(), c.rest);
    int kept = 9;
    EXPECT_EQ(t.count.CopyCurrent(kept), c.copied);
    EXPECT_EQ(kept, c.copied ? c.difficulty + 1 : 9);
  }
  // The difficulty is static and outlives the test, so it is put back to 0.
  StaticVariable::Choose_difficultly = 0;

  // A row replaces the defaults and needs exactly three values; two or four are an error.
  ReadXml(R"(<tuning rest="4 2.5 0.75" count="5 6 7"/>)", t, "tuning.xml");
  EXPECT_FLOAT_EQ(t.rest.At(2), 0.75f);
  EXPECT_EQ(t.count.At(1), 6);
  EXPECT_THROW(ReadXml(R"(<tuning rest="4 2.5"/>)", t, "tuning.xml"), ContentError);
  EXPECT_THROW(ReadXml(R"(<tuning count="1 2 3 4"/>)", t, "tuning.xml"), ContentError);
}

class RecipesTest : public test::BattleFixture {
 protected:
  Template Shot() {
    Object& o = world.Create("Shot");
    o.SetActive(false);
    return Template(o);
  }
  // The template bears the same name as its copies but is inactive, so the active check keeps it
  // out. Angles come in the world's visiting order, which the vector comparisons below depend on.
  std::vector<float> Angles() {
    std::vector<float> out;
    world.ForEachObject([&](const Object& o) {
      if (o.name() == "Shot" && o.activeInHierarchy()) out.push_back(o.transform().rotation());
    });
    return out;
  }
};

TEST_F(RecipesTest, ShotsPointWhereTheyAreAimedAndVolleysSpreadEvenly) {
  struct Case {
    Vec2 to;
    float angle;
  } cases[] = {{{0, 1}, 0}, {{-1, 0}, 90}, {{0, -1}, 180}, {{1, 0}, 270}, {{-1, -1}, 135}};
  // Angles start at 0 for up and grow counterclockwise: left is 90, right is 270.
  for (const Case& c : cases) EXPECT_NEAR(NormalizeAngle(AngleToward({0, 0}, c.to)), c.angle, 1e-3f);

  Template shot = Shot();
  Object& gun = world.Create("Gun");
  gun.transform().SetPose({0, 2}, 180);
  Object& a = FireAtPlayer(shot, gun.transform());  // no ship: as the point points
  EXPECT_NEAR(a.transform().rotation(), 180, 1e-3f);
  Ship("Player", {2, 0});
  Object& b = FireAtPlayer(shot, gun.transform());
  EXPECT_NEAR(b.transform().rotation(), 225, 1e-3f);  // down and to the right
  // Both aimed shots must be off before the fan, or Angles would list them too.
  a.SetActive(false), b.SetActive(false);

  // Three shots over 60 degrees stand 30 apart, centred on the gun's 180.
  Fan(shot, gun.transform(), 3, 60);
  EXPECT_EQ(Angles(), (std::vector<float>{150, 180, 210}));
  Pool::DespawnAll();
  Ring(shot, {0, 0}, 4, 45);
  EXPECT_EQ(Angles(), (std::vector<float>{45, 135, 225, 315}));
}

// A weapon in the house style: one routine, started by the window.
class Pulse : public Component {
 public:
  int shots = 0;
  // It fires at once and then each second, so 2.5 seconds on screen give shots at 0, 1 and 2:
  // three in all.
  Routine Attack() {
    for (;;) {
      ++shots;
      co_await Seconds(1);
    }
  }

 protected:
  void OnWake() override { JoinAttackWindow(*this, &Pulse::Attack); }
};

TEST_F(RecipesTest, TheAttackWindowRunsARoutineWhileTheEnemyTouchesTheScreen) {
  ScreenArea();
  Object& proto = EnemyPrototype();
  Object& drone = Pool::Spawn(proto, {0, 7}, 0);
  Pulse& pulse = drone.Add<Pulse>();
  Run(1);
  EXPECT_EQ(pulse.shots, 0);
  drone.transform().SetPosition({0, 3});
  Run(2.5f);
  EXPECT_EQ(pulse.shots, 3);
  drone.transform().SetPosition({0, 8});
  Run(3);
  EXPECT_EQ(pulse.shots, 3);

  Object& plain = world.Create("Plain");
  EXPECT_EQ(JoinAttackWindow(plain.Add<Pulse>(), &Pulse::Attack), nullptr);  // no enemy, no window
}

}  // namespace
}  // namespace sw
