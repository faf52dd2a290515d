// The map's decor: a line between two points is as long as their distance, 52 high, centred and turned from
// the first to the second; planet lines are lit up to the last open level and the last planet gets none; the
// backdrop follows a share of the map's horizontal movement; tilt moves the three layers apart.
#include <gtest/gtest.h>

#include "../../foundation/state/engine_fixture.hpp"
#include "foundation/data/data_level.hpp"
#include "modes/map_decor/acceleration_background.hpp"
#include "modes/map_decor/line_map.hpp"
#include "modes/map_decor/parallax_scrolling_map.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"

namespace sw {
namespace {

// Each test assembles its own scene from these two helpers in plain canvas units, so the expected
// positions can be worked out from the numbers passed in.
class MapDecor : public test::EngineFixture {
 protected:
  Object& Widget(const std::string& name, Object* parent, Vec2 at = {}) {
    Object& o = World::Get().Create(name, parent ? &parent->transform() : nullptr);
    auto& rect = o.Add<RectTransform>();
    // With anchors and pivot all at zero, anchoredPosition is the offset of the widget's
    // lower-left corner from its parent's, so positions passed in compare directly with results
    // whatever the widget's size.
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0, 0};
    rect.sizeDelta = {1080, 1920};
    rect.anchoredPosition = at;
    return o;
  }
  // A map container: line holder, mini-level holder, `planets` planets 192 apart upward, and the highlight.
  LineMap& Map(int planets) {
    // Sibling order matters: LineMaps is child 0, ContentMiniLevel child 1, the planets start at
    // child 2 and SelectedEffect comes last. Tests index the container by these positions.
    // ContentAllLevel is not assigned here, so LineMap has to find it by itself.
    Object& all = Widget("ContentAllLevel", nullptr);
    Object& holder = Widget("LineMaps", &all);
    Object& line = Widget("Line", &holder);
    // The template stays inactive so that it is never drawn itself; each line made from it must be
    // switched on, which the planet line test checks on the first one.
    line.SetActive(false);
    line.Get<RectTransform>()->anchorMin = line.Get<RectTransform>()->anchorMax = {0, 0};
    auto& image = line.Add<ui::Image>();
    image.color = Color{0.5f, 0.9f, 1, 1};
    image.sprite = SpriteName("home/levels/path_dots_grey");
    Object& lines = Widget("Lines", &holder);
    Widget("ContentMiniLevel", &all);
    for (int k = 0; k < planets; ++k) Widget("Level" + std::to_string(k + 1), &all, {300, 200 + 192.f * k});
    Widget("SelectedEffect", &all);
    LineMap& map = holder.Add<LineMap>();
    map._line = Ref<Object>(&line);
    map.parrent = Ref<Transform>(&lines.transform());
    map.litSprite = SpriteName("home/levels/path_dots");
    return map;
  }
};

TEST_F(MapDecor, PlanetLinesAreLitIntoOpenLevelsAndMissTheLastPlanet) {
  LineMap& map = Map(7);
  DataXMl::DataLevel::RootData table;
  table.levels.resize(7);
  for (int k = 0; k < 5; ++k) table.levels[k].unlock = 1;
  map.OnCreateLines(table);
  // Seven planets, the last one without a line: five lines, into planets 2 to 6.
  ASSERT_EQ(map.maxLine, 5);
  Transform& lines = *map.parrent;
  ASSERT_EQ(lines.childCount(), 5);
  // The template's colour has red 0.5 and blue 1, so equal red and blue show that the locked
  // colour is a real grey and not the template's tint carried over.
  Color grey = map.greyScaleMaterial.color;
  EXPECT_EQ(grey.r, grey.b);
  for (int i = 0; i < 5; ++i) {
    ui::Image& image = *lines.child(i).object().Get<ui::Image>();
    bool open = i + 1 < 5;
    EXPECT_EQ(image.sprite == map.greyScaleMaterial.sprite, !open) << i;
    EXPECT_EQ(image.color, open ? (Color{0.5f, 0.9f, 1, 1}) : grey) << i;
  }
  // One world unit (192 canvas pixels) apart: 192 long, 52 high, halfway, pointing up.
  RectTransform& first = *lines.child(0).object().Get<RectTransform>();
  // Planet 1 stands at y 200 and planet 2 at y 392, which puts the middle at 296. The length goes
  // into sizeDelta.x because the image runs along its own x axis until the 90 degree turn points
  // it up.
  EXPECT_FLOAT_EQ(first.sizeDelta.x, 192);
  EXPECT_FLOAT_EQ(first.sizeDelta.y, 52);
  EXPECT_FLOAT_EQ(first.anchoredPosition.x, 300);
  EXPECT_FLOAT_EQ(first.anchoredPosition.y, 296);
  EXPECT_NEAR(lines.child(0).localRotation(), 90, 1e-3);
  EXPECT_TRUE(lines.child(0).object().activeSelf());
}

TEST_F(MapDecor, AMiniLevelLineIsGreenWhenOpenAndGreyWhenLocked) {
  LineMap& map = Map(3);
  DataXMl::DataLevel::RootData table;
  table.levels.resize(3);
  map.OnCreateLines(table);
  // Children 2 and 3 are Level1 and Level2; the second merely serves as an end point here. The two
  // calls differ only in their third argument, so that flag alone must decide between green and
  // grey.
  Transform& planet = map.ContentAllLevel->child(2);
  Transform& mini = map.ContentAllLevel->child(3);
  map.CreateLineBetweenPoints(planet, mini, true, true);
  map.CreateLineBetweenPoints(planet, mini, false, true);
  Transform& lines = *map.parrent;
  // New lines are appended behind the one OnCreateLines made for three planets, so the pair is
  // read from the end of the list.
  ui::Image& open = *lines.child(lines.childCount() - 2).object().Get<ui::Image>();
  ui::Image& locked = *lines.child(lines.childCount() - 1).object().Get<ui::Image>();
  EXPECT_EQ(open.color, LineMap::kMiniLevelGreen);
  EXPECT_EQ(locked.color, map.greyScaleMaterial.color);
}

TEST_F(MapDecor, TheBackdropFollowsAShareOfTheHorizontalScroll) {
  Object& view = Widget("View", nullptr);
  view.SetActive(false);
  Object& back = Widget("Backdrop", &view);
  Object& content = Widget("Content", &view);
  auto& parallax = view.Add<ParallaxScrollingMap>();
  parallax.BackgroundMap = Ref<RectTransform>(back.Get<RectTransform>());
  parallax.LevelsMap = Ref<RectTransform>(content.Get<RectTransform>());
  parallax.decayScrollingSpeed = 0.3f;
  // The view is switched on only once both references and the factor are set, so whatever the
  // component does on activation already finds them. The frames that follow let it settle at the
  // starting position before the content moves.
  view.SetActive(true);
  World::Get().Frame();
  World::Get().Frame();
  content.Get<RectTransform>()->SetAnchoredPosition({-100, 0});
  World::Get().Frame();
  EXPECT_FLOAT_EQ(back.Get<RectTransform>()->anchoredPosition.x, -30);
  // Only y changes now. The backdrop must stay at -100 * 0.3 = -30, which also shows that the
  // offset follows the content's position and is not added again on each frame.
  content.Get<RectTransform>()->SetAnchoredPosition({-100, -500});
  World::Get().Frame();
  EXPECT_FLOAT_EQ(back.Get<RectTransform>()->anchoredPosition.x, -30);
  EXPECT_FLOAT_EQ(back.Get<RectTransform>()->anchoredPosition.y, 0);
}

TEST_F(MapDecor, TiltSpreadsTheThreeLayers) {
  struct Case {
    Vec3 tilt;
    float x[3], y[3];
  };
  // The destructor unhooks the device on every way out of the test, so Input does not keep
  // pointing at the fixture's device afterwards.
  struct Detach {
    ~Detach() { Input::UseDevice(nullptr); }
  } detach;
  // Each case gives the tilt, then the x and y expected for layers 0 to 2. A z of -0.5 leaves y at
  // rest and a z of -1 moves each layer 35 further than the one before; an x of 1 moves the first
  // layer 70 and each next one 70 more.
  for (Case c : {Case{{0, 0, -1}, {0, 0, 0}, {0, 35, 70}}, Case{{1, 0, -0.5f}, {70, 140, 210}, {0, 0, 0}}}) {
    Object& stack = World::Get().Create("Layers");
    for (int i = 0; i < 3; ++i) Widget("Layer" + std::to_string(i), &stack);
    // The layers are created before the component because tfBackgrounds is not filled here: the
    // component has to collect them, in child order.
    auto& tilt = stack.Add<AccelerationBackground>();
    tilt.speed = 1;
    device.SetTilt(c.tilt);
    Input::UseDevice(&device);
    World::Get().Frame();
    for (int i = 0; i < 3; ++i) {
      Vec2 at = tilt.tfBackgrounds[i]->anchoredPosition;
      EXPECT_NEAR(at.x, c.x[i], 1e-3) << i;
      EXPECT_NEAR(at.y, c.y[i], 1e-3) << i;
    }
    // The first stack is switched off so that only the new one answers to the next case's tilt.
    stack.SetActive(false);
  }
}

}  // namespace
}  // namespace sw
