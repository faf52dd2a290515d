/*
 * Packs rectangles into a square page with stb_rect_pack and tracks one span of changed rows for
 * upload. The packer's context lasts as long as the page, so each Pack call continues around
 * earlier placements.
 */
#include "platform/render/atlas_page.hpp"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace sw {

struct AtlasPage::Packer {
  stbrp_context context;
  std::vector<stbrp_node> nodes;  // the context points into these, so the packer never moves
};

AtlasPage::AtlasPage(int size)
    : size_(size),
      packer_(std::make_unique<Packer>()),
      pixels_(static_cast<size_t>(size) * size * 4, 0),
      changedTop_(0),
      changedBottom_(size) {
  // One node per pixel of width, the count stb_rect_pack needs to pack without running out of
  // nodes.
  packer_->nodes.resize(size);
  stbrp_init_target(&packer_->context, size, size, packer_->nodes.data(), size);
}

AtlasPage::~AtlasPage() = default;
AtlasPage::AtlasPage(AtlasPage&&) noexcept = default;
AtlasPage& AtlasPage::operator=(AtlasPage&&) noexcept = default;

void AtlasPage::Pack(std::span<PackRect> rects) {
  std::vector<stbrp_rect> packing(rects.size());
  // The packer's id holds the index in `rects`, not the caller's own `id`, so results find their
  // way back even if ids repeat.
  for (size_t i = 0; i < rects.size(); ++i) packing[i] = {static_cast<int>(i), rects[i].w, rects[i].h, 0, 0, 0};
  stbrp_pack_rects(&packer_->context, packing.data(), static_cast<int>(packing.size()));
  for (const stbrp_rect& r : packing) {
    PackRect& out = rects[r.id];
    out.placed = r.was_packed != 0;
    out.x = r.x, out.y = r.y;
  }
}

void AtlasPage::Touch(int firstRow, int rowCount) {
  // Separate edits merge into one span: rows 10 to 19 and then 50 to 59 are taken as first 10,
  // count 50.
  changedTop_ = std::min(changedTop_, std::max(0, firstRow));
  changedBottom_ = std::max(changedBottom_, std::min(size_, firstRow + rowCount));
}

PageRows AtlasPage::TakeChangedRows() {
  PageRows rows{changedTop_, std::max(0, changedBottom_ - changedTop_)};
  // An inverted span means empty, and lets the next Touch set both ends through min and max.
  changedTop_ = size_, changedBottom_ = 0;
  return rows;
}

}  // namespace sw
