// What widgets put on screen: fills, masks that clip a scroll view, group alpha, and text inside its box.
#include "../render/render_fixture.hpp"
#include "../render/scene/scene_fixture.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/scene/draw_scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/mask.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace sw {
namespace {

class WidgetRenderTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    test::LoadSceneData();
    pass = std::make_unique<DrawScene>(*renderer, atlas, *glyphs, glyphs->LoadFamily(test::kSystemFontFolders));
    canvas = &World::Get().Create("Canvas");
    canvas->Add<RectTransform>();
    canvas->Add<Canvas>();
  }

  ui::Image& Panel(Object& parent, Rect r, Color color) {
    Object& o = World::Get().Create("Panel", &parent.transform());
    auto& rt = o.Add<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.anchoredPosition = {r.x, r.y};
    rt.sizeDelta = {r.w, r.h};
    auto& image = o.Add<ui::Image>();
    image.color = color;
    return image;
  }
  Image Draw() {
    pass->Draw();
    return renderer->ReadPixels();
  }
  // The drawn colour at a point of the reference canvas.
  test::Rgba AtCanvas(const Image& image, Vec2 p) { return At(image, renderer->View().CanvasToWorld(p)); }

  Object* canvas = nullptr;
  std::unique_ptr<DrawScene> pass;
};

constexpr test::Rgba kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

TEST_F(WidgetRenderTest, RadialFillCoversClockwiseFromTheTop) {
  auto& dial = Panel(*canvas, {0, 0, 1080, 1920}, Color::Hex(0xff0000));
  atlas.Make("white", test::Solid(8, 8, {255, 255, 255, 255}), 8, 8);
  dial.sprite = SpriteName("white");
  dial.type = ImageType::Filled;
  dial.fillMethod = ImageFill::Radial;
  dial.fillAmount = 0.375f;  // top right, and the upper half of the bottom right
  Image px = Draw();
  struct Case {
    Vec2 at;
    test::Rgba want;
  } cases[] = {
      {{810, 1440}, kRed}, {{1000, 800}, kRed}, {{800, 100}, kBlack}, {{270, 1440}, kBlack}, {{270, 480}, kBlack}};
  for (const Case& c : cases) EXPECT_TRUE(test::Near(AtCanvas(px, c.at), c.want)) << c.at.x << "," << c.at.y;
}

TEST_F(WidgetRenderTest, SlicedPanelKeepsItsBordersAtCanvasPixels) {
  // The catalog's "ui/panel": 96 pixels square, borders 20 across and 24 up and down; red edges, green middle.
  std::vector<uint8_t> px = test::Solid(96, 96, {0, 255, 0, 255});
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x)
      if (x < 20 || x >= 76 || y < 24 || y >= 72) px[(y * 96 + x) * 4] = 255, px[(y * 96 + x) * 4 + 1] = 0;
  atlas.Make("ui/panel", px, 96, 96, {0.5f, 0.5f}, {20, 24, 20, 24});
  auto& panel = Panel(*canvas, {100, 100, 600, 400}, Color::White());
  panel.sprite = SpriteName("ui/panel");
  panel.type = ImageType::Sliced;
  Image shot = Draw();
  struct Case {
    Vec2 at;
    test::Rgba want;
  } cases[] = {{{110, 300}, kRed},   {{690, 300}, kRed},   {{400, 110}, kRed},   {{400, 490}, kRed},
               {{130, 300}, kGreen}, {{670, 300}, kGreen}, {{400, 134}, kGreen}, {{400, 466}, kGreen}};
  for (const Case& c : cases) EXPECT_TRUE(test::Near(AtCanvas(shot, c.at), c.want)) << c.at.x << "," << c.at.y;
}

TEST_F(WidgetRenderTest, MaskClipsAScrollViewsContentToItsViewport) {
  Object& view = Panel(*canvas, {100, 100, 400, 400}, Color::Hex(0xff0000)).object();
  view.Add<Mask>();
  Panel(view, {-300, -300, 1200, 1200}, Color::Hex(0x00ff00));  // spills far past the viewport
  Panel(*canvas, {600, 100, 100, 100}, Color::Hex(0xff0000));   // outside the mask, unclipped
  Image px = Draw();
  EXPECT_TRUE(test::Near(AtCanvas(px, {300, 300}), kGreen));
  EXPECT_TRUE(test::Near(AtCanvas(px, {110, 490}), kGreen));
  for (Vec2 outside : {Vec2{50, 300}, Vec2{300, 550}, Vec2{560, 300}, Vec2{300, 60}})
    EXPECT_TRUE(test::Near(AtCanvas(px, outside), kBlack)) << outside.x << "," << outside.y;
  EXPECT_TRUE(test::Near(AtCanvas(px, {650, 150}), kRed));
}

TEST_F(WidgetRenderTest, NestedGroupAlphasMultiplyAndTextStaysInItsBox) {
  Object& outer = Panel(*canvas, {0, 0, 0, 0}, Color::White()).object();
  outer.Add<CanvasGroup>().alpha = 0.5f;
  Object& inner = Panel(outer, {0, 0, 0, 0}, Color::White()).object();
  inner.Add<CanvasGroup>().alpha = 0.5f;
  Panel(inner, {100, 1500, 200, 200}, Color::White());

  Object& label = Panel(*canvas, {200, 600, 680, 300}, Color::Clear()).object();
  auto& text = label.Add<Text>();
  text.text = "HHHH <b>HH</b>";
  text.fontSize = 96;
  text.alignment = ChildAlignment::MiddleCentre;
  Image px = Draw();
  EXPECT_TRUE(test::Near(AtCanvas(px, {200, 1600}), {64, 64, 64, 255}));

  // Scanned in drawable pixels: something lit inside the box, nothing outside it.
  Camera& cam = renderer->View();
  int inside = 0, outside = 0;
  for (int y = 0; y < px.h; ++y)
    for (int x = 0; x < px.w; ++x) {
      Vec2 c = cam.WorldToCanvas(cam.ScreenToWorld({x + 0.5f, y + 0.5f}));
      if (c.y > 1200) continue;  // the grey square
      bool lit = px.At(x, y)[0] > 100;
      bool in = c.x >= 200 && c.x <= 880 && c.y >= 600 && c.y <= 900;
      (in ? inside : outside) += lit;
    }
  EXPECT_GT(inside, 500);
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace sw
