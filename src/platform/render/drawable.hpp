// Base of everything the draw pass sorts and draws in the world: sprites, lines, trails, particles, world texts
// and canvases. Each display frame the pass collects the active and enabled ones, orders them by sorting layer,
// order in layer (and sorting group), and asks each to submit its draws.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.hpp"

namespace sw {

class Renderer;

// What a drawable needs while it submits.
struct DrawContext {
  Renderer& renderer;
  float alpha = 1;  // how far the display frame lies between the last two physics steps, for bodies
};

class Drawable : public Component {
 public:
  Drawable();
  ~Drawable() override;

  // Sorting: layers by name from the game's sorting-layer list, then the order within the layer.
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  int sortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(std::string_view name);
  int order = 0;

  virtual void Draw(DrawContext& ctx) = 0;

  // Every drawable in existence, active or not, in no particular order (removal swaps the last one in).
  static const std::vector<Drawable*>& All();

 protected:
  // Describes "sortingLayer" and "order"; subclasses call it from their Describe.
  void DescribeSorting(Fields& f);

 private:
  std::string sortingLayerName_ = "Default";
  int sortingLayer_ = 0;
  size_t slot_ = 0;
};

}  // namespace sw
