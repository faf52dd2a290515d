#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/render/scene/sorting_layers.hpp"
#include "platform/render/scene/sprite_name.hpp"

namespace sw {

class Drawable;
class SortingGroup;

// A sprite's shape that limits where masked sprites show: sprites set to insideMask show only within the masks
// that reach them, outsideMask ones only beyond. A mask reaches the sprites of its own sorting group (or, outside
// any group, those outside groups), and with a custom range only those whose layer and order lie within it.
class SpriteMask : public Component {
 public:
  void Describe(Fields& f) override;

  // Whether this mask limits `drawable`, whose nearest sorting group is `group` (null for none).
  bool Reaches(const Drawable& drawable, const SortingGroup* group) const;
  // Every active and enabled mask, in the order they were enabled.
  static const std::vector<SpriteMask*>& Enabled();

  SpriteName image;
  float alphaCutoff = 0.2f;  // texels at or below this alpha are outside the shape
  bool customRange = false;  // otherwise every sorting layer and order
  SortingLayerId backLayer, frontLayer;
  int backOrder = 0, frontOrder = 0;  // the range is inclusive at both ends

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sw
