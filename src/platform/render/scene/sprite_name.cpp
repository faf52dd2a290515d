/*
 * Checks sprite names against the main catalog when they are made and caches the id an atlas gives
 * for them, so repeated draws skip the load.
 */
#include "platform/render/scene/sprite_name.hpp"

#include "platform/render/scene/sprite_catalog.hpp"

namespace sw {

SpriteName::SpriteName(std::string_view name) {
  // Storing the catalog's spelling lets the exact comparison in operator== treat names written in
  // different case as equal.
  if (!name.empty()) name_ = SpriteCatalog::Main().Require(name).name;
}

const SpriteEntry* SpriteName::entry() const { return name_.empty() ? nullptr : &SpriteCatalog::Main().Require(name_); }

SpriteId SpriteName::Resolve(SpriteAtlas& atlas) const {
  if (name_.empty()) return {};
  // The cached id belongs to one atlas, so another atlas, or an id not yet valid, loads again.
  if (atlas_ != &atlas || !id_.valid()) {
    id_ = atlas.Load(name_);
    atlas_ = &atlas;
  }
  return id_;
}

const FieldType& FieldTraits<SpriteName>::Type() {
  static const FieldType t{
      .shape = FieldShape::Value,
      .kind = FieldKind::Text,
      .parse = [](std::string_view s, void* v, FieldContext&) { *static_cast<SpriteName*>(v) = SpriteName(s); },
      .format = [](const void* v) { return static_cast<const SpriteName*>(v)->name(); },
      .copy = detail::CopyPlain<SpriteName>};
  return t;
}

}  // namespace sw
