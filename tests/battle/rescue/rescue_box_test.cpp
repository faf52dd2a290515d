// The rescue box: its fall, the hover that fills its progress, the grace time after leaving, and its reward.
#include "battle/rescue/rescue_box.hpp"

#include <gtest/gtest.h>

#include "../player/player_fixture.hpp"
#include "battle/player/player_client.hpp"
#include "ships/main/weapon_main_ship1.hpp"
#include "ships/tiny/tiny_ship1.hpp"

namespace sw {
namespace {

using KZV::Ship::MainShip::WeaponMainShip1;
using KZV::Ship::TinyShip::TinyShip1;

// Each test drops a pooled copy of the prototype box and moves the ship on or off it by setting
// positions, so contact between the two circles drives the rescue without any input.
class RescueBoxTest : public test::PlayerTest {
 protected:
  // Boxes dropped at x 0 drift straight down, 2 units to the side of this spot. The two radii add
  // up to 0.85, so a ship parked here is never touched.
  static constexpr Vec2 kAway{-2, -4};

  void SetUp() override {
    PlayerTest::SetUp();
    World& world = World::Get();
    Object& root = world.Create("Player");
    // The root stays inactive until its collider, weapons and both content links are in place, so
    // that its components wake with everything set.
    root.SetActive(false);
    root.SetTag("Player");
    root.SetLayer(Physics::layers().IndexOf("Player"));
    root.transform().SetPosition(kAway);
    root.Add<CircleCollider>().radius = 0.3f;
    Object& mains = world.Create("Mains", &root.transform());
    Object& tinies = world.Create("Tinies", &root.transform());
    Object& m = world.Create("Main", &mains.transform());
    m.SetActive(false);
    m.Add<WeaponMainShip1>();
    Object& t = world.Create("Tiny", &tinies.transform());
    t.SetActive(false);
    t.Add<TinyShip1>();
    auto& p = root.Add<PlayerClient>();
    p.ContentMainShip = Ref<Transform>(mains.transform());
    p.ContentTinyShip = Ref<Transform>(tinies.transform());
    root.SetActive(true);
    player = root;

    Object& help = world.Create("HelpBox");
    help.SetActive(false);
    Object& b = world.Create("Box");
    b.SetActive(false);
    b.SetLayer(Physics::layers().IndexOf("Pickup"));
    b.Add<CircleCollider>().radius = 0.55f;
    world.Create("Content", &b.transform());
    Object& canvas = world.Create("Progress", &b.transform());
    canvas.SetActive(false);
    Object& pointer = world.Create("Pointer", &canvas.transform());
    RescueBox& r = b.Add<RescueBox>();
    r.CircleProcess = canvas.Add<ui::Image>();
    r.lineRescue = world.Create("Tether", &b.transform()).Add<LineRenderer>();
    r.point1 = b.transform();
    r.centerPoint = pointer.transform();
    r.contentCanvas = canvas;
    // Short times keep the tests brief: a second to fall, a second of hovering to rescue and half
    // a second of grace. A chance of 100 makes the help box certain.
    r.time_falling = 1;
    r.timeRescue = 1;
    r.timeBreakRecue = 0.5f;
    r.probabilitySpawnBox = 100;
    r.HelpBoxAnimationPrefab = Template(help);
    prototype = b;
  }

  // Remembers the copy in box, which Hover and HoverFor read, so Drop must come before them.
  RescueBox& Drop(Vec2 at) {
    box = Pool::Spawn(*prototype, at, 0.f);
    return box->Require<RescueBox>();
  }
  void Hover() { player->transform().SetPosition(box->transform().position()); }
  // Keeps the ship over the drifting box.
  void HoverFor(float seconds) {
    // Frames run at 60 a second; adding 0.5 rounds to the nearest whole frame, where a plain cast
    // could lose one to float error.
    for (int i = static_cast<int>(seconds * 60 + 0.5f); i > 0; --i) {
      // A finished rescue deactivates the box, and from then on the ship stays where it is.
      if (box->activeSelf()) Hover();
      Frames(1);
    }
  }
  void Leave() { player->transform().SetPosition(kAway); }
  static void Run(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
  static int HelpBoxes() {
    int n = 0;
    // The help box template has the same name but is inactive, so just the spawned copies count.
    World::Get().ForEachObject([&](Object& o) { n += o.name() == "HelpBox" && o.activeSelf(); });
    return n;
  }

  Ref<Object> player, prototype, box;
};

TEST_F(RescueBoxTest, FallsInShrinkingToAPointPulledTowardTheMiddleThenDrifts) {
  // The box lands at a tenth of its starting x, 4 to 0.4, and at a third of its size, 0.45 to
  // 0.15. The wait of 1.02 seconds is 61 frames, one more than the fall takes.
  RescueBox& r = Drop({4, 9});
  EXPECT_FLOAT_EQ(r.Content_box->localScale().x, 0.45f);
  Run(1.02f);
  Vec2 landed = box->transform().position();
  EXPECT_NEAR(landed.x, 0.4f, 0.01f);
  EXPECT_NEAR(landed.y, 0, 0.05f);
  EXPECT_NEAR(r.Content_box->localScale().x, 0.15f, 0.01f);
  Run(2);
  EXPECT_NEAR(box->transform().position().x, 0.4f, 0.01f);
  EXPECT_NEAR(box->transform().position().y, -2, 0.1f);  // 1 unit a second
}

TEST_F(RescueBoxTest, ProgressSurvivesAShortBreakLapsesAfterALongOneAndRescues) {
  RescueBox& r = Drop({0, 9});
  Run(1.05f);
  // The ship is placed once and the box drifts on at 1 unit a second. After 0.6 seconds they are
  // 0.6 apart, still within the 0.85 at which the circles touch.
  Hover();
  Run(0.6f);
  EXPECT_NEAR(r.processRescue, 0.6f, 0.05f);
  EXPECT_TRUE(r.contentCanvas->activeSelf());
  Leave();
  Run(0.3f);
  EXPECT_FALSE(r.contentCanvas->activeSelf());
  EXPECT_FLOAT_EQ(r.CircleProcess->fillAmount, 0);  // shown empty at once
  EXPECT_NEAR(r.processRescue, 0.6f, 0.05f);        // kept through the grace time
  Hover();
  Run(0.3f);
  EXPECT_NEAR(r.processRescue, 0.9f, 0.05f);
  Leave();
  Run(0.6f);
  EXPECT_FLOAT_EQ(r.processRescue, 0);  // the grace time ran out
  // Progress starts again from 0, and a full second of drift would carry the box out of reach, so
  // the ship follows it each frame. After 0.9 seconds the rescue is still short of its 1 second;
  // 0.2 more completes it.
  HoverFor(0.9f);
  EXPECT_EQ(HelpBoxes(), 0);
  HoverFor(0.2f);
  EXPECT_EQ(HelpBoxes(), 1);
  EXPECT_FALSE(box->activeSelf());  // back in the pool
}

TEST_F(RescueBoxTest, TheShipsDeathStartsTheGraceTime) {
  RescueBox& r = Drop({0, 9});
  Run(1.05f);
  Hover();
  Run(0.5f);
  // The ship vanishes while still over the box instead of flying off. Progress outlasts the first
  // 0.2 seconds, and at 0.6 the grace time of 0.5 has run out.
  player->SetActive(false);
  Run(0.2f);
  EXPECT_GT(r.processRescue, 0.4f);
  Run(0.4f);
  EXPECT_FLOAT_EQ(r.processRescue, 0);
}

// A draw must be less than the chance: with 30, the draws 0 to 29 give the box and 30 does not.
TEST(RescueBoxDraw, TheHelpBoxComesBelowItsChance) {
  RescueBox r;
  r.probabilitySpawnBox = 30;
  for (auto [draw, help] : {std::pair{0, true}, {29, true}, {30, false}, {99, false}})
    EXPECT_EQ(r.GivesHelpBox(draw), help) << draw;
}

}  // namespace
}  // namespace sw
