// Anchored rectangles and the column and grid layouts.
#include "platform/content/clone.hpp"
#include "platform/ui/layout_group.hpp"
#include "ui_fixture.hpp"

namespace sw {
namespace {

using test::UiTest;

TEST_F(UiTest, AnchorsPivotAndSizeDeltaPlaceARectInItsParent) {
  EXPECT_EQ(canvas->Get<RectTransform>()->rect(), (Rect{-540, -960, 1080, 1920}));  // whatever its fields say
  Object& parent = Widget("Parent", *canvas, {100, 200, 400, 300}).object();
  struct Case {
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect inParent;  // pixels from the parent's pivot, here its bottom-left corner
  } cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 125, 100, 50}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 380, 280}},  // stretched, inset
      {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {340, 240, 50, 50}},      // top-right corner
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {0, 60}, {0, 20, 400, 60}},         // a strip along the bottom
      {{0.25f, 0}, {0.75f, 1}, {0, 1}, {5, 0}, {0, 0}, {105, 0, 200, 300}},    // pivot moves only its point
  };
  for (const Case& c : cases) {
    Object& o = World::Get().Create("Child", &parent.transform());
    auto& r = o.Add<RectTransform>();
    r.anchorMin = c.anchorMin, r.anchorMax = c.anchorMax, r.pivot = c.pivot;
    r.anchoredPosition = c.position, r.sizeDelta = c.sizeDelta;
    r.Apply();
    EXPECT_EQ(r.rectInParent(), c.inParent) << c.inParent.x << "," << c.inParent.y;
    // The transform sits at the pivot, so its world position (canvas pixels from the canvas's centre) follows.
    Vec2 pivotInCanvas{100 + c.inParent.x + c.inParent.w * c.pivot.x, 200 + c.inParent.y + c.inParent.h * c.pivot.y};
    EXPECT_EQ(o.transform().position(), (pivotInCanvas - Vec2{540, 960}));
  }
  // A parent that grows carries stretched children with it at the next layout.
  auto& stretched = Widget("Fill", parent, {});
  stretched.Stretch(10);
  parent.Get<RectTransform>()->sizeDelta = {600, 300};
  canvas->Get<Canvas>()->Layout();
  EXPECT_EQ(stretched.rectInParent(), (Rect{10, 10, 580, 280}));
}

TEST_F(UiTest, VerticalLayoutStacksChildrenFromTheTopWithPaddingSpacingAndAlignment) {
  Object& list = Widget("List", *canvas, {0, 0, 500, 1000}).object();
  auto& group = list.Add<VerticalLayoutGroup>();
  group.padding = {10, 20, 30, 40};
  group.spacing = 5;
  for (float h : {100.f, 50.f, 200.f}) Widget("Row", list, {0, 0, 300, h});
  Object& hidden = Widget("Hidden", list, {0, 0, 300, 80}).object();
  hidden.SetActive(false);  // takes no room
  auto rects = [&] {
    canvas->Get<Canvas>()->Layout();
    std::vector<Rect> out;
    for (Transform* t : list.transform().children())
      if (t->object().activeSelf()) out.push_back(t->object().Get<RectTransform>()->rectInParent());
    return out;
  };
  // The parent's rect is its own local frame: 0..500 across, 0..1000 up.
  EXPECT_EQ(rects(), (std::vector<Rect>{{10, 870, 300, 100}, {10, 815, 300, 50}, {10, 610, 300, 200}}));
  group.childAlignment = ChildAlignment::LowerRight;
  group.stretchWidth = false;
  EXPECT_EQ(rects(), (std::vector<Rect>{{180, 300, 300, 100}, {180, 245, 300, 50}, {180, 40, 300, 200}}));
  group.childAlignment = ChildAlignment::MiddleCentre;
  group.stretchWidth = true;
  EXPECT_EQ(rects(), (std::vector<Rect>{{10, 585, 470, 100}, {10, 530, 470, 50}, {10, 325, 470, 200}}));
}

TEST_F(UiTest, GridFillsRowsLeftToRightUnderItsConstraint) {
  Object& grid = Widget("Grid", *canvas, {0, 0, 430, 600}).object();
  auto& g = grid.Add<GridLayoutGroup>();
  g.padding = {10, 10, 10, 10};
  g.cellSize = {100, 80};
  g.spacing = {10, 20};
  for (int i = 0; i < 5; ++i) Widget("Cell", grid, {0, 0, 1, 1});
  auto corners = [&] {
    canvas->Get<Canvas>()->Layout();
    std::vector<Vec2> out;
    for (Transform* t : grid.transform().children()) {
      Rect r = t->object().Get<RectTransform>()->rectInParent();
      EXPECT_EQ((Vec2{r.w, r.h}), g.cellSize);
      out.push_back({r.x, r.y + r.h});  // top-left
    }
    return out;
  };
  // 410 inner pixels hold three 100-pixel cells with 10 between (320) but not four (430).
  EXPECT_EQ(corners(), (std::vector<Vec2>{{10, 590}, {120, 590}, {230, 590}, {10, 490}, {120, 490}}));
  g.constraint = GridConstraint::FixedColumnCount;
  g.constraintCount = 2;
  EXPECT_EQ(corners(), (std::vector<Vec2>{{10, 590}, {120, 590}, {10, 490}, {120, 490}, {10, 390}}));
  g.constraint = GridConstraint::FixedRowCount;  // two rows of three, centred in the grid
  g.childAlignment = ChildAlignment::UpperCentre;
  EXPECT_EQ(corners(), (std::vector<Vec2>{{55, 590}, {165, 590}, {275, 590}, {55, 490}, {165, 490}}));
}

// The canvas keeps the list of what it lays out until the hierarchy changes; fields written straight, widgets
// added, moved or switched off must all still be seen at the next layout.
TEST_F(UiTest, LayoutFollowsFieldsAndTheHierarchyAsTheyChange) {
  Canvas& c = *canvas->Get<Canvas>();
  Object& parent = Widget("Parent", *canvas, {100, 200, 400, 300}).object();
  Object& other = Widget("Other", *canvas, {0, 0, 200, 200}).object();
  auto& corner = Widget("Corner", parent, {});
  corner.anchorMin = corner.anchorMax = corner.pivot = {1, 1};
  corner.sizeDelta = {50, 50};
  Object& plain = World::Get().Create("Plain", &parent.transform());
  auto& underPlain = Widget("UnderPlain", plain, {5, 5, 10, 10});
  const Vec2 underPlainAt = underPlain.transform().localPosition();
  c.Layout();
  EXPECT_EQ(corner.transform().localPosition(), (Vec2{400, 300}));  // the parent's top-right, from its pivot

  // Written straight into the fields: the parent grows and the corner goes with it.
  parent.Get<RectTransform>()->sizeDelta = {600, 400};
  c.Layout();
  EXPECT_EQ(corner.transform().localPosition(), (Vec2{600, 400}));

  // A widget added since the last layout.
  auto& late = Widget("Late", parent, {});
  late.anchoredPosition = {30, 40};
  c.Layout();
  EXPECT_EQ(late.transform().localPosition(), (Vec2{30, 40}));

  // Moved to another parent: laid out in that one's rectangle.
  corner.transform().SetParent(&other.transform(), false);
  c.Layout();
  EXPECT_EQ(corner.transform().localPosition(), (Vec2{200, 200}));

  // A branch switched off is placed but not entered.
  other.SetActive(false);
  other.Get<RectTransform>()->anchoredPosition = {10, 10};
  corner.sizeDelta = {0, 0};
  corner.anchorMin = corner.anchorMax = {0, 0};
  c.Layout();
  EXPECT_EQ(other.transform().localPosition(), (Vec2{-530, -950}));  // from the canvas's centre
  EXPECT_EQ(corner.transform().localPosition(), (Vec2{200, 200}));
  other.SetActive(true);
  c.Layout();
  EXPECT_EQ(corner.transform().localPosition(), (Vec2{0, 0}));

  // A widget under an object with no rectangle is left where it is.
  underPlain.anchoredPosition = {70, 80};
  c.Layout();
  EXPECT_EQ(underPlain.transform().localPosition(), underPlainAt);

  // A destroyed widget leaves the list.
  late.object().Destroy();
  Frames(1);
  c.Layout();
  EXPECT_EQ(corner.transform().localPosition(), (Vec2{0, 0}));
}

// The canvas keeps its list of widgets from frame to frame, so every way the hierarchy can change must reach
// it: made under a parent, copied in, moved, reordered, switched, given or spared a component, destroyed. A
// column of rows shows most of them, since each row's place depends on the rows above it.
TEST_F(UiTest, KeptLayoutFollowsEveryChangeToTheHierarchy) {
  Canvas& c = *canvas->Get<Canvas>();
  Object& column = Widget("Column", *canvas, {0, 0, 400, 1000}).object();
  column.Add<VerticalLayoutGroup>();
  Object& plain = World::Get().Create("Plain", &canvas->transform());
  for (const char* name : {"A", "B", "C"}) Widget(name, column, {0, 0, 400, 100});
  // Each active row's name and top edge, pixels down from the column's top.
  auto rows = [&] {
    c.Layout();
    std::string out;
    for (Transform* t : column.transform().children()) {
      if (!t->object().activeSelf()) continue;
      Rect r = t->object().Get<RectTransform>()->rectInParent();
      out += (out.empty() ? "" : " ") + t->object().name() + "@" + std::to_string(static_cast<int>(1000 - r.y - r.h));
    }
    return out;
  };
  // A widget's fields written after it was made, with no Apply of its own: only the layout can place it.
  auto sized = [](RectTransform& r, Vec2 size) -> RectTransform& {
    r.anchorMin = r.anchorMax = r.pivot = {0, 0};
    r.sizeDelta = size;
    return r;
  };
  EXPECT_EQ(rows(), "A@0 B@100 C@200");

  // Made straight under the column, its rect transform given afterwards.
  Object& made = World::Get().CreateIn(column.scene(), "D", &column.transform(), true);
  sized(made.Add<RectTransform>(), {400, 50});
  EXPECT_EQ(rows(), "A@0 B@100 C@200 D@300");

  // A copy of a row, as a template instance is made.
  Clone(column.transform().Find("A")->object(), {.parent = &column.transform()}).SetName("A2");
  EXPECT_EQ(rows(), "A@0 B@100 C@200 D@300 A2@350");

  // Moved to the front, then into the column from elsewhere.
  made.transform().SetSiblingIndex(0);
  EXPECT_EQ(rows(), "D@0 A@50 B@150 C@250 A2@350");
  auto& visitor = sized(Widget("E", plain, {}), {400, 10});
  visitor.transform().SetParent(&column.transform(), false);
  EXPECT_EQ(rows(), "D@0 A@50 B@150 C@250 A2@350 E@450");

  // Switched off and on: the rows below close the gap and open it again.
  column.transform().Find("B")->object().SetActive(false);
  EXPECT_EQ(rows(), "D@0 A@50 C@150 A2@250 E@350");
  column.transform().Find("B")->object().SetActive(true);
  EXPECT_EQ(rows(), "D@0 A@50 B@150 C@250 A2@350 E@450");

  // A row that grows (as one whose text needs another line is given the height) pushes the rest down.
  made.Get<RectTransform>()->sizeDelta.y = 80;
  EXPECT_EQ(rows(), "D@0 A@80 B@180 C@280 A2@380 E@480");

  // Destroyed: gone from the column at the next frame.
  column.transform().Find("A2")->object().Destroy();
  Frames(1);
  EXPECT_EQ(rows(), "D@0 A@80 B@180 C@280 E@380");

  // Components given later: a plain object becomes a widget that places its children, and a widget becomes a
  // column of its own.
  auto& inPlain = sized(Widget("InPlain", plain, {}), {20, 20});
  inPlain.anchoredPosition = {5, 6};
  const Vec2 unplaced = inPlain.transform().localPosition();
  c.Layout();
  EXPECT_EQ(inPlain.transform().localPosition(), unplaced);  // under no rectangle, left alone
  sized(plain.Add<RectTransform>(), {300, 300});
  c.Layout();
  EXPECT_EQ(inPlain.transform().localPosition(), (Vec2{5, 6}));  // from the plain object's bottom-left corner
  Object& e = column.transform().Find("E")->object();
  auto& inner = sized(Widget("Inner", e, {}), {50, 4});
  inner.anchoredPosition = {100, 100};
  e.Add<VerticalLayoutGroup>();
  c.Layout();
  EXPECT_EQ(inner.rectInParent(), (Rect{0, 6, 50, 4}));  // at the top of E's 10 pixels
  // Switched off, the column leaves its rows' fields as they are.
  column.Get<VerticalLayoutGroup>()->SetEnabled(false);
  made.Get<RectTransform>()->anchoredPosition = {0, 0};
  c.Layout();
  EXPECT_EQ(made.transform().localPosition(), (Vec2{0, 1000}));  // its corner on the column's top-left
}

}  // namespace
}  // namespace sw
