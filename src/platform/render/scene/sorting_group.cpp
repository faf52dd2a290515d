/*
 * Gives each group a serial number at construction and finds the group an object sorts under by
 * walking up its parents.
 */
#include "platform/render/scene/sorting_group.hpp"

#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/render/scene/sort_serials.hpp"

namespace sw {

SW_COMPONENT(SortingGroup);

SortingGroup::SortingGroup() : serial_(NextSortSerial()) {}

void SortingGroup::Describe(Fields& f) { f("sortingLayer", sortingLayer)("order", order); }

SortingGroup* SortingGroup::Of(const Object& object) {
  // The walk starts at the object itself, and an inactive or disabled group is passed over in
  // favour of one higher up.
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (auto* group = t->object().Get<SortingGroup>(); group && group->isActiveAndEnabled()) return group;
  return nullptr;
}

}  // namespace sw
