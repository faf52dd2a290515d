// The home screen's tweens: their own clock ends on the end value and completes a frame later, the squash
// formula, the Bezier path and hand-driven times outside 0 to 1; and the carousel built on them.
#include <gtest/gtest.h>

#include "home/widgets/animation_ui_extension.hpp"
#include "home/widgets/animation_ui_manager.hpp"
#include "home/widgets/my_scroll_view.hpp"
#include "home/widgets/preset_curves.hpp"

namespace sw {
namespace {

using namespace KZV::UIHome;
using namespace KZV::UIHome::Animation;

void Frames(int n) {
  for (int i = 0; i < n; ++i) World::Get().Frame();
}

TEST(AnimationKit, AScaleEndsOnItsEndValueAndCompletesTheFrameAfter) {
  AnimationUIManager& manager = AnimationUIManager::SetUp();
  Object& o = World::Get().Create("Badge");
  int completions = 0;
  auto a = AnimationUIExtension::DOScale(o.transform(), PresetCurves::InOutEase(), 0.5f, {0.2f, 0.2f}, {2, 3});
  a->onComplete([&] { ++completions; });
  EXPECT_EQ(o.transform().localScale(), (Vec2{0.2f, 0.2f}));
  Frames(29);  // 29 / 60 s: still on the way
  EXPECT_LT(o.transform().localScale().x, 2);
  EXPECT_GT(o.transform().localScale().x, 1.9f);
  Frames(1);
  EXPECT_EQ(o.transform().localScale(), (Vec2{2, 3}));
  EXPECT_EQ(completions, 0);
  Frames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(manager.updateEvent.empty());
  Frames(5);
  EXPECT_EQ(completions, 1);
  // Played again, it starts over from its start scale.
  a->Play();
  EXPECT_EQ(o.transform().localScale(), (Vec2{0.2f, 0.2f}));
  a->Stop();
  Frames(40);
  EXPECT_EQ(o.transform().localScale(), (Vec2{0.2f, 0.2f}));
}

TEST(AnimationKit, SquashPathAndHandDrivenTimes) {
  Object& o = World::Get().Create("Squash");
  AnimationUIScaleXY squash(Ref<Transform>(&o.transform()), PresetCurves::Linear(), 1, 0);
  squash.UpdateAnimationMethod(1);
  EXPECT_EQ(o.transform().localScale(), (Vec2{1, 1}));
  squash.UpdateAnimationMethod(0.5f);
  EXPECT_EQ(o.transform().localScale(), (Vec2{0.5f, 1.5f}));

  EXPECT_EQ(PresetCurves::GetBrizerRecusive({{0, 0}, {1, 2}, {2, 0}}, 0.5f), (Vec2{1, 1}));
  EXPECT_EQ(PresetCurves::GetBrizerRecusive({{0, 0}, {1, 2}, {2, 0}}, 7), (Vec2{2, 0}));
  for (float t : {-1.f, 0.3f, 4.f}) EXPECT_EQ(PresetCurves::GetBrizerRecusive({{3, 4}}, t), (Vec2{3, 4}));

  auto scale = AnimationUIExtension::DOScaleOnCreate(o.transform(), PresetCurves::InOutEase(), {0.5f, 0.5f}, {1, 1});
  struct Case {
    float time, scale;
  };
  for (Case c : {Case{-3, 0.5f}, Case{0, 0.5f}, Case{0.5f, 0.75f}, Case{1, 1}, Case{9, 1}}) {
    scale->UpdateManual(c.time);
    EXPECT_FLOAT_EQ(o.transform().localScale().x, c.scale) << c.time;
  }
  EXPECT_FALSE(scale->playing());
  // The bobble overshoots and settles back on 1.
  EXPECT_FLOAT_EQ(PresetCurves::Bobble().Evaluate(0.2f), 1.2f);
  EXPECT_FLOAT_EQ(PresetCurves::Bobble().Evaluate(1), 1);
  EXPECT_FLOAT_EQ(PresetCurves::InOutElastic().Evaluate(1), 0);
}

// A carousel of `n` cells 200 wide with no gap, scrolling sideways, started as the scene would start it.
struct Carousel {
  explicit Carousel(int n) {
    root.SetActive(false);
    root.Add<RectTransform>().sizeDelta = {1080, 400};
    Object& strip = World::Get().Create("Content", &root.transform());
    view = &root.Add<MyScrollView>();
    view->content = Ref<RectTransform>(&strip.Add<RectTransform>());
    view->width = 200;
    view->height = 300;
    for (int i = 0; i < n; ++i) {
      Object& cell = World::Get().Create("Cell" + std::to_string(i), &strip.transform());
      cell.Add<RectTransform>().sizeDelta = {200, 300};
      cell.Add<Button>();
      cell.Add<ScrollCell>();
    }
    view->OnStageChange = [this](int s) { told.push_back(s); };
    root.SetActive(true);
    Frames(1);
  }
  // The carousel leaves with its test; it tells nobody on the frames before it goes.
  ~Carousel() {
    view->OnStageChange = nullptr;
    root.Destroy();
  }
  float at() const { return view->content->anchoredPosition.x; }
  // A release mid-drag: the strip at `from`, still moving, with a push left to coast on.
  void Fling(Vec2 from, Vec2 velocity, Vec2 push) {
    PointerEvent e;
    view->OnPointerDown(e);
    view->OnBeginDrag(e);
    view->content->SetAnchoredPosition(from);
    view->isInertia = true;
    view->velocity = velocity;
    view->direction = push;
  }
  Object& root = World::Get().Create("Carousel");
  MyScrollView* view = nullptr;
  std::vector<int> told;
};

TEST(Carousel, SnapPositionsCentreEachCell) {
  Carousel three(3);
  ASSERT_EQ(three.view->maxItem, 3);
  EXPECT_EQ(three.view->listPosition, (std::vector<Vec2>{{200, 0}, {0, 0}, {-200, 0}}));
  EXPECT_EQ(three.view->content->sizeDelta, (Vec2{600, 300}));
  Carousel four(4);
  EXPECT_EQ(four.view->listPosition, (std::vector<Vec2>{{300, 0}, {100, 0}, {-100, 0}, {-300, 0}}));
  // Each cell sits where the strip's snap position for it brings it to the centre.
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(four.view->cells[static_cast<size_t>(k)]->object().Get<RectTransform>()->anchoredPosition,
              four.view->listPosition[static_cast<size_t>(k)] * -1.f);
}

TEST(Carousel, APositionPicksTheCellUnderTheCentre) {
  Carousel c(3);
  struct Case {
    float position;
    int stage;
  };
  for (Case k : {Case{0.3f * 200, 1}, Case{-0.3f * 200, 1}, Case{150, 0}, Case{310, 0}, Case{-180, 2}, Case{-301, 2}})
    EXPECT_EQ(c.view->GetIndex(k.position), k.stage) << k.position;
}

TEST(Carousel, StageStepsStopAtTheEndsAndTellOnlyChanges) {
  Carousel c(3);
  c.view->PreviousStage();
  c.view->NextStage();
  c.view->NextStage();
  c.view->NextStage();
  c.view->LefpToStage(2);
  c.view->LefpToStage(0);
  EXPECT_EQ(c.told, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(c.view->curIndex, 0);
  // Idle, the strip glides to the stage and the centred cell is at full size, its neighbour at three quarters
  // and the cell two away at half.
  Frames(120);
  EXPECT_NEAR(c.at(), 200, MyScrollView::kSnapEpsilon);
  EXPECT_NEAR(c.view->cells[0]->transform().localScale().x, 1, 0.01f);
  EXPECT_NEAR(c.view->cells[1]->transform().localScale().x, 0.75f, 0.01f);
  EXPECT_NEAR(c.view->cells[2]->transform().localScale().x, 0.5f, 0.01f);
  // Tapping a cell makes it the stage; tapping the current one changes nothing.
  c.view->cells[2]->object().Get<Button>()->onClick.Invoke();
  c.view->cells[2]->object().Get<Button>()->onClick.Invoke();
  EXPECT_EQ(c.told, (std::vector<int>{1, 2, 0, 2}));
}

TEST(Carousel, AFlingCoastsThenSettlesOnTheStageUnderTheCentre) {
  Carousel c(5);
  c.Fling({-260, 0}, {-400, 0}, {-20, 0});
  Frames(240);
  EXPECT_FALSE(c.view->isScrolling);
  EXPECT_FALSE(c.view->isInertia);
  ASSERT_FALSE(c.told.empty());
  int stage = c.told.back();
  EXPECT_GE(stage, 3);
  EXPECT_NEAR(c.at(), c.view->listPosition[static_cast<size_t>(stage)].x, 1);
}

// The push left after a fling step fades by the smooth time where the step has left the strip, so a fling
// that crosses an end loses its push at once.
TEST(Carousel, AFlingPastAnEndLosesItsPushByTheOvershoot) {
  Carousel c(3);
  c.Fling({-299, 0}, {-600, 0}, {-50, 0});
  Frames(1);
  ASSERT_LT(c.at(), -300);
  EXPECT_GT(c.view->SmoothTime(), c.view->smoothTime);
  EXPECT_FLOAT_EQ(c.view->direction.x, -50 * (1 - (c.view->decelerationRate + c.view->SmoothTime())));
}

}  // namespace
}  // namespace sw
