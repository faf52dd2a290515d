// A sprite (or flat colour) over a widget's rectangle: stretched, nine-sliced, or filled part way.
#pragma once

#include <cstdint>

#include "platform/render/draw_commands.hpp"
#include "platform/render/scene/sprite_name.hpp"
#include "platform/ui/graphic.hpp"

namespace sw {

// Stretched over the rectangle, nine-sliced, or filled part way.
enum class ImageType : uint8_t { Simple, Sliced, Filled };
// Horizontal fills from the left, vertical from the bottom, radial clockwise from the top.
enum class ImageFill : uint8_t { Horizontal, Vertical, Radial };

// In its own namespace beside the renderer's pixel image; content names it "Image".
namespace ui {

class Image : public Graphic {
 public:
  // Empty draws flat colour.
  SpriteName sprite;
  ImageType type = ImageType::Simple;
  ImageFill fillMethod = ImageFill::Horizontal;
  float fillAmount = 1;  // 0..1, for filled images

  void Describe(Fields& f) override;
  // Draws through the draw pass, which holds the sprite atlas.
  void Submit(Renderer& renderer, const Affine& toWorld, float alpha) override;
};

}  // namespace ui
}  // namespace sw
