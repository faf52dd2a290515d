/*
 * Finds sprite images by name, prepares their pixels and places them in shared pages, in two
 * stages. Loading or making a sprite checks it, premultiplies its pixels and queues its index;
 * nothing touches a page until Placement() is asked for, which packs the whole queue. A SpriteId
 * is an index into one growing vector from which nothing is removed, so ids stay good for the
 * atlas's life. References returned by Info() and Placement() last only until the next sprite is
 * added, since the vector may then move.
 */
#include "platform/render/sprite_atlas.hpp"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/core/errors.hpp"
#include "platform/render/atlas_page.hpp"
#include "platform/render/image.hpp"

namespace sw {

namespace {

// Transparent-free edges: each image is surrounded by a copy of its border pixels, then a clear gap, so
// bilinear filtering neither bleeds neighbours in nor fades a nine-sliced edge.
constexpr int kExtrude = 1;
constexpr int kGap = 1;
// Room added on each side of an image: a 10 x 10 image reserves 14 x 14, of which Blit() fills the
// middle 12 x 12.
constexpr int kPad = kExtrude + kGap;

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

struct Sprite {
  SpriteInfo info;
  std::vector<uint8_t> pixels;  // premultiplied, freed once copied into a page
  AtlasPlacement placement;
};

void Premultiply(std::vector<uint8_t>& rgba) {
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    unsigned a = rgba[i + 3];
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. Alpha 255
    // leaves a channel unchanged and alpha 0 clears it.
    for (int c = 0; c < 3; ++c) rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * a + 127) / 255);
  }
}

}  // namespace

struct SpriteAtlas::State {
  std::string folder;
  std::vector<Sprite> sprites;
  std::unordered_map<std::string, int> byName;
  std::vector<AtlasPage> pages;
  std::vector<int> pending;
  bool scanned = false;
  std::unordered_map<std::string, std::string> files;  // lower-case name to path
  nlohmann::json manifest;

  // Lists the folder's images and reads the manifest once, on the first load.
  void Scan() {
    if (scanned) return;
    // Set before the work, so the folder is walked at most once, even when it is missing or its
    // manifest throws.
    scanned = true;
    namespace fs = std::filesystem;
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) return;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      const fs::path& path = it->path();
      if (!it->is_regular_file() || Lower(path.extension().string()) != ".png") continue;
      // The key for ui/Button.PNG is "ui/button": relative to the folder, with forward slashes
      // whatever the platform.
      std::string name = fs::relative(path, folder).replace_extension().generic_string();
      files.emplace(Lower(name), path.string());
    }
    std::string manifestPath = folder + "/manifest.json";
    std::ifstream in(manifestPath);
    if (!in) return;
    // With exceptions off, broken JSON comes back as a discarded value, so it ends in the same
    // EngineError as a wrong top-level type.
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
      throw EngineError("sprite manifest " + manifestPath + " is not a JSON object");
    // Keys match in any case, like sprite names.
    manifest = nlohmann::json::object();
    for (auto& [name, entry] : parsed.items()) manifest[Lower(name)] = entry;
  }

  // Pivot and border from the manifest entry, checked so that a bad bake names the sprite.
  void ReadEntry(const std::string& key, Vec2& pivot, SliceBorder& border) {
    if (!manifest.is_object()) return;
    auto it = manifest.find(key);
    if (it == manifest.end()) return;
    auto numbers = [&](const char* field, size_t count, float* out) {
      auto f = it->find(field);
      if (f == it->end()) return;
      if (!f->is_array() || f->size() != count)
        throw EngineError("sprite manifest: '" + key + "' " + field + " needs " + std::to_string(count) + " numbers");
      for (size_t i = 0; i < count; ++i) {
        if (!(*f)[i].is_number()) throw EngineError("sprite manifest: '" + key + "' " + field + " needs numbers");
        out[i] = (*f)[i].get<float>();
      }
    };
    // Seeded with the caller's values, which numbers() leaves alone when the entry has no such
    // field.
    float p[2] = {pivot.x, pivot.y};
    numbers("pivot", 2, p);
    pivot = {p[0], p[1]};
    float b[4] = {border.left, border.bottom, border.right, border.top};
    numbers("border", 4, b);
    border = {b[0], b[1], b[2], b[3]};
  }

  void Blit(AtlasPage& page, Sprite& sprite, int x0, int y0) {
    int w = sprite.info.pixelW, h = sprite.info.pixelH;
    for (int y = -kExtrude; y < h + kExtrude; ++y) {
      // Clamping yields the extruded ring: y = -1 reads row 0 and y = h reads row h - 1, and
      // corners repeat the corner pixel.
      int sy = Clamp(y, 0, h - 1);
      for (int x = -kExtrude; x < w + kExtrude; ++x) {
        int sx = Clamp(x, 0, w - 1);
        const uint8_t* src = &sprite.pixels[(static_cast<size_t>(sy) * w + sx) * 4];
        std::copy(src, src + 4, page.Pixel(x0 + x, y0 + y));
      }
    }
    constexpr float inv = 1.f / kPageSize;
    // Spans the image without its extruded ring: 512 pixels of width on a 2048-pixel page give
    // 0.25.
    sprite.placement.uv = {x0 * inv, y0 * inv, w * inv, h * inv};
    sprite.pixels = {};
    page.Touch(y0 - kExtrude, h + 2 * kExtrude);
  }
};

SpriteAtlas::SpriteAtlas(std::string spriteFolder) : state_(std::make_unique<State>()) {
  state_->folder = std::move(spriteFolder);
}

SpriteAtlas::~SpriteAtlas() = default;

SpriteId SpriteAtlas::Find(std::string_view name) const {
  auto it = state_->byName.find(Lower(name));
  return it == state_->byName.end() ? SpriteId{} : SpriteId{it->second};
}

SpriteId SpriteAtlas::Load(std::string_view name) {
  std::string key = Lower(name);
  // Looked up before the folder, so a made sprite wins over a file of the same name.
  if (auto it = state_->byName.find(key); it != state_->byName.end()) return {it->second};
  state_->Scan();
  auto file = state_->files.find(key);
  if (file == state_->files.end()) throw EngineError("unknown sprite '" + std::string(name) + "'");
  Image image = LoadPng(file->second);
  Vec2 pivot{0.5f, 0.5f};
  SliceBorder border;
  state_->ReadEntry(key, pivot, border);
  return Make(key, image.rgba, image.w, image.h, pivot, border);
}

SpriteId SpriteAtlas::Make(std::string_view name, std::span<const uint8_t> rgba, int w, int h, Vec2 pivot,
                           SliceBorder border, float pixelsPerUnit) {
  std::string key = Lower(name);
  if (state_->byName.count(key)) throw EngineError("sprite '" + std::string(name) + "' already exists");
  if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * h * 4)
    throw EngineError("sprite '" + std::string(name) + "' has no pixels");
  // The padding counts too, so the longest side allowed is 2048 - 4 = 2044 pixels. Pack() relies
  // on this limit: a rectangle no page can hold would keep its loop adding pages.
  if (w + 2 * kPad > kPageSize || h + 2 * kPad > kPageSize)
    throw EngineError("sprite '" + std::string(name) + "' is larger than an atlas page");
  Sprite sprite;
  sprite.info = {key, w, h, Vec2{static_cast<float>(w), static_cast<float>(h)} / pixelsPerUnit, pivot, border};
  sprite.pixels.assign(rgba.begin(), rgba.begin() + static_cast<long>(w) * h * 4);
  Premultiply(sprite.pixels);
  int index = static_cast<int>(state_->sprites.size());
  state_->sprites.push_back(std::move(sprite));
  state_->byName.emplace(key, index);
  state_->pending.push_back(index);
  return {index};
}

const SpriteInfo& SpriteAtlas::Info(SpriteId id) const { return At(state_->sprites, id.index).info; }

const AtlasPlacement& SpriteAtlas::Placement(SpriteId id) {
  if (!state_->pending.empty()) Pack();
  return At(state_->sprites, id.index).placement;
}

void SpriteAtlas::Pack() {
  std::vector<PackRect> rects;
  for (int index : state_->pending) {
    const SpriteInfo& info = state_->sprites[index].info;
    rects.push_back({index, info.pixelW + 2 * kPad, info.pixelH + 2 * kPad});
  }
  state_->pending.clear();
  // Offers the remaining rectangles to the pages in order, filling room in older ones before a new
  // page is opened; what does not fit goes on to the next.
  for (size_t page = 0; !rects.empty(); ++page) {
    if (page == state_->pages.size()) state_->pages.emplace_back(kPageSize);
    AtlasPage& target = state_->pages[page];
    target.Pack(rects);
    std::vector<PackRect> left;
    for (const PackRect& r : rects) {
      if (!r.placed) {
        left.push_back(r);
        continue;
      }
      Sprite& sprite = state_->sprites[r.id];
      sprite.placement.page = static_cast<int>(page);
      // The rectangle includes the padding, so the image itself starts kPad further in.
      state_->Blit(target, sprite, r.x + kPad, r.y + kPad);
    }
    rects = std::move(left);
  }
}

// Counts pages opened so far; pending sprites have none until Placement() runs.
int SpriteAtlas::PageCount() const { return static_cast<int>(state_->pages.size()); }
AtlasPage& SpriteAtlas::Page(int page) { return At(state_->pages, page); }

}  // namespace sw
