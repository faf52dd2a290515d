// Fonts and the glyph atlas: glyphs are rasterised once per font, size and codepoint, on first use.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/math.hpp"

namespace sw {

class AtlasPage;

struct FontId {
  int index = -1;
  constexpr bool valid() const { return index >= 0; }
  constexpr bool operator==(const FontId&) const = default;
};

// The faces text is set in. Glyphs the main faces lack come from the fallback faces; a missing bold face
// falls back to the regular one.
struct FontFamily {
  FontId regular, bold;
  FontId fallback, fallbackBold;
  // The same faces with the fallback first: Vietnamese is set wholly in Inter, so a word never mixes faces.
  FontFamily FallbackFirst() const { return {fallback, fallbackBold, regular, bold}; }
};

// Vertical metrics of a font at one size, in canvas pixels.
struct FontMetrics {
  float ascent = 0, descent = 0, lineSkip = 0;  // descent is negative, below the baseline
};

// One glyph at one size. Bitmap offsets are from the pen position on the baseline, y up.
struct Glyph {
  float advance = 0;
  int left = 0, top = 0;  // of the bitmap's top-left corner
  int w = 0, h = 0;       // of the bitmap; zero for blank glyphs
  int page = -1;
  Rect uv;  // y grows downwards, as in the page's rows
  bool rasterised = false;
};

// Owns the open fonts and the pages of rasterised glyphs (premultiplied white, tinted when drawn).
class GlyphCache {
 public:
  static constexpr int kPageSize = 1024;

  GlyphCache();
  ~GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  // Opens a font file once; a second call with the same path returns the same font. Throws EngineError.
  FontId Load(const std::string& path);
  // The game's faces, Play with Inter behind it, from the first of `folders` that holds each file.
  FontFamily LoadFamily(std::span<const std::string> folders);
  bool Has(FontId font, char32_t codepoint);
  FontMetrics Metrics(FontId font, int sizePx);
  float Kerning(FontId font, int sizePx, char32_t previous, char32_t codepoint);
  // Advance and offsets only; rasterises nothing.
  const Glyph& Measure(FontId font, int sizePx, char32_t codepoint);
  // Also rasterises the glyph into a page if it is not there yet.
  const Glyph& Rasterise(FontId font, int sizePx, char32_t codepoint);

  int PageCount() const;
  // White glyph coverage, premultiplied, kPageSize square.
  AtlasPage& Page(int page);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace sw
