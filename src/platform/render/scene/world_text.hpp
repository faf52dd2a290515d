#pragma once

#include <string>

#include "platform/render/drawable.hpp"
#include "platform/render/scene/draw_fields.hpp"
#include "platform/render/text_layout.hpp"
#include "platform/tween/color_target.hpp"

namespace sw {

// Text set in the world at its object (damage numbers, warnings, labels over things), in the game's faces.
// Its alignment also places it: left-aligned text starts at the object, centred text is centred on it.
class WorldText : public Drawable, public ColorTarget {
 public:
  Color tweenColor() const override { return color; }
  void SetTweenColor(Color c) override { color = c; }
  void Describe(Fields& f) override;
  void Draw(DrawContext& ctx) override;

  std::string text;   // UTF-8, with <b> and <color> tags
  int fontSize = 48;  // canvas pixels
  Color color = Color::White();
  Vec2 box;  // canvas pixels; a zero width never wraps, a zero height never overflows
  HAlign hAlign = HAlign::Centre;
  VAlign vAlign = VAlign::Middle;

 private:
  // What the layout was made from, to lay out again only on a change.
  struct Laid {
    std::string text;
    int fontSize = 0;
    Vec2 box;
    HAlign hAlign = HAlign::Centre;
    VAlign vAlign = VAlign::Middle;
    const GlyphCache* glyphs = nullptr;
  };
  TextLayout layout_;
  Laid laid_;
};

}  // namespace sw
