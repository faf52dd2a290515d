// A lightning bolt drawn between two points: a one-unit sprite, pivot at its base, stretched and turned each
// frame from its begin to its target.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace sw::KZV::Ship::Bullet {

// One bolt of a lightning chain; it goes back to the pool once either end is gone.
class thunderfollow : public Component {
 public:
  static constexpr float kLongLink = 2;                 // units
  static constexpr float kWide = 0.7f, kNarrow = 0.5f;  // widths of a normal bolt
  static constexpr float kSuperWide = 0.5f, kSuperNarrow = 0.25f;

  void Describe(Fields& f) override;

  Ref<Transform> begin, target;  // set by whoever spawns the bolt
  bool super = false;

 protected:
  void OnFrame() override;
};

}  // namespace sw::KZV::Ship::Bullet
