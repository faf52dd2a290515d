#pragma once

#include <string>
#include <string_view>

#include "platform/content/fields.hpp"

namespace sw {

// The game's sorting layers, back to front, read from data/sorting_layers.xml. Drawables and sorting groups
// name a layer; the draw pass orders by its index.
class SortingLayers {
 public:
  // Replaces the list with the file's. Throws ContentError naming the file (and line) when it is unreadable,
  // empty, lacks a Default layer, or names a layer twice.
  static void Load(const std::string& path);
  // The layer's index (names match without regard to case), or -1. The first use without a Load reads the
  // baked file.
  static int Find(std::string_view name);
  // As Find, but an unknown name throws EngineError listing the layers.
  static int Require(std::string_view name);
  static const std::string& Name(int index);
  static int Count();
};

// A sorting layer held by name in content, checked when parsed.
struct SortingLayerId {
  int index = SortingLayers::Require("Default");
  SortingLayerId() = default;
  explicit SortingLayerId(std::string_view name) : index(SortingLayers::Require(name)) {}
  const std::string& name() const { return SortingLayers::Name(index); }
  bool operator==(const SortingLayerId&) const = default;
};

template <>
struct FieldTraits<SortingLayerId> {
  static const FieldType& Type();
};

}  // namespace sw
