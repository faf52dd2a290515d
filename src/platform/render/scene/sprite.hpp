#pragma once

#include "platform/render/drawable.hpp"
#include "platform/render/scene/draw_fields.hpp"
#include "platform/render/scene/sprite_name.hpp"
#include "platform/tween/color_target.hpp"

namespace sw {

// A sprite drawn at its object: a baked image with a multiply tint, an additive tint (hit flashes rest at
// black), normal or additive blending, an optional grey material, flips, nine-slicing to a size, and masking.
class Sprite : public Drawable, public ColorTarget {
 public:
  Color tweenColor() const override { return color; }
  void SetTweenColor(Color c) override { color = c; }
  void Describe(Fields& f) override;
  void Draw(DrawContext& ctx) override;

  SpriteName image;
  Color color = Color::White();     // multiplies the image
  Color additive = Color::Black();  // rgb added where the image is opaque; black adds nothing
  BlendMode blend = BlendMode::Normal;
  bool grey = false;  // desaturated before the tint, for locked or spent things
  bool flipX = false, flipY = false;
  ImageMode drawMode = ImageMode::Simple;
  Vec2 size;  // world units, for sliced drawing; a simple sprite keeps its image's size
  MaskInteraction maskInteraction = MaskInteraction::None;
};

}  // namespace sw
