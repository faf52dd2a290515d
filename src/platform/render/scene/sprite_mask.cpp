/*
 * Keeps the enabled masks in a shared list and decides which drawables each one limits. Reaches
 * tests the sorting group first, then the optional range of layer and order.
 */
#include "platform/render/scene/sprite_mask.hpp"

#include <utility>

#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/render/drawable.hpp"
#include "platform/render/scene/enabled_list.hpp"
#include "platform/render/scene/sorting_group.hpp"

namespace sw {

SW_COMPONENT(SpriteMask);

void SpriteMask::Describe(Fields& f) {
  f("image", image)("alphaCutoff", alphaCutoff)("customRange", customRange)("backLayer", backLayer)(
      "backOrder", backOrder)("frontLayer", frontLayer)("frontOrder", frontOrder);
}

bool SpriteMask::Reaches(const Drawable& drawable, const SortingGroup* group) const {
  // Two nulls match, so a mask outside groups reaches drawables outside groups.
  if (SortingGroup::Of(object()) != group) return false;
  if (!customRange) return true;
  // Pairs compare by layer first, then order: with a range from layer 1, order 5 to layer 2, order
  // 0, layer 1 order 9 is inside and layer 2 order 1 is not.
  auto key = std::pair(drawable.sortingLayer(), drawable.order);
  return std::pair(backLayer.index, backOrder) <= key && key <= std::pair(frontLayer.index, frontOrder);
}

const std::vector<SpriteMask*>& SpriteMask::Enabled() { return EnabledList<SpriteMask>::Items(); }

void SpriteMask::OnEnable() { EnabledList<SpriteMask>::Join(this); }

void SpriteMask::OnDisable() { EnabledList<SpriteMask>::Leave(this); }

}  // namespace sw
