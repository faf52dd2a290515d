// Steering by touch: the drag and follow types, the play area and the HUD buttons it keeps clear of, slow motion
// when the finger lifts, ice, and nothing at all while time stands still.
#include <gtest/gtest.h>

#include <tuple>

#include "battle/player/player_touch_control.hpp"
#include "foundation/effects/camera_shake.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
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

// A HUD row along the bottom of the canvas: a shown button at the left and a hidden one at the right, each 150
// pixels square, 40 above the bottom edge (their tops are 190 / 192 units above the bottom of the view).
static Transform& ButtonRow() {
  Object& hud = World::Get().Create("Hud");
  hud.Add<RectTransform>();
  hud.Add<Canvas>();
  Object& row = World::Get().Create("Bottom", &hud.transform());
  row.Add<RectTransform>().Stretch();
  for (auto [name, x, shown] : {std::tuple{"Shield", 30.f, true}, std::tuple{"Skill", 900.f, false}}) {
    Object& b = World::Get().Create(name, &row.transform());
    auto& rt = b.Add<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.anchoredPosition = {x, 40};
    rt.sizeDelta = {150, 150};
    rt.Apply();
    b.SetActive(shown);
  }
  return row.transform();
}

TEST_F(TouchControlTest, TheShipStaysAboveAShownHudButtonAndFliesFreelyElsewhere) {
  const float lifted = -5 + 190.f / 192 + PlayerTouchControl::kShipHalfHeight;
  Transform& row = ButtonRow();
  for (int type : {0, 1}) {
    PlayerTouchControl& c = Steering(type);
    c.buttonRow = row;
    c.transform().SetPosition({-2.4f, -2});
    Drag({0, 0}, {0, -3.2f}, 10);  // drag: down by 3.2; follow: the ship settles above the finger at x 0
    Frames(12);
    if (type == 0) {
      EXPECT_NEAR(c.transform().position().y, -2.7, 0.02);  // between the buttons: no lift
      Drag({-2.4f, -4.8f}, {-2.4f, -4.8f}, 30);
      Frames(32);
    }
    EXPECT_NEAR(c.transform().position().x, -2.4, 0.02) << type;
    EXPECT_NEAR(c.transform().position().y, lifted, 0.02) << type;  // on top of the shield button
    Frames(3);
    c.transform().SetPosition({2.4f, -2});
    Drag({0, 0}, {0, -3.2f}, 10);
    Frames(12);
    if (type == 0) {
      Drag({2.4f, -4.8f}, {2.4f, -4.8f}, 30);
      Frames(32);
    }
    EXPECT_NEAR(c.transform().position().y, type == 0 ? -4.3 : -5, 0.02) << type;  // the hidden button lifts nothing
    Frames(3);
    Time::SetScale(1);
    c.object().SetActive(false);
  }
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

TEST_F(TouchControlTest, InAnArenaTheShakingCamerasRigSlidesAfterTheShipWithinItsLimit) {
  StaticVariable::SetPlaymode(PlayMode::ARENA);
  Object& rig = World::Get().Create("Rig");
  rig.transform().SetPosition({0, 1});
  World::Get().Create("Camera", &rig.transform()).Add<CameraShake>();
  PlayerTouchControl& c = Steering(0);
  ASSERT_TRUE(c.tfCamera);
  EXPECT_EQ(c.tfCamera.get(), &rig.transform());
  c.transform().SetPosition({10, 0});
  Frames(1);
  float limit = c.limitCameraPositionX;
  EXPECT_GT(limit, 0);
  EXPECT_NEAR(rig.transform().position().y, 0.94f, 1e-3);  // 6 % of the way a frame, not at once
  Frames(300);
  EXPECT_NEAR(rig.transform().position().x, limit, 1e-4);
  EXPECT_NEAR(rig.transform().position().y, 0, 1e-3);
}

TEST_F(TouchControlTest, EnabledUnderAHeldFingerEveryDragTypeKeepsTheShipsOffset) {
  PlayerTouchControl& c = Steering(2);
  c.object().SetActive(false);
  c.transform().SetPosition({0, -2});
  Drag({1, 0}, {2, 1}, 20);
  Frames(5);
  c.object().SetActive(true);
  Frames(16);
  EXPECT_LT(c.transform().position().y, -1);  // moved by the finger's way, not onto the finger
  EXPECT_LT(c.transform().position().x, 1);
}

}  // namespace
}  // namespace sw
