// A sprite (or flat colour) over a widget's rectangle: stretched, nine-sliced, or filled part way.
#pragma once

#include <cstdint>
#include <string>

#include "platform/render/draw_commands.hpp"
#include "platform/render/sprite_atlas.hpp"
#include "platform/ui/graphic.hpp"

namespace sw {

enum class ImageType : uint8_t { Simple, Sliced, Filled };
// Horizontal fills from the left, vertical from the bottom, radial clockwise from the top.
enum class ImageFill : uint8_t { Horizontal, Vertical, Radial };

// In its own namespace beside the renderer's pixel image; content names it "Image".
namespace ui {

class Image : public Graphic {
 public:
  // A sprite name; empty draws flat colour.
  std::string sprite;
  ImageType type = ImageType::Simple;
  ImageFill fillMethod = ImageFill::Horizontal;
  float fillAmount = 1;  // 0..1, for filled images

  void Describe(Fields& f) override;
  void Submit(Renderer& renderer, const Affine& toWorld, float alpha) override;
  // The draw it would submit, for callers that batch or check it.
  SpriteDraw MakeDraw(Renderer& renderer, const Affine& toWorld, float alpha);

 private:
  SpriteId Resolve(Renderer& renderer);
  std::string resolvedName_;
  SpriteId resolved_;
  bool failed_ = false;
};

}  // namespace ui
}  // namespace sw
