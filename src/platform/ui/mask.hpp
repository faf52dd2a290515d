// Cuts what its object's children draw, and where they can be touched, to its rectangle: the viewport of a
// scroll view.
#pragma once

#include "platform/core/component.hpp"

namespace sw {

class Mask : public Component {
 public:
  void Describe(Fields&) override {}
};

}  // namespace sw
