// Sets UTF-8 text in a box: wrapping, alignment, line spacing, shrink to fit, and the <b> and <color> tags.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/glyph_cache.hpp"

namespace sw {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

// Sizes and the box are in canvas pixels (kPixelsPerUnit to a world unit).
struct TextStyle {
  FontFamily family;
  int size = 48;     // the size used, or the largest tried when shrinking
  int minSize = 28;  // the smallest size shrinking may reach
  bool shrinkToFit = false;
  Vec2 box{0, 0};  // a zero width never wraps and aligns to the widest line; a zero height never overflows
  bool wrap = true;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  float lineSpacing = 1;  // times the font's line skip
  Color color = Color::White();
  bool rich = true;  // read <b>, <color=#rrggbb> and <color=name> tags; otherwise they are plain text
};

// One glyph to draw. `rect` is in canvas pixels, y up, from the box's bottom-left corner.
struct GlyphQuad {
  Rect rect;
  Rect uv;  // in glyph page `page`, y growing downwards
  int page = 0;
  Color color;
};

// Lays text out into glyph quads and measures it. Buffers are kept between calls, so laying out again
// allocates nothing once the glyphs and buffers are warm.
class TextLayout {
 public:
  // Returns whether the text fits its box at the size chosen.
  bool Layout(GlyphCache& glyphs, std::string_view text, const TextStyle& style);
  // The size the text would take at `style.size`, wrapped to the box width if it has one; rasterises nothing.
  // It replaces the last layout, leaving no quads.
  Vec2 PreferredSize(GlyphCache& glyphs, std::string_view text, const TextStyle& style);

  const std::vector<GlyphQuad>& Quads() const { return quads_; }
  // Width of the widest line and height of all lines, canvas pixels.
  Vec2 Size() const { return size_; }
  int FontSize() const { return fontSize_; }
  bool Fits() const { return fits_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  // How many glyphs came from the family's fallback faces in the last layout.
  int FallbackGlyphs() const { return fallbackGlyphs_; }
  // How many characters neither the main nor the fallback face has, drawn as the main face's blank box.
  int MissingGlyphs() const { return missingGlyphs_; }

 private:
  struct Char {
    char32_t codepoint;
    FontId font;
    bool fallback;
    bool missing;
    Color color;
  };
  struct Line {
    int begin, end;  // into chars_
    float width;
  };
  void Parse(GlyphCache& glyphs, std::string_view text, const TextStyle& style);
  // Breaks lines at one size and returns whether they fit.
  bool Measure(GlyphCache& glyphs, int size, const TextStyle& style);

  std::vector<Char> chars_;
  std::vector<Line> lines_;
  std::vector<Color> colorStack_;
  std::vector<GlyphQuad> quads_;
  Vec2 size_;
  int fontSize_ = 0;
  bool fits_ = true;
  int fallbackGlyphs_ = 0;
  int missingGlyphs_ = 0;
};

}  // namespace sw
