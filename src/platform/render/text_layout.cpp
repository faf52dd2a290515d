/*
 * Turns tagged UTF-8 text into positioned glyph quads in three steps. Parse() strips the tags and
 * settles a face and colour for each character, Measure() breaks those characters into lines at
 * one size, and Layout() places a quad for each visible glyph. Parsing does not depend on the
 * size, so shrinking to fit repeats only Measure(). The steps pass their results through the
 * member buffers, so lines_ and size_ belong to the latest Measure() call, which must be at the
 * final size before quads are placed.
 */
#include "platform/render/text_layout.hpp"

#include <algorithm>
#include <cmath>

namespace sw {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr float kFitSlack = 0.5f;  // canvas pixels of rounding a fit may overrun

// Decodes one UTF-8 sequence at text[i], advancing i; malformed bytes read as U+FFFD.
char32_t NextCodepoint(std::string_view text, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char b = byte(i++);
  if (b < 0x80) return b;
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
  if (extra < 0 || b > 0xF4) return kReplacement;
  // Keeps the lead byte's payload bits. For C3 A9 that is 3, and the loop then makes 3 << 6 | 0x29
  // = 0xE9.
  char32_t cp = b & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so C3 41 reads as U+FFFD followed by 'A'.
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return kReplacement;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads "#rrggbb" or "#rrggbbaa".
bool ParseHexColor(std::string_view hex, Color& out) {
  if (hex.size() != 7 && hex.size() != 9) return false;
  if (hex[0] != '#') return false;
  float channels[4] = {1, 1, 1, 1};
  for (size_t c = 0; c * 2 + 1 < hex.size(); ++c) {
    int hi = HexDigit(hex[1 + c * 2]), lo = HexDigit(hex[2 + c * 2]);
    if (hi < 0 || lo < 0) return false;
    channels[c] = (hi * 16 + lo) / 255.f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

struct NamedColor {
  std::string_view name;
  uint32_t rgb;
};
// The names a <color=name> tag understands; the palette's pickup gold among them.
constexpr NamedColor kNamedColors[] = {
    {"white", 0xffffff},  {"black", 0x000000},  {"red", 0xff3b3b},  {"green", 0x25d98a}, {"blue", 0x3fb8ff},
    {"yellow", 0xffe98a}, {"orange", 0xf07c00}, {"gold", 0xffc22e}, {"cyan", 0x7fe8ff},  {"magenta", 0xff3bd1},
    {"grey", 0x9aa3b5},   {"gray", 0x9aa3b5},   {"lime", 0xa8ff3e},
};

// The hex form is tried first, then the names. Only the text is folded to lower case, so the
// table's names must be lower case themselves.
bool ParseColor(std::string_view text, Color& out) {
  if (ParseHexColor(text, out)) return true;
  for (const NamedColor& named : kNamedColors)
    if (named.name.size() == text.size() &&
        std::equal(text.begin(), text.end(), named.name.begin(),
                   [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; })) {
      out = Color::Hex(named.rgb);
      return true;
    }
  return false;
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t'; }

}  // namespace

void TextLayout::Parse(GlyphCache& glyphs, std::string_view text, const TextStyle& style) {
  chars_.clear();
  colorStack_.clear();
  // The style's colour stays at the bottom of the stack, since a closing tag pops only above it,
  // so back() is valid throughout.
  colorStack_.push_back(style.color);
  int boldDepth = 0;
  const FontFamily& f = style.family;
  for (size_t i = 0; i < text.size();) {
    if (style.rich && text[i] == '<') {
      std::string_view rest = text.substr(i);
      size_t close = rest.find('>');
      if (close != std::string_view::npos) {
        std::string_view tag = rest.substr(1, close - 1);
        Color c;
        bool known = true;
        if (tag == "b") {
          ++boldDepth;
        } else if (tag == "/b") {
          boldDepth = std::max(0, boldDepth - 1);
        } else if (tag.starts_with("color=") && ParseColor(tag.substr(6), c)) {
          // The style's alpha is applied here, so text faded as a whole fades its coloured runs
          // too.
          colorStack_.push_back(c * Color{1, 1, 1, style.color.a});
        } else if (tag == "/color") {
          if (colorStack_.size() > 1) colorStack_.pop_back();
        } else {
          // An unknown tag is shown as text: only its '<' is decoded below, and the rest follows
          // character by character.
          known = false;
        }
        if (known) {
          i += close + 1;
          continue;
        }
      }
    }
    char32_t cp = NextCodepoint(text, i);
    bool bold = boldDepth > 0;
    FontId main = bold && f.bold.valid() ? f.bold : f.regular;
    FontId spare = bold && f.fallbackBold.valid() ? f.fallbackBold : f.fallback;
    bool drawn = cp != '\n' && !IsSpace(cp);
    bool inMain = !drawn || glyphs.Has(main, cp);
    bool useSpare = !inMain && glyphs.Has(spare, cp);
    chars_.push_back({cp, useSpare ? spare : main, useSpare, !inMain && !useSpare, colorStack_.back()});
  }
}

bool TextLayout::Measure(GlyphCache& glyphs, int size, const TextStyle& style) {
  lines_.clear();
  float maxWidth = style.wrap && style.box.x > 0 ? style.box.x + kFitSlack : 1e30f;
  int n = static_cast<int>(chars_.size());
  int begin = 0, lastSpace = -1;
  float width = 0, widthAtSpace = 0;
  char32_t previous = 0;
  FontId previousFont;
  for (int i = 0; i < n; ++i) {
    const Char& c = chars_[i];
    if (c.codepoint == '\n') {
      lines_.push_back({begin, i, width});
      begin = i + 1, lastSpace = -1, width = 0, previous = 0;
      continue;
    }
    float advance = glyphs.Measure(c.font, size, c.codepoint).advance;
    if (previous && previousFont == c.font) advance += glyphs.Kerning(c.font, size, previous, c.codepoint);
    if (IsSpace(c.codepoint)) {
      lastSpace = i, widthAtSpace = width;
    } else if (width + advance > maxWidth && i > begin) {
      if (lastSpace >= begin) {
        // Break at the last space, which is dropped; the rest of the word starts the next line.
        lines_.push_back({begin, lastSpace, widthAtSpace});
        begin = lastSpace + 1;
        width = 0;
        for (int k = begin; k < i; ++k) {
          width += glyphs.Measure(chars_[k].font, size, chars_[k].codepoint).advance;
          if (k > begin && chars_[k - 1].font == chars_[k].font)
            width += glyphs.Kerning(chars_[k].font, size, chars_[k - 1].codepoint, chars_[k].codepoint);
        }
      } else {
        // A word wider than the box breaks between letters.
        lines_.push_back({begin, i, width});
        // The i > begin test above leaves at least one character on the line being closed, so a
        // glyph wider than the box still gets a line of its own.
        begin = i, width = 0;
        advance = glyphs.Measure(c.font, size, c.codepoint).advance;  // no kerning across the break
      }
      lastSpace = -1;
    }
    width += advance;
    previous = c.codepoint, previousFont = c.font;
  }
  // Runs for empty text too, giving one line of zero width, so lines_.size() - 1 below cannot wrap
  // around.
  lines_.push_back({begin, n, width});
  // Trailing spaces take no room at the end of a line.
  for (Line& line : lines_)
    while (line.end > line.begin && IsSpace(chars_[line.end - 1].codepoint)) {
      const Char& c = chars_[line.end - 1];
      line.width -= glyphs.Measure(c.font, size, c.codepoint).advance;
      --line.end;
    }
  FontMetrics m = glyphs.Metrics(style.family.regular, size);
  float widest = 0;
  for (const Line& line : lines_) widest = std::max(widest, line.width);
  // Steps between baselines plus one line's own height: three lines with a skip of 60, ascent 40
  // and descent -10 take 120 + 50 = 170.
  float height = (lines_.size() - 1) * m.lineSkip * style.lineSpacing + (m.ascent - m.descent);
  size_ = {widest, height};
  bool wide = style.box.x > 0 && widest > style.box.x + kFitSlack;
  bool tall = style.box.y > 0 && height > style.box.y + kFitSlack;
  return !wide && !tall;
}

bool TextLayout::Layout(GlyphCache& glyphs, std::string_view text, const TextStyle& style) {
  quads_.clear();
  Parse(glyphs, text, style);
  int size = style.size;
  fits_ = Measure(glyphs, size, style);
  if (!fits_ && style.shrinkToFit && style.minSize < style.size) {
    // The largest size that fits, by bisection: `lo` is known to fit or is the floor, `hi` does not fit.
    int lo = style.minSize, hi = style.size;
    while (hi - lo > 1) {
      // Between 28 and 48, with 33 the largest fit, this tries 38, 33, 35 and 34. It counts on
      // smaller sizes fitting whenever a larger one does.
      int mid = (lo + hi) / 2;
      (Measure(glyphs, mid, style) ? lo : hi) = mid;
    }
    size = lo;
    // The last probe may have been a size that failed, so the lines are rebuilt at the chosen one.
    // This also tests the floor, which the bisection never tries.
    fits_ = Measure(glyphs, size, style);
  }
  fontSize_ = size;
  fallbackGlyphs_ = 0;
  missingGlyphs_ = 0;

  FontMetrics m = glyphs.Metrics(style.family.regular, size);
  float lineStep = m.lineSkip * style.lineSpacing;
  // A box without a width or height is as large as the text.
  Vec2 box{style.box.x > 0 ? style.box.x : size_.x, style.box.y > 0 ? style.box.y : size_.y};
  float top = box.y;
  // Heights run upwards from the box's bottom: text 60 high in a box of 100 gets its top at 80,
  // with 20 free above and below.
  if (style.vAlign == VAlign::Middle) top = (box.y + size_.y) * 0.5f;
  if (style.vAlign == VAlign::Bottom) top = size_.y;
  for (size_t l = 0; l < lines_.size(); ++l) {
    const Line& line = lines_[l];
    float pen = 0;
    if (style.hAlign == HAlign::Centre) pen = (box.x - line.width) * 0.5f;
    if (style.hAlign == HAlign::Right) pen = box.x - line.width;
    float baseline = top - m.ascent - l * lineStep;
    char32_t previous = 0;
    FontId previousFont;
    for (int i = line.begin; i < line.end; ++i) {
      const Char& c = chars_[i];
      if (previous && previousFont == c.font) pen += glyphs.Kerning(c.font, size, previous, c.codepoint);
      const Glyph& g = glyphs.Rasterise(c.font, size, c.codepoint);
      missingGlyphs_ += c.missing;
      if (g.w > 0) {
        // Only the drawn position is rounded; pen keeps its fraction, so rounding errors do not
        // add up along a line.
        quads_.push_back(
            {{std::round(pen) + g.left, baseline + g.top - g.h, static_cast<float>(g.w), static_cast<float>(g.h)},
             g.uv,
             g.page,
             c.color});
        fallbackGlyphs_ += c.fallback;
      }
      pen += g.advance;
      previous = c.codepoint, previousFont = c.font;
    }
  }
  return fits_;
}

Vec2 TextLayout::PreferredSize(GlyphCache& glyphs, std::string_view text, const TextStyle& style) {
  quads_.clear();
  Parse(glyphs, text, style);
  TextStyle unbounded = style;
  unbounded.box.y = 0;
  // The fit result is dropped here: fits_, fontSize_ and the glyph counts still describe the last
  // Layout().
  Measure(glyphs, style.size, unbounded);
  return size_;
}

}  // namespace sw
