// Steering by touch: the drag and follow types, the play area, slow motion when the finger lifts, ice, and
// nothing at all while time stands still.
#include <gtest/gtest.h>

#include "battle/player/player_touch_control.hpp"
#include "platform/core/time.hpp"
#include "player_fixture.hpp"

namespace sw {
namespace {

class TouchControlTest : public test::PlayerTest {
 protected:
  PlayerTouchControl& Steering(int controlType) {
    prefs.SetInt("controltype", controlType);
    Object& o = World::Get().Create("Player");
    return o.Add<PlayerTouchControl>();
  }
  static Vec2 Screen(Vec2 world) { return EventSystem::view().WorldToScreen(world); }
  static void Drag(Vec2 from, Vec2 to, int frames) {
    Input::InjectDrag(Screen(from), Screen(to), static_cast<float>(frames) * Time::kFrameSeconds);
  }
};

TEST_F(TouchControlTest, DragMovesTheShipByTheFingersWayAndHoldsItAtTheEdge) {
  PlayerTouchControl& c = Steering(1);
  c.transform().SetPosition({0, -2});
  Drag({1, 0}, {2, 1}, 10);
  Frames(11);
  EXPECT_NEAR(c.transform().position().x, 1, 0.02);
  EXPECT_NEAR(c.transform().position().y, -1, 0.02);
  Frames(3);
  Drag({0, 0}, {0, 8}, 8);  // past the top edge
  Frames(9);
  EXPECT_NEAR(c.transform().position().y, 5, 0.02);
  Frames(3);
}

TEST_F(TouchControlTest, FollowTypeSettlesHalfAUnitAboveTheFingerAtHalfAUnitAFrame) {
  PlayerTouchControl& c = Steering(0);
  c.transform().SetPosition({0, -4});
  Drag({0, 2}, {0, 2}, 30);  // a finger that rests
  Frames(1);
  EXPECT_NEAR(c.transform().position().y, -3.5, 0.02);
  Frames(5);
  EXPECT_NEAR(c.transform().position().y, -1, 0.02);
  Frames(10);
  EXPECT_NEAR(c.transform().position().y, 2.5, 0.02);
  Frames(20);
}

TEST_F(TouchControlTest, NothingSteersWhileTimeStandsStill) {
  for (int type : {0, 1}) {
    PlayerTouchControl& c = Steering(type);
    c.transform().SetPosition({0, 0});
    Time::SetScale(0);
    Drag({0, 0}, {2, 2}, 10);
    Frames(13);
    EXPECT_EQ(c.transform().position(), Vec2(0, 0)) << type;
    EXPECT_EQ(Time::scale(), 0) << type;
    Time::SetScale(1);
    c.object().SetActive(false);
  }
}

TEST_F(TouchControlTest, LiftingTheFingerSlowsTimeTowardATenthAndATouchRestoresIt) {
  Steering(1);
  Drag({0, 0}, {1, 0}, 2);
  Frames(4);
  Frames(120);
  EXPECT_LT(Time::scale(), 0.13f);
  EXPECT_GT(Time::scale(), 0.1f);
  EXPECT_NEAR(Time::physicsStep(), Time::scale() * 0.02f, 1e-6);
  Drag({0, 0}, {1, 0}, 2);
  Frames(1);
  EXPECT_EQ(Time::scale(), 1);
  Frames(10);
  Time::SetScale(1);
}

TEST_F(TouchControlTest, IceNeedsOneBreakPerHit) {
  PlayerTouchControl& c = Steering(1);
  c.onFrozen();
  c.onFrozen();
  c.iceBreak();
  EXPECT_TRUE(c.IsFrozen);
  Drag({0, 0}, {2, 0}, 4);
  Frames(6);
  EXPECT_EQ(c.transform().position(), Vec2(0, 0));
  c.iceBreak();
  EXPECT_FALSE(c.IsFrozen);
  Frames(10);
  Time::SetScale(1);
}

}  // namespace
}  // namespace sw
