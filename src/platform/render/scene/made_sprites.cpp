/*
 * Turns picture bytes received at run time into named sprites, once for each key. The function
 * decodes the bytes, fills the atlas if given one, adds a catalog entry and then remembers the
 * key. SpriteName looks its name up in the catalog, so the entry must be added before the return.
 */
#include "platform/render/scene/made_sprites.hpp"

#include <string>
#include <unordered_map>

#include "platform/render/image.hpp"
#include "platform/render/scene/sprite_catalog.hpp"

namespace sw {

SpriteName MakeSpriteFromBytes(SpriteAtlas* atlas, std::string_view key, std::string_view bytes, Vec2 pivot,
                               float pixelsPerUnit) {
  // Made names live under "made/", which no baked sprite folder uses.
  static std::unordered_map<std::string, std::string> madeByKey;
  // A known key returns early, so its first pivot and scale stay whatever this call passes.
  if (auto it = madeByKey.find(std::string(key)); it != madeByKey.end()) return SpriteName(it->second);
  Image image = DecodeImage(bytes, "\"" + std::string(key) + "\"", kMaxMadeSpriteSide);
  // The count of keys made so far numbers the sprite: the first is made/0, the next made/1.
  std::string name = "made/" + std::to_string(madeByKey.size());
  if (atlas) atlas->Make(name, image.rgba, image.w, image.h, pivot, {}, pixelsPerUnit);
  SpriteEntry entry;
  entry.name = name;
  entry.pixelW = image.w, entry.pixelH = image.h;
  // A 200 by 100 picture at 100 pixels per unit measures 2 by 1 world units.
  entry.worldSize = Vec2{static_cast<float>(image.w), static_cast<float>(image.h)} / pixelsPerUnit;
  entry.pivot = pivot;
  SpriteCatalog::Main().Add(std::move(entry));
  madeByKey.emplace(std::string(key), name);
  return SpriteName(name);
}

}  // namespace sw
