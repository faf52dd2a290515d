// The sorting-layer list: loaded once, then only looked up.
#include "platform/render/scene/sorting_layers.hpp"

#include <cstdio>
#include <filesystem>
#include <pugixml.hpp>
#include <vector>

#include "platform/core/asset_paths.hpp"
#include "platform/core/errors.hpp"
#include "platform/render/scene/name_case.hpp"

namespace sw {
namespace {

// A layer's position in names is its index, so the order in the file is the drawing order.
struct LayerList {
  std::vector<std::string> names;
  bool loaded = false;
};

// Built on first call, so a SortingLayerId constructed during static initialisation still finds a
// list.
LayerList& Layers() {
  static LayerList list;
  return list;
}

// pugixml gives byte offsets; a message wants the line, counted from the file's text.
int LineAt(const std::string& path, std::ptrdiff_t offset) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return 0;
  int line = 1;
  for (std::ptrdiff_t i = 0; i < offset; ++i) {
    int c = std::fgetc(f);
    if (c == EOF) break;
    if (c == '\n') ++line;
  }
  std::fclose(f);
  return line;
}

// Lookups call this first; it does nothing once a Load has succeeded, so an explicit Load
// beforehand keeps the baked file from being read.
void EnsureLoaded() {
  LayerList& list = Layers();
  if (list.loaded) return;
  try {
    SortingLayers::Load((std::filesystem::path(AssetRoot()) / "data/sorting_layers.xml").string());
  } catch (const EngineError& e) {
    // Without the list every drawable still sorts by order; the report fails any test or play script.
    ReportError("sorting layers", e.what());
    list.names = {"Default"};
    // Marking the fallback as loaded means a bad file is reported once, not again at each lookup.
    list.loaded = true;
  }
}

}  // namespace

// Builds the new list in a local and installs it only after the checks pass, so a throw leaves the
// previous list in place.
void SortingLayers::Load(const std::string& path) {
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_file(path.c_str());
  if (!parsed) {
    // With no file there are no lines to count, hence 0.
    int line = parsed.status == pugi::status_file_not_found ? 0 : LineAt(path, parsed.offset);
    throw ContentError(path, line, std::string("cannot read the sorting layers: ") + parsed.description());
  }
  std::vector<std::string> names;
  // A missing root yields a null node with no children, which ends in the empty-list error below.
  pugi::xml_node root = doc.child("sortingLayers");
  for (pugi::xml_node layer : root.children("layer")) {
    std::string name = layer.attribute("name").as_string();
    if (name.empty()) throw ContentError(path, LineAt(path, layer.offset_debug()), "a sorting layer needs a name");
    // Names are compared without case, so "Effects" after "effects" counts as a repeat.
    for (auto& known : names)
      if (SameName(known, name))
        throw ContentError(path, LineAt(path, layer.offset_debug()), "sorting layer " + name + " twice");
    names.push_back(std::move(name));
  }
  if (names.empty()) throw ContentError(path, 1, "no <sortingLayers> with <layer name=\"...\"/> entries");
  // Every drawable starts on Default.
  bool hasDefault = false;
  for (auto& n : names) hasDefault = hasDefault || SameName(n, "Default");
  if (!hasDefault) throw ContentError(path, 1, "the sorting layers need a Default layer");
  // Ids hold only an index, so those made before this call now refer to whatever sits at that
  // position in the new list.
  Layers() = {std::move(names), true};
}

// Returns the position from the back: with Background then Default listed, "default" gives 1.
int SortingLayers::Find(std::string_view name) {
  EnsureLoaded();
  auto& names = Layers().names;
  for (size_t i = 0; i < names.size(); ++i)
    if (SameName(names[i], name)) return static_cast<int>(i);
  return -1;
}

int SortingLayers::Require(std::string_view name) {
  int index = Find(name);
  if (index >= 0) return index;
  std::string known;
  // Find has already loaded the list, so the message can name the layers, separated by commas.
  for (auto& n : Layers().names) known += (known.empty() ? "" : ", ") + n;
  throw EngineError("unknown sorting layer \"" + std::string(name) + "\" (layers: " + known + ")");
}

const std::string& SortingLayers::Name(int index) {
  EnsureLoaded();
  return At(Layers().names, index);
}

int SortingLayers::Count() {
  EnsureLoaded();
  return static_cast<int>(Layers().names.size());
}

const FieldType& FieldTraits<SortingLayerId>::Type() {
  // Parsing goes through Require, so an unknown layer throws while content is being read.
  // Formatting writes the list's spelling, which may differ in case from what the content had.
  static const FieldType t{
      .shape = FieldShape::Value,
      .kind = FieldKind::Text,
      .parse = [](std::string_view s, void* v,
                  FieldContext&) { static_cast<SortingLayerId*>(v)->index = SortingLayers::Require(s); },
      .format = [](const void* v) { return static_cast<const SortingLayerId*>(v)->name(); },
      .copy = detail::CopyPlain<SortingLayerId>};
  return t;
}

}  // namespace sw
