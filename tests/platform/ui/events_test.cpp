// Raycasts through canvases, groups and masks, and the touches that click, drag, slide and scroll.
#include "platform/render/scene/scene_camera.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/mask.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/widget_probe.hpp"
#include "ui_fixture.hpp"

namespace sw {
namespace {

using test::UiTest;

TEST_F(UiTest, RaycastGoesFrontToBackAndSkipsWhatDoesNotReceive) {
  Panel("Back", *canvas, {0, 0, 500, 500});
  auto& front = Panel("Front", *canvas, {100, 100, 200, 200});
  Widget("Label", front.object(), {0, 0, 200, 200}).object().Add<Text>();  // texts let touches through
  EXPECT_EQ(HitsAt({150, 150}), "Front Back");
  EXPECT_EQ(HitsAt({400, 400}), "Back");
  EXPECT_EQ(HitsAt({700, 700}), "");

  Object& top = World::Get().Create("Top");
  top.Add<RectTransform>();
  top.Add<Canvas>().order = 1;
  Panel("Overlay", top, {120, 120, 50, 50});
  EXPECT_EQ(HitsAt({150, 150}), "Overlay Front Back");
  top.Get<Canvas>()->receivesInput = false;
  EXPECT_EQ(HitsAt({150, 150}), "Front Back");

  auto& group = front.object().Add<CanvasGroup>();
  group.blocksRaycasts = false;
  EXPECT_EQ(HitsAt({150, 150}), "Back");
  group.blocksRaycasts = true;
  group.alpha = 0;  // invisible but still in the way
  EXPECT_EQ(HitsAt({150, 150}), "Front Back");
  front.raycastTarget = false;
  EXPECT_EQ(HitsAt({150, 150}), "Back");

  // A mask cuts touches to its rectangle; what spills out of it cannot be hit.
  Object& viewport = Widget("Viewport", *canvas, {600, 0, 100, 100}).object();
  viewport.Add<Mask>();
  Panel("Spill", viewport, {0, 0, 400, 400});
  EXPECT_EQ(HitsAt({650, 50}), "Spill");
  EXPECT_EQ(HitsAt({650, 300}), "");

  // A world canvas lies behind the screen canvases; its pixels are scaled by its transform.
  Object& sign = World::Get().Create("Sign");
  sign.transform().SetLocalScale({1 / 192.f, 1 / 192.f});
  sign.Add<RectTransform>().sizeDelta = {192, 192};
  sign.Add<Canvas>().renderMode = RenderMode::WorldSpace;
  sign.Add<ui::Image>();
  EXPECT_EQ(HitsAt({540, 960 + 90}), "Sign");  // the view's centre is the world's origin
  EXPECT_EQ(HitsAt({540, 960 + 100}), "");
  Panel("Middle", *canvas, {500, 900, 100, 100});
  EXPECT_EQ(HitsAt({540, 960}), "Middle Sign");
  EXPECT_TRUE(EventSystem::IsOverUi(Screen({540, 960})));

  // Through a landscape window, the canvas sits between black bars.
  Camera wide;
  wide.SetDrawable(1920, 1080);
  EventSystem::SetView(wide);
  EXPECT_TRUE(EventSystem::IsOverUi(EventSystem::CanvasToScreen({400, 400})));
  EXPECT_FALSE(EventSystem::IsOverUi(EventSystem::CanvasToScreen({400, 600})));
  EXPECT_FALSE(EventSystem::IsOverUi({100, 1000}));  // in the left bar, level with the back panel
}

TEST_F(UiTest, WorldCanvasIsTouchedThroughTheCameraWhereverItMoves) {
  Object& sign = World::Get().Create("Sign");
  sign.transform().SetPosition({10, 0});
  sign.transform().SetLocalScale({1 / 192.f, 1 / 192.f});
  sign.Add<RectTransform>().sizeDelta = {192, 192};
  sign.Add<Canvas>().renderMode = RenderMode::WorldSpace;
  sign.Add<ui::Image>();
  EXPECT_EQ(HitsAt({540, 960}), "");
  Object& camera = World::Get().Create("Camera");
  camera.Add<SceneCamera>();
  camera.transform().SetPosition({10, 0});
  EXPECT_EQ(HitsAt({540, 960}), "Sign");
  EXPECT_EQ(IsTappable(sign).screen, Screen({540, 960}));
}

TEST_F(UiTest, ButtonClicksOnDownAndUpOverItAndPressesInWhileHeld) {
  auto& image = Panel("Button", *canvas, {100, 100, 300, 120});
  auto& button = image.object().Add<Button>();
  int clicks = 0;
  button.onClick.AddListener(*canvas, [&] { ++clicks; });
  Tap({250, 160});
  EXPECT_EQ(clicks, 1);
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);

  InputEvent down;
  down.kind = InputEvent::Kind::FingerDown, down.finger = 7, down.position = Screen({250, 160});
  Input::Feed(down);
  Frames(1);
  EXPECT_EQ(button.transform().localScale(), (Vec2{Button::kPressedScale, Button::kPressedScale}));
  EXPECT_EQ(image.stateTint, button.pressedColor);
  EXPECT_TRUE(EventSystem::IsPointerOverUi(7));
  InputEvent up = down;
  up.kind = InputEvent::Kind::FingerUp;
  Input::Feed(up);
  Frames(1);
  EXPECT_EQ(button.transform().localScale(), (Vec2{1, 1}));
  EXPECT_EQ(clicks, 2);

  // Going down on it and lifting elsewhere is no click; nor is a button that does not answer.
  Drag({250, 160}, {600, 600}, 5);
  EXPECT_EQ(clicks, 2);
  button.interactable = false;
  Tap({250, 160});
  button.interactable = true;
  canvas->Add<CanvasGroup>().interactable = false;
  Tap({250, 160});
  EXPECT_EQ(clicks, 2);
  Frames(1);
  EXPECT_EQ(image.stateTint, button.disabledColor);
}

TEST_F(UiTest, SliderTakesItsValueFromWhereItIsPressedAndDragged) {
  auto& track = Widget("Slider", *canvas, {100, 100, 800, 60});
  track.object().Add<ui::Image>();
  auto& slider = track.object().Add<Slider>();
  auto& fill = Widget("Fill", track.object(), {});
  fill.Stretch();
  auto& handle = Widget("Handle", track.object(), {0, 0, 40, 0});
  slider.fillRect = fill;
  slider.handleRect = handle;
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  int changes = 0;
  slider.onValueChanged.AddListener(*canvas, [&] { ++changes; });

  Drag({300, 130}, {730, 130}, 6);  // 630 of 800 pixels along: 7.875, a whole 8
  EXPECT_EQ(slider.value, 8);
  EXPECT_GT(changes, 1);
  EXPECT_EQ(fill.anchorMax, (Vec2{0.8f, 1}));
  EXPECT_EQ(handle.anchorMin.x, 0.8f);
  Drag({730, 130}, {50, 130}, 3);  // past the start clamps to the minimum
  EXPECT_EQ(slider.value, 0);
  Tap({500, 130});
  EXPECT_EQ(slider.value, 5);
}

class ScrollTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto& view = Widget("View", *canvas, {100, 100, 400, 400});
    view.object().Add<ui::Image>();
    scroll = &view.object().Add<ScrollRect>();
    content = &Widget("Content", view.object(), {});
    content->anchorMin = {0, 1}, content->anchorMax = {1, 1}, content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 1000};  // a column 1000 pixels tall from the view's top
    content->Apply();
    scroll->content = *content;
    scroll->inertia = false;
    button = &Panel("Item", content->object(), {0, 800, 400, 100}).object().Add<Button>();
    button->onClick.AddListener(*canvas, [this] { ++clicks; });
    Frames(1);
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ScrollTest, DragMovesTheContentWithTheFingerAndClicksNothing) {
  EXPECT_TRUE(canvas->transform().Find("View")->object().Get<Mask>());  // the viewport clips
  Tap({300, 350});
  EXPECT_EQ(clicks, 1);
  Drag({300, 300}, {300, 500}, 10);  // starts on the item
  EXPECT_EQ(content->anchoredPosition, (Vec2{0, 200}));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->pressed());
  EXPECT_EQ(button->transform().localScale(), (Vec2{1, 1}));
  Tap({300, 350});  // the item has moved up out of the view, and the mask hides it from touches
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(IsTappable(button->object()).reason, "is hidden (outside its mask)");
}

TEST_F(ScrollTest, ElasticContentSpringsBackAndClampedContentStops) {
  Drag({300, 450}, {300, 250}, 10);  // pulls the top of the content down into the view
  float pulled = content->anchoredPosition.y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -200);  // stretched less than the finger moved
  Frames(60);
  EXPECT_NEAR(content->anchoredPosition.y, 0, 0.01f);

  scroll->movementType = ScrollMovement::Clamped;
  Drag({300, 200}, {300, 900}, 10);  // further than the 600 pixels the content has below the view
  EXPECT_NEAR(content->anchoredPosition.y, 600, 0.01f);

  scroll->movementType = ScrollMovement::Elastic;
  scroll->inertia = true;
  Input::InjectDrag(Screen({300, 450}), Screen({300, 350}), 4 * Time::kFrameSeconds);
  Frames(6);
  float released = content->anchoredPosition.y;
  Frames(5);
  EXPECT_LT(content->anchoredPosition.y, released);  // glides on downwards after the finger lifts
}

}  // namespace
}  // namespace sw
