#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/math.hpp"

namespace sw {

// One baked sprite as the manifest describes it.
struct SpriteEntry {
  std::string name;            // as the manifest spells it
  int pixelW = 0, pixelH = 0;  // canvas pixels
  Vec2 worldSize;              // pixels / kPixelsPerUnit
  Vec2 pivot{0.5f, 0.5f};      // 0..1 from the bottom-left corner
  float border[4] = {};        // left, bottom, right, top, in pixels
};

// The baked sprites by name, with their sizes, pivots and slice borders, read from the bake's manifest so that
// content can be checked and sprites sized with no GL (a run without a renderer still simulates everything).
class SpriteCatalog {
 public:
  // The game's catalog; its first lookup without a Load reads the baked manifest.
  static SpriteCatalog& Main();

  // Replaces the entries with the manifest's: {"name": {"size": [w, h], "pivot": [x, y], "border": [l, b, r, t]}}.
  // Throws ContentError naming the file when it is unreadable or an entry is malformed.
  void Load(const std::string& path);

  // Adds a sprite made while the game runs. Throws EngineError when the name (without regard to case) is taken.
  const SpriteEntry& Add(SpriteEntry entry);

  // Names match without regard to case.
  const SpriteEntry* Find(std::string_view name) const;
  // Throws EngineError naming an unknown sprite.
  const SpriteEntry& Require(std::string_view name) const;

 private:
  void EnsureLoaded() const;

  std::unordered_map<std::string, SpriteEntry> entries_;  // by folded name
  std::string path_;
  bool main_ = false;  // reads the baked manifest on its first lookup when nothing was loaded
  bool loaded_ = false;
};

}  // namespace sw
