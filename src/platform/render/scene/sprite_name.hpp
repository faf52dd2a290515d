#pragma once

#include <string>
#include <string_view>

#include "platform/content/fields.hpp"
#include "platform/render/sprite_atlas.hpp"

namespace sw {

struct SpriteEntry;

// A reference to a baked sprite by name, as content writes it (image="enemies/wasp"). The name is checked
// against the sprite catalog when parsed or made, so an unknown sprite fails where it is written.
class SpriteName {
 public:
  SpriteName() = default;
  // Throws EngineError naming an unknown sprite. An empty name is no sprite.
  explicit SpriteName(std::string_view name);

  const std::string& name() const { return name_; }
  bool empty() const { return name_.empty(); }
  // Size, pivot and borders from the catalog; null for no sprite.
  const SpriteEntry* entry() const;
  // The sprite in `atlas`, loaded on first use and remembered.
  SpriteId Resolve(SpriteAtlas& atlas) const;

  bool operator==(const SpriteName& o) const { return name_ == o.name_; }

 private:
  std::string name_;  // as the catalog spells it
  mutable SpriteId id_;
  mutable const SpriteAtlas* atlas_ = nullptr;
};

template <>
struct FieldTraits<SpriteName> {
  static const FieldType& Type();
};

}  // namespace sw
