#include "platform/render/text_layout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/errors.hpp"
#include "render_fixture.hpp"

namespace sw::test {
namespace {

// The game's fonts and a layout to set text with.
class TextTest : public ::testing::Test {
 protected:
  void SetUp() override { family = glyphs.LoadFamily(kSystemFontFolders); }

  TextStyle Style(int size, Vec2 box = {}) {
    TextStyle s;
    s.family = family;
    s.size = size;
    s.box = box;
    return s;
  }

  GlyphCache glyphs;
  FontFamily family;
  TextLayout layout;
};

int Drawn(std::string_view text) {
  // Characters that ink: everything but spaces, counting UTF-8 lead bytes only.
  return static_cast<int>(std::count_if(
      text.begin(), text.end(), [](char c) { return c != ' ' && (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

TEST_F(TextTest, VietnameseResolvesEveryGlyphToARealFont) {
  for (std::string_view text : {"Chiến đấu", "Bắt đầu", "Ước mơ — Vượt qua", "Hành tinh thứ bảy"}) {
    SCOPED_TRACE(text);
    for (bool bold : {false, true}) {
      std::string tagged = bold ? "<b>" + std::string(text) + "</b>" : std::string(text);
      layout.Layout(glyphs, tagged, Style(48));
      EXPECT_EQ(layout.MissingGlyphs(), 0);
      ASSERT_EQ(static_cast<int>(layout.Quads().size()), Drawn(text));
      for (const GlyphQuad& q : layout.Quads()) EXPECT_TRUE(q.rect.w > 0 && q.rect.h > 0);
    }
  }
  // A character in neither face is counted, not silently boxed.
  layout.Layout(glyphs, "\xE4\xB8\xAD", Style(48));  // a CJK ideograph
  EXPECT_EQ(layout.MissingGlyphs(), 1);
}

TEST_F(TextTest, WrapsWordsInsideTheBoxAndAligns) {
  std::string_view text = "Destroy every enemy before the mothership arrives";
  for (HAlign align : {HAlign::Left, HAlign::Centre, HAlign::Right}) {
    TextStyle style = Style(40, {300, 0});
    style.hAlign = align;
    layout.Layout(glyphs, text, style);
    SCOPED_TRACE(static_cast<int>(align));
    EXPECT_GE(layout.LineCount(), 3);
    float left = 1e9f, right = -1e9f;
    for (const GlyphQuad& q : layout.Quads())
      left = std::min(left, q.rect.x), right = std::max(right, q.rect.x + q.rect.w);
    EXPECT_GE(left, -2);
    EXPECT_LE(right, 302);
    if (align == HAlign::Left) {
      EXPECT_LT(left, 10);
    } else if (align == HAlign::Right) {
      EXPECT_GT(right, 290);
    }
  }
  // Explicit breaks and a word wider than the box.
  layout.Layout(glyphs, "one\ntwo", Style(40));
  EXPECT_EQ(layout.LineCount(), 2);
  layout.Layout(glyphs, "Unbreakablewordinaverynarrowbox", Style(40, {100, 0}));
  EXPECT_GT(layout.LineCount(), 2);
  EXPECT_LE(layout.Size().x, 101);
}

TEST_F(TextTest, ShrinksToTheLargestSizeThatFits) {
  std::string_view text = "Take no damage in the boss fight";
  TextStyle style = Style(96, {400, 120});
  style.shrinkToFit = true;
  style.minSize = 20;
  EXPECT_TRUE(layout.Layout(glyphs, text, style));
  int chosen = layout.FontSize();
  EXPECT_LT(chosen, 96);
  EXPECT_GE(chosen, 20);
  EXPECT_LE(layout.Size().y, 120.5f);
  TextStyle bigger = style;
  bigger.shrinkToFit = false;
  bigger.size = chosen + 1;
  EXPECT_FALSE(layout.Layout(glyphs, text, bigger));
  // The floor holds even when nothing fits.
  style.box = {40, 10};
  EXPECT_FALSE(layout.Layout(glyphs, text, style));
  EXPECT_EQ(layout.FontSize(), 20);
}

TEST_F(TextTest, RichTagsColourAndEmbolden) {
  layout.Layout(glyphs, "a<color=#ff0000>b</color><color=gold>c</color><b>d</b><i>", Style(48));
  const auto& q = layout.Quads();
  ASSERT_EQ(q.size(), 2u + 1 + 1 + 3);  // "<i>" is not a tag and stays text
  EXPECT_EQ(q[0].color, Color::White());
  EXPECT_EQ(q[1].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(q[2].color, Color::Hex(0xffc22e));
  // Bold is set in another face: the same letter comes out wider.
  layout.Layout(glyphs, "W", Style(48));
  float regular = layout.Size().x;
  layout.Layout(glyphs, "<b>W</b>", Style(48));
  EXPECT_GT(layout.Size().x, regular);
  TextStyle plain = Style(48);
  plain.rich = false;
  layout.Layout(glyphs, "<b>W</b>", plain);
  EXPECT_EQ(layout.Quads().size(), 8u);
}

TEST_F(TextTest, LineSpacingAndPreferredSize) {
  TextStyle style = Style(40);
  layout.Layout(glyphs, "one\ntwo", style);
  float single = layout.Size().y;
  style.lineSpacing = 2;
  layout.Layout(glyphs, "one\ntwo", style);
  EXPECT_GT(layout.Size().y, single * 1.4f);
  Vec2 preferred = layout.PreferredSize(glyphs, "Finish the level", Style(40));
  layout.Layout(glyphs, "Finish the level", Style(40));
  EXPECT_EQ(preferred, layout.Size());
  Vec2 wrapped = layout.PreferredSize(glyphs, "Finish the level", Style(40, {120, 0}));
  EXPECT_LT(wrapped.x, preferred.x);
  EXPECT_GT(wrapped.y, preferred.y);
}

TEST(Fonts, AMissingFaceIsNamed) {
  GlyphCache glyphs;
  const std::vector<std::string> playOnly = {kSystemFontFolders[0]};
  try {
    glyphs.LoadFamily(playOnly);
    FAIL() << "loaded a family without its fallback face";
  } catch (const EngineError& e) {
    EXPECT_NE(std::string(e.what()).find("Inter-Regular"), std::string::npos) << e.what();
  }
}

// Lays out a text centred in a box of canvas pixels, in the system fonts.
void LayOutCentred(GlyphCache& glyphs, TextLayout& layout, const char* text, int size, Vec2 box) {
  TextStyle style;
  style.family = glyphs.LoadFamily(kSystemFontFolders);
  style.size = size;
  style.box = box;
  style.hAlign = HAlign::Centre;
  style.vAlign = VAlign::Middle;
  layout.Layout(glyphs, text, style);
}

TEST_F(RenderTest, TextDrawsInkInItsBox) {
  TextLayout layout;
  LayOutCentred(*glyphs, layout, "<color=#ffe98a>Bắt đầu</color> Chiến đấu", 96, {900, 200});
  TextDraw text;
  text.layout = &layout;
  // The box, 900 x 200 canvas pixels, centred on the view.
  text.world = Affine::Pose({-450.f / kPixelsPerUnit, -100.f / kPixelsPerUnit}, 0, Vec2{1, 1} / kPixelsPerUnit);
  renderer->SubmitText(text);
  Image image = Finish();
  int ink = 0, outside = 0;
  for (int y = 0; y < image.h; ++y)
    for (int x = 0; x < image.w; ++x) {
      if (image.At(x, y)[0] < 100) continue;
      Vec2 w = renderer->View().ScreenToWorld({static_cast<float>(x), static_cast<float>(y)});
      (std::fabs(w.x) < 450.f / kPixelsPerUnit && std::fabs(w.y) < 100.f / kPixelsPerUnit ? ink : outside)++;
    }
  EXPECT_GT(ink, 500);
  EXPECT_EQ(outside, 0);
}

// Images and the texts on them alternate in a panel; they share one draw call, and each still samples its own
// page: white ink over a red plate, the plate red around it, a second plate above drawn whole.
TEST_F(RenderTest, ImagesAndTheirTextsShareADrawCallAndKeepTheirOwnPages) {
  TextLayout layout;
  LayOutCentred(*glyphs, layout, "<b>HHHH</b>", 120, {600, 200});
  SpriteId red = atlas.Make("plate", Solid(8, 8, {255, 0, 0, 255}), 8, 8);
  SpriteId blue = atlas.Make("cover", Solid(8, 8, {0, 0, 255, 255}), 8, 8);
  auto plate = [&](SpriteId sprite, float y) {
    SpriteDraw d;
    d.sprite = sprite;
    d.world = Affine::Pose({0, y}, 0, {1, 1});
    d.size = {600.f / kPixelsPerUnit, 200.f / kPixelsPerUnit};
    renderer->Submit(d);
  };
  auto text = [&](float y) {
    TextDraw t;
    t.layout = &layout;
    t.world = Affine::Pose({-300.f / kPixelsPerUnit, y - 100.f / kPixelsPerUnit}, 0, Vec2{1, 1} / kPixelsPerUnit);
    renderer->SubmitText(t);
  };
  plate(red, 0);
  text(0);
  plate(blue, 2);
  text(-2);
  Image image = Finish();
  EXPECT_EQ(renderer->drawCalls(), 1);
  int white = 0, red_ = 0, other = 0;
  for (int y = 0; y < image.h; ++y)
    for (int x = 0; x < image.w; ++x) {
      Vec2 w = renderer->View().ScreenToWorld({static_cast<float>(x), static_cast<float>(y)});
      if (std::fabs(w.x) > 250.f / kPixelsPerUnit || std::fabs(w.y) > 80.f / kPixelsPerUnit) continue;
      const uint8_t* c = image.At(x, y);
      if (c[0] > 240 && c[1] > 240 && c[2] > 240) ++white;
      if (c[0] > 240 && c[1] < 15 && c[2] < 15) ++red_;
      if (std::abs(c[1] - c[2]) > 8 || c[0] < 240) ++other;  // white ink over red keeps green equal to blue
    }
  EXPECT_GT(white, 500);
  EXPECT_GT(red_, 500);
  EXPECT_EQ(other, 0) << "a glyph sampled from the sprite page, or the plate from the glyph page";
  EXPECT_PRED2(Near, At(image, {0, 2}), (Rgba{0, 0, 255, 255}));

  // A text between two images of one page does not split them.
  renderer->BeginFrame();
  plate(red, 0);
  text(-2);
  plate(blue, 2);
  renderer->EndFrame();
  EXPECT_EQ(renderer->drawCalls(), 1);
}

}  // namespace
}  // namespace sw::test
