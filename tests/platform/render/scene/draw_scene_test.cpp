// The draw pass on a real offscreen GL context: what the player would see.
#include "platform/render/scene/draw_scene.hpp"

#include "../render_fixture.hpp"
#include "platform/render/scene/line_renderer.hpp"
#include "platform/render/scene/scene_camera.hpp"
#include "platform/render/scene/sorting_group.hpp"
#include "platform/render/scene/sprite.hpp"
#include "platform/render/scene/sprite_mask.hpp"
#include "platform/render/scene/trail_renderer.hpp"
#include "platform/render/scene/world_text.hpp"
#include "scene_fixture.hpp"
#include "support/allocation_counter.hpp"

namespace sw {
namespace {

using test::Near;
using test::Rgba;

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kGrey{128, 128, 128, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

class DrawSceneTest : public test::RenderTest {
 protected:
  // Each square needs its name in two places: the catalog, where SpriteName looks it up, and the
  // atlas, which holds its pixels. The pass comes last because it is built from the renderer and
  // glyphs that the base SetUp must have made by then.
  void SetUp() override {
    test::LoadSceneData();
    RenderTest::SetUp();
    for (auto [name, c] : {std::pair("white", kWhite), std::pair("grey", kGrey), std::pair("red", kRed)})
      Square(name, c);
    pass = std::make_unique<DrawScene>(*renderer, atlas, *glyphs, glyphs->LoadFamily(test::kSystemFontFolders));
  }
  void TearDown() override { EXPECT_EQ(ErrorCount(), 0); }

  // An object at `at` whose sprite, or mask, covers `size` world units.
  Object& Place(const char* name, Vec2 at, Vec2 size, Transform* parent = nullptr) {
    Object& o = World::Get().Create(name, parent);
    // The squares all have the same pixel size, so the white one serves as the unit for any image.
    // If it measured 0.5 units, a wanted size of 2 would give a scale of 4. The scale is local, so
    // the size holds only under a parent that is not scaled itself.
    Vec2 unit = atlas.Info(atlas.Find("white")).worldSize;
    o.transform().SetPosition(at);
    o.transform().SetLocalScale({size.x / unit.x, size.y / unit.y});
    return o;
  }
  Sprite& Paint(const char* image, Vec2 at, Vec2 size, const char* layer = "Default", int order = 0) {
    auto& s = Place(image, at, size).Add<Sprite>();
    s.image = SpriteName(image);
    s.SetSortingLayer(layer);
    s.order = order;
    return s;
  }
  Image Frame() {
    pass->Draw();
    return renderer->ReadPixels();
  }

  std::unique_ptr<DrawScene> pass;
};

TEST_F(DrawSceneTest, FlashesTintsAndSortingAsSeenOverTheCamerasBackground) {
  // Opaque blue is the colour expected at (2, 0), which no sprite below covers.
  World::Get().Create("camera").Add<SceneCamera>().background = {0, 0, 1, 1};
  // The additive colour is added to the texture's: grey 128 plus 255 is capped at 255 and shows
  // white, while adding black leaves the grey as it was.
  Paint("grey", {-1, 2}, {1, 1}).additive = Color::White();  // a hit flash at its peak
  Paint("grey", {1, 2}, {1, 1}).additive = Color::Black();   // at rest
  // Layer beats order: the player's white sprite covers the enemy's red one whatever their orders.
  Paint("white", {0, -2}, {1, 1}, "Player", -100);
  Paint("red", {0, -2}, {1, 1}, "Enemy", 100);
  // The tint multiplies the texture, so white times red gives pure red.
  Paint("white", {-1, 0}, {1, 1}).color = {1, 0, 0, 1};
  Image image = Frame();
  EXPECT_PRED2(Near, At(image, {-1, 2}), kWhite);
  EXPECT_PRED2(Near, At(image, {1, 2}), kGrey);
  EXPECT_PRED2(Near, At(image, {0, -2}), kWhite);
  EXPECT_PRED2(Near, At(image, {-1, 0}), kRed);
  EXPECT_PRED2(Near, At(image, {2, 0}), kBlue);
  EXPECT_GT(pass->drawCalls(), 0);
}

TEST_F(DrawSceneTest, MasksShowInsideSpritesWithinAndOutsideSpritesBeyond) {
  Place("hole", {-1, 0}, {2, 2}).Add<SpriteMask>().image = SpriteName("white");  // x -2..0, y -1..1
  Paint("red", {0, 0}, {6, 6}, "Default", 0).maskInteraction = MaskInteraction::InsideMask;
  // This sprite has the higher order and would hide the red one everywhere. Red can show only
  // where the mask cuts this one away, so one probe inside the hole tests both settings.
  Paint("white", {0, 0}, {6, 6}, "Default", 1).maskInteraction = MaskInteraction::OutsideMask;
  // A sprite in a sorting group is reached only by masks of that group, and this group has none.
  Object& group = World::Get().Create("group");
  // Order 2 puts the group above both large sprites, so its grey member would be seen on top if
  // the outer mask reached it.
  group.Add<SortingGroup>().order = 2;
  auto& grouped = Place("grouped", {-1, 0}, {1, 1}, &group.transform()).Add<Sprite>();
  grouped.image = SpriteName("grey");
  grouped.maskInteraction = MaskInteraction::InsideMask;
  Image image = Frame();
  // The grouped sprite spans y -0.5 to 0.5. This probe at 0.8 is inside the mask but clear of it,
  // while the next one at 0 is right where it would appear.
  EXPECT_PRED2(Near, At(image, {-1, 0.8f}), kRed);
  EXPECT_PRED2(Near, At(image, {-1, 0}), kRed);  // the grouped sprite does not show
  EXPECT_PRED2(Near, At(image, {1, 0}), kWhite);
  EXPECT_PRED2(Near, At(image, {-1, -2}), kWhite);
  EXPECT_PRED2(Near, At(image, {0, 4}), (Rgba{0, 0, 0, 255}));  // beyond both sprites: the background
}

TEST_F(DrawSceneTest, WorldTextIsPlacedByItsAlignment) {
  // Samples a row every 0.02 units, as glyph strokes leave dark gaps between them. One bright
  // sample is enough for true, while false means that every sample was dark.
  auto lit = [&](const Image& image, float x0, float x1, float y) {
    for (float x = x0; x <= x1; x += 0.02f)
      if (At(image, {x, y}).g > 128) return true;
    return false;
  };
  Object& label = World::Get().Create("label");
  label.transform().SetPosition({0, -3});
  auto& text = label.Add<WorldText>();
  text.text = "WWWW";
  text.fontSize = 96;  // about two world units wide
  // The alignment is not set yet, so this frame shows the default, which is centred: the text
  // spans about -1 to 1 and stays dark from 1.4 on. Aligned left it spans about 0 to 2, so the
  // stretch from 1.4 to 1.8 turns bright.
  Image centred = Frame();
  EXPECT_TRUE(lit(centred, -0.8f, -0.2f, -3));
  EXPECT_TRUE(lit(centred, 0.2f, 0.8f, -3));
  EXPECT_FALSE(lit(centred, 1.4f, 2.4f, -3));

  text.hAlign = HAlign::Left;  // starts at the object
  Image left = Frame();
  EXPECT_FALSE(lit(left, -1.f, -0.1f, -3));
  EXPECT_TRUE(lit(left, 1.4f, 1.8f, -3));
}

TEST_F(DrawSceneTest, AWarmFrameAllocatesNothing) {
  if (!test::CountingAvailable()) GTEST_SKIP() << "the sanitizers count allocations themselves";
  World::Get().Create("camera").Add<SceneCamera>();
  Place("hole", {0, 0}, {2, 2}).Add<SpriteMask>().image = SpriteName("white");
  for (int i = 0; i < 300; ++i) {
    // Lays out 20 columns and 15 rows; i / 20 is an integer division. For i = 45 the column is 5
    // and the row 2, which gives x = -1.25 and y = -3. Images, layers and orders change from one
    // sprite to the next, so the pass has real sorting to do.
    Sprite& s = Paint(i % 2 ? "red" : "grey", {(i % 20) * 0.25f - 2.5f, (i / 20) * 0.5f - 4}, {0.2f, 0.2f},
                      i % 3 ? "EnemyBullet" : "Enemy", i % 7);
    // Every tenth sprite, 30 in all, is masked, so the measured frame includes mask work.
    if (i % 10 == 0) s.maskInteraction = MaskInteraction::InsideMask;
  }
  Object& ship = World::Get().Create("ship");
  ship.Add<SortingGroup>();
  auto& line = World::Get().Create("laser", &ship.transform()).Add<LineRenderer>();
  const Vec2 points[] = {{0, 0}, {1, 1}, {2, 0}};
  line.SetPoints(points);
  line.useWorldSpace = false;
  World::Get().Create("trail", &ship.transform()).Add<TrailRenderer>().time = 0.2f;
  auto& label = World::Get().Create("label").Add<WorldText>();
  label.text = "x 100";
  // Thirty frames outlast the trail's 0.2 seconds, so old points are already ageing out as new
  // ones come in.
  for (int i = 0; i < 30; ++i) {
    ship.transform().SetPosition({0.1f * i, 0});
    World::Get().Frame();  // the trail reaches its length
  }
  // These two draws let buffers grow to the size the scene needs. Nothing in the scene changes
  // afterwards, so the third draw should find everything in place.
  pass->Draw();
  pass->Draw();
  long before = test::Allocations();
  pass->Draw();
  EXPECT_EQ(test::Allocations() - before, 0);
}

}  // namespace
}  // namespace sw
