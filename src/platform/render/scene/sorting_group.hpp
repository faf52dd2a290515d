#pragma once

#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/render/scene/sorting_layers.hpp"

namespace sw {

// Makes an object and everything below it sort as one unit among the other drawables: the unit takes this
// group's sorting layer and order, and its members sort among themselves by their own.
class SortingGroup : public Component {
 public:
  SortingGroup();
  void Describe(Fields& f) override;

  // The nearest active and enabled group at or above `object`, or null.
  static SortingGroup* Of(const Object& object);

  SortingLayerId sortingLayer;
  int order = 0;
  uint64_t serial() const { return serial_; }

 private:
  uint64_t serial_;
};

}  // namespace sw
