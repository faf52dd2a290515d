// Where widgets find sprites by name and fonts to set text in. The app fills it once its renderer exists; with
// nothing set, images draw flat colour and texts lay out nothing.
#pragma once

#include <map>
#include <string>

#include "platform/render/glyph_cache.hpp"

namespace sw {

class SpriteAtlas;
class GlyphCache;

struct UiAssets {
  SpriteAtlas* sprites = nullptr;                        // not owned
  GlyphCache* glyphs = nullptr;                          // not owned
  FontFamily fonts;                                      // the default faces
  std::map<std::string, FontFamily, std::less<>> named;  // other faces, by the name a Text gives

  static UiAssets& Get();
  const FontFamily& Family(std::string_view name) const;
};

}  // namespace sw
