/*
 * Opens fonts through SDL_ttf and turns their glyphs into coverage bitmaps packed on atlas pages,
 * keeping each result under its font, size and codepoint. Measure caches advance and offsets;
 * Rasterise starts from the entry Measure made and adds the bitmap, its page and its uv. Both
 * reach the font through State::Sized, since one open handle per file serves all sizes. Cached
 * entries and pages stay until the cache is destroyed.
 */
#include "platform/render/glyph_cache.hpp"

#include <SDL2/SDL_ttf.h>

#include <array>
#include <filesystem>
#include <unordered_map>

#include "platform/core/errors.hpp"
#include "platform/render/atlas_page.hpp"

namespace sw {

namespace {

constexpr int kOpenSize = 32;  // any size: fonts are resized before each use
constexpr int kGlyphGap = 1;   // clear pixels between glyphs so filtering keeps them apart
constexpr int kMaxSizePx = 1024;
// Each face by its file names, the first found winning. Inter has the glyphs Play lacks, Vietnamese among
// them, and ships as OpenType or TrueType.
constexpr std::array<const char*, 1> kPlayRegular = {"Play-Regular.ttf"};
constexpr std::array<const char*, 1> kPlayBold = {"Play-Bold.ttf"};
constexpr std::array<const char*, 2> kInterRegular = {"Inter-Regular.otf", "Inter-Regular.ttf"};
constexpr std::array<const char*, 2> kInterBold = {"Inter-Bold.otf", "Inter-Bold.ttf"};

struct CloseFont {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

// `size` must follow the handle's real size, or Sized would skip a resize it needs.
struct OpenFont {
  std::string path;
  std::unique_ptr<TTF_Font, CloseFont> font;
  int size = kOpenSize;
};

// Gives font, size and codepoint their own bit ranges: font 1 at 32 pixels with 'A' (0x41) makes
// 0x0001002000000041. The ranges stay apart while the size is not negative and fits 16 bits.
uint64_t Key(FontId font, int size, char32_t codepoint) {
  return (static_cast<uint64_t>(font.index) << 48) | (static_cast<uint64_t>(size) << 32) | codepoint;
}

}  // namespace

struct GlyphCache::State {
  std::vector<OpenFont> fonts;
  std::unordered_map<uint64_t, Glyph> glyphs;
  std::unordered_map<uint64_t, FontMetrics> metrics;
  std::vector<AtlasPage> pages;

  // The handle keeps this size only until the font is asked for at another one, so callers fetch
  // it right before use. Sizes outside 1..1024 use the nearer limit.
  TTF_Font* Sized(FontId id, int size) {
    OpenFont& f = At(fonts, id.index);
    size = Clamp(size, 1, kMaxSizePx);
    if (f.size != size) {
      TTF_SetFontSize(f.font.get(), size);
      f.size = size;
    }
    return f.font.get();
  }

  // The page a w x h glyph went into, and where.
  int Place(PackRect& rect) {
    // A new page is opened only when no existing one takes the glyph.
    for (size_t i = 0; i < pages.size(); ++i) {
      pages[i].Pack({&rect, 1});
      if (rect.placed) return static_cast<int>(i);
    }
    pages.emplace_back(kPageSize);
    pages.back().Pack({&rect, 1});
    if (!rect.placed) throw EngineError("glyph larger than a glyph page");
    return static_cast<int>(pages.size() - 1);
  }
};

GlyphCache::GlyphCache() : state_(std::make_unique<State>()) {
  if (TTF_Init() != 0) throw EngineError(std::string("cannot start the font library: ") + TTF_GetError());
}

// state_ is destroyed after this body, so without the explicit clear TTF_CloseFont would run after
// TTF_Quit.
GlyphCache::~GlyphCache() {
  state_->fonts.clear();  // closed before the library stops
  TTF_Quit();
}

// Paths are compared as text, so two spellings of one file open it twice. The id is an index into
// a list that only grows until destruction, so it stays valid.
FontId GlyphCache::Load(const std::string& path) {
  for (size_t i = 0; i < state_->fonts.size(); ++i)
    if (state_->fonts[i].path == path) return {static_cast<int>(i)};
  std::unique_ptr<TTF_Font, CloseFont> font(TTF_OpenFont(path.c_str(), kOpenSize));
  if (!font) throw EngineError("cannot open font " + path + ": " + TTF_GetError());
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  state_->fonts.push_back({path, std::move(font), kOpenSize});
  return {static_cast<int>(state_->fonts.size() - 1)};
}

// Whether a face holds a glyph does not depend on its size, so Sized is not needed.
bool GlyphCache::Has(FontId font, char32_t codepoint) {
  return font.valid() && TTF_GlyphIsProvided32(At(state_->fonts, font.index).font.get(), codepoint) != 0;
}

FontMetrics GlyphCache::Metrics(FontId font, int sizePx) {
  uint64_t key = Key(font, sizePx, 0);
  if (auto it = state_->metrics.find(key); it != state_->metrics.end()) return it->second;
  TTF_Font* f = state_->Sized(font, sizePx);
  FontMetrics m{static_cast<float>(TTF_FontAscent(f)), static_cast<float>(TTF_FontDescent(f)),
                static_cast<float>(TTF_FontLineSkip(f))};
  state_->metrics.emplace(key, m);
  return m;
}

float GlyphCache::Kerning(FontId font, int sizePx, char32_t previous, char32_t codepoint) {
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(state_->Sized(font, sizePx), previous, codepoint));
}

// A glyph whose metrics fail is cached too, with zero advance and offsets. The reference survives
// later insertions, as unordered_map never moves its elements.
const Glyph& GlyphCache::Measure(FontId font, int sizePx, char32_t codepoint) {
  uint64_t key = Key(font, sizePx, codepoint);
  if (auto it = state_->glyphs.find(key); it != state_->glyphs.end()) return it->second;
  Glyph g;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(state_->Sized(font, sizePx), codepoint, &minx, &maxx, &miny, &maxy, &advance) == 0) {
    g.advance = static_cast<float>(advance);
    g.left = minx;
    g.top = maxy;
  }
  return state_->glyphs.emplace(key, g).first->second;
}

const Glyph& GlyphCache::Rasterise(FontId font, int sizePx, char32_t codepoint) {
  const Glyph& measured = Measure(font, sizePx, codepoint);
  if (measured.rasterised) return measured;
  Glyph& g = state_->glyphs.find(Key(font, sizePx, codepoint))->second;
  // Set before drawing, so a glyph that fails or has no ink is not tried again; it keeps w and h
  // at 0 and page at -1.
  g.rasterised = true;
  SDL_Surface* drawn = TTF_RenderGlyph32_Blended(state_->Sized(font, sizePx), codepoint, SDL_Color{255, 255, 255, 255});
  if (!drawn) return g;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return g;
  // Trim to the inked box; the glyph metrics place that box against the pen.
  int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
  auto alpha = [&](int x, int y) { return static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3]; };
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x)
      if (alpha(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  // x1 is still -1 when no pixel has ink. Ink in columns 2 to 9 gives w = 8, and the gap makes the
  // packed width 9.
  if (x1 >= 0) {
    g.w = x1 - x0 + 1, g.h = y1 - y0 + 1;
    PackRect rect{0, g.w + kGlyphGap, g.h + kGlyphGap};
    g.page = state_->Place(rect);
    // Fetched after Place, which may grow the page vector and move its elements.
    AtlasPage& page = state_->pages[g.page];
    for (int y = 0; y < g.h; ++y)
      for (int x = 0; x < g.w; ++x) {
        uint8_t a = alpha(x0 + x, y0 + y);
        uint8_t* dst = page.Pixel(rect.x + x, rect.y + y);
        // White premultiplied by alpha a is a in all four channels.
        dst[0] = dst[1] = dst[2] = dst[3] = a;
      }
    page.Touch(rect.y, g.h);
    constexpr float inv = 1.f / kPageSize;
    // The gap stays outside the uv: a glyph 8 pixels wide at x = 512 gets uv.x 0.5 and uv.w
    // 0.0078125.
    g.uv = {rect.x * inv, rect.y * inv, g.w * inv, g.h * inv};
  }
  SDL_FreeSurface(rgba);
  return g;
}

FontFamily GlyphCache::LoadFamily(std::span<const std::string> folders) {
  // Folders are the outer loop, so a .ttf in the first folder wins over an .otf in the second.
  auto find = [&](std::span<const char* const> files) {
    for (const std::string& folder : folders)
      for (const char* file : files) {
        std::string path = folder + "/" + file;
        if (std::filesystem::exists(path)) return Load(path);
      }
    throw EngineError(std::string("font ") + files[0] + " is missing");
  };
  return {find(kPlayRegular), find(kPlayBold), find(kInterRegular), find(kInterBold)};
}

int GlyphCache::PageCount() const { return static_cast<int>(state_->pages.size()); }
// The reference holds only until another page is added.
AtlasPage& GlyphCache::Page(int page) { return At(state_->pages, page); }

}  // namespace sw
