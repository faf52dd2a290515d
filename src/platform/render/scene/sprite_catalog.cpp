// Reads the sprite manifest that the bake writes beside the sprite images.
#include "platform/render/scene/sprite_catalog.hpp"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/asset_paths.hpp"
#include "platform/core/errors.hpp"
#include "platform/render/scene/name_case.hpp"
#include "platform/render/sprite_atlas.hpp"

namespace sw {
namespace {

// A fixed-length array of numbers, or a ContentError naming the sprite and the key.
template <size_t N>
std::array<float, N> Numbers(const nlohmann::json& entry, const char* key, const std::string& sprite,
                             const std::string& path, bool required) {
  // Zero-filled, so an optional key that is absent reads as zeros: a sprite without "border" has
  // no slice borders.
  std::array<float, N> out{};
  auto it = entry.find(key);
  if (it == entry.end()) {
    if (required) throw ContentError(path, 0, "sprite " + sprite + " has no \"" + key + "\"");
    return out;
  }
  // Length is checked before any element is read, so the loop below can index up to N freely.
  if (!it->is_array() || it->size() != N)
    throw ContentError(path, 0, "sprite " + sprite + ": \"" + key + "\" needs " + std::to_string(N) + " numbers");
  for (size_t i = 0; i < N; ++i) {
    if (!(*it)[i].is_number())
      throw ContentError(path, 0, "sprite " + sprite + ": \"" + key + "\" needs " + std::to_string(N) + " numbers");
    out[i] = (*it)[i].get<float>();
  }
  return out;
}

}  // namespace

SpriteCatalog& SpriteCatalog::Main() {
  static SpriteCatalog catalog;
  // Only this instance is marked, so a catalog made elsewhere never reads the baked manifest by
  // itself.
  catalog.main_ = true;
  return catalog;
}

// The const lookups load on demand, hence the cast. A failed Load throws with loaded_ still false,
// so the next lookup tries again.
void SpriteCatalog::EnsureLoaded() const {
  if (!loaded_ && main_)
    const_cast<SpriteCatalog*>(this)->Load((std::filesystem::path(AssetRoot()) / "sprites/manifest.json").string());
}

// Entries collect in a local map and replace the old ones at the end, so an error part way leaves
// the catalog as it was. A successful Load also drops sprites that Add put in.
void SpriteCatalog::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw ContentError(path, 0, "cannot read the sprite manifest");
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    // Rethrown as ContentError so callers see one error type that carries the path.
    throw ContentError(path, 0, std::string("the sprite manifest is not JSON: ") + e.what());
  }
  if (!doc.is_object()) throw ContentError(path, 0, "the sprite manifest is not an object of sprites");
  std::unordered_map<std::string, SpriteEntry> entries;
  for (auto& [name, entry] : doc.items()) {
    if (!entry.is_object()) throw ContentError(path, 0, "sprite " + name + " is not an object");
    SpriteEntry e;
    e.name = name;
    auto size = Numbers<2>(entry, "size", name, path, true);
    e.pixelW = static_cast<int>(size[0]), e.pixelH = static_cast<int>(size[1]);
    e.worldSize = {size[0] / kPixelsPerUnit, size[1] / kPixelsPerUnit};
    // Checked here rather than read as optional, because Numbers would return 0, 0, the
    // bottom-left corner, where a missing pivot must stay at the centre.
    if (entry.contains("pivot")) {
      auto pivot = Numbers<2>(entry, "pivot", name, path, true);
      e.pivot = {pivot[0], pivot[1]};
    }
    auto border = Numbers<4>(entry, "border", name, path, false);
    std::copy(border.begin(), border.end(), e.border);
    // Keys are folded, so "Enemies/Wasp" and "enemies/wasp" collide here, while the entry keeps
    // the manifest's spelling.
    if (!entries.emplace(FoldCase(name), std::move(e)).second)
      throw ContentError(path, 0, "sprite " + name + " is listed twice (names ignore case)");
  }
  entries_ = std::move(entries);
  path_ = path;
  loaded_ = true;
}

const SpriteEntry& SpriteCatalog::Add(SpriteEntry entry) {
  // Must come before the insert: a first load happening later would replace the map and lose the
  // added sprite.
  EnsureLoaded();
  // Taken before the entry is moved from on the next line.
  std::string key = FoldCase(entry.name);
  auto [it, added] = entries_.emplace(std::move(key), std::move(entry));
  // On a clash, the iterator points at the entry already there, so the message shows its spelling.
  if (!added) throw EngineError("sprite \"" + it->second.name + "\" already exists");
  // Map elements don't move when others are added, so the reference holds until a Load replaces
  // the map.
  return it->second;
}

const SpriteEntry* SpriteCatalog::Find(std::string_view name) const {
  EnsureLoaded();
  auto it = entries_.find(FoldCase(name));
  return it == entries_.end() ? nullptr : &it->second;
}

const SpriteEntry& SpriteCatalog::Require(std::string_view name) const {
  if (const SpriteEntry* e = Find(name)) return *e;
  // The path is empty when no manifest has been loaded, and the message then leaves it out.
  throw EngineError("unknown sprite \"" + std::string(name) + "\"" + (path_.empty() ? "" : " (not in " + path_ + ")"));
}

}  // namespace sw
