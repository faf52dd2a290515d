// The registry of every drawable, and their sorting layers by name.
#include "platform/render/drawable.hpp"

#include "platform/content/fields.hpp"
#include "platform/render/scene/sort_serials.hpp"
#include "platform/render/scene/sorting_layers.hpp"

namespace sw {

// The "sortingLayer" field stands for the drawable itself, so that parsing goes through SetSortingLayer: an
// unknown name fails while the document is read, where the loader knows the file and line.
template <>
struct FieldTraits<Drawable> {
  static const FieldType& Type() {
    static const FieldType t{
        .shape = FieldShape::Value,
        .kind = FieldKind::Text,
        .parse = [](std::string_view s, void* v, FieldContext&) { static_cast<Drawable*>(v)->SetSortingLayer(s); },
        .format = [](const void* v) { return static_cast<const Drawable*>(v)->sortingLayerName(); },
        .copy =
            [](void* dst, const void* src, FieldContext&) {
              static_cast<Drawable*>(dst)->SetSortingLayer(static_cast<const Drawable*>(src)->sortingLayerName());
            }};
    return t;
  }
};

namespace {
// Set once the registry itself is gone at exit, when the world may still be destroying drawables.
bool gRegistryGone = false;

struct Registry {
  std::vector<Drawable*> all;
  std::vector<uint64_t> serials;  // index for index with `all`
  uint64_t next = 0;
  ~Registry() { gRegistryGone = true; }
};
Registry& Drawables() {
  static Registry registry;
  return registry;
}
}  // namespace

uint64_t NextSortSerial() { return Drawables().next++; }
const std::vector<uint64_t>& DrawableSerials() { return Drawables().serials; }

Drawable::Drawable() : sortingLayer_(SortingLayers::Require(sortingLayerName_)) {
  Registry& r = Drawables();
  slot_ = r.all.size();
  r.all.push_back(this);
  r.serials.push_back(NextSortSerial());
}

Drawable::~Drawable() {
  if (gRegistryGone) return;
  // Swap-remove: the last drawable takes this one's slot.
  Registry& r = Drawables();
  Drawable* last = r.all.back();
  r.all[slot_] = last;
  r.serials[slot_] = r.serials.back();
  last->slot_ = slot_;
  r.all.pop_back();
  r.serials.pop_back();
}

void Drawable::SetSortingLayer(std::string_view name) {
  sortingLayer_ = SortingLayers::Require(name);
  sortingLayerName_ = SortingLayers::Name(sortingLayer_);
}

const std::vector<Drawable*>& Drawable::All() { return Drawables().all; }

void Drawable::DescribeSorting(Fields& f) { f("sortingLayer", static_cast<Drawable&>(*this))("order", order); }

}  // namespace sw
