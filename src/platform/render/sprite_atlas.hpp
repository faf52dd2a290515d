// Sprites by name and the CPU side of the atlas pages they are packed into.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace sw {

class AtlasPage;

// Canvas pixels per world unit: the canvas is 1080 x 1920 pixels and 10 units high.
inline constexpr float kPixelsPerUnit = 192.f;

struct SpriteId {
  int index = -1;
  constexpr bool valid() const { return index >= 0; }
  constexpr bool operator==(const SpriteId&) const = default;
};

// Nine-slice border widths in sprite pixels, kept unscaled when a sliced sprite is stretched.
struct SliceBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool operator==(const SliceBorder&) const = default;
};

struct SpriteInfo {
  std::string name;
  int pixelW = 0, pixelH = 0;  // of the image in the atlas
  Vec2 worldSize;              // pixels / kPixelsPerUnit
  Vec2 pivot{0.5f, 0.5f};      // 0..1 from the bottom-left corner
  SliceBorder border;
};

// Where a sprite sits once packed. `uv` spans the image, y growing downwards as in the page's rows.
struct AtlasPlacement {
  int page = -1;
  Rect uv;
};

// Loads sprite images, premultiplies them, and packs them into 2048-pixel pages. Packing is lazy and
// incremental: what was added since the last Pack() goes into free room, so placed sprites never move.
class SpriteAtlas {
 public:
  static constexpr int kPageSize = 2048;

  // `spriteFolder` holds <name>.png files, in subfolders too (a name is the path without ".png"), and an
  // optional manifest.json of {"name": {"pivot": [x, y], "border": [left, bottom, right, top]}}. An empty
  // folder name gives an atlas of made sprites only.
  explicit SpriteAtlas(std::string spriteFolder);
  ~SpriteAtlas();
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  // The sprite of that name (any case), loaded on first use. Throws EngineError naming an unknown sprite.
  SpriteId Load(std::string_view name);
  // A sprite from straight-alpha RGBA pixels, rows top first. Throws if the name is taken or it cannot fit a page.
  SpriteId Make(std::string_view name, std::span<const uint8_t> rgba, int w, int h, Vec2 pivot = {0.5f, 0.5f},
                SliceBorder border = {}, float pixelsPerUnit = kPixelsPerUnit);
  // The sprite of that name if it is already loaded or made; invalid otherwise.
  SpriteId Find(std::string_view name) const;

  const SpriteInfo& Info(SpriteId id) const;
  // Packs anything pending first.
  const AtlasPlacement& Placement(SpriteId id);

  int PageCount() const;
  // Premultiplied RGBA, kPageSize square.
  AtlasPage& Page(int page);

 private:
  void Pack();
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace sw
