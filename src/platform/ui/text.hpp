// A block of UTF-8 text set in a widget's rectangle: font, size, colour, alignment, wrapping, and best fit that
// shrinks it between a largest and a smallest size. Reads <b> and <color> tags unless told not to.
#pragma once

#include <string>

#include "platform/render/text_layout.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/layout_group.hpp"

namespace sw {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  std::string font;   // a named face of the game; empty for the default
  int fontSize = 48;  // canvas pixels; the largest when fitting
  bool bestFit = false;
  int minSize = 28;
  ChildAlignment alignment = ChildAlignment::UpperLeft;
  bool wrap = true;
  float lineSpacing = 1;
  bool rich = true;

  void Describe(Fields& f) override;
  void Submit(Renderer& renderer, const Affine& toWorld, float alpha) override;
  // Lays the text out in its rectangle now; false when there is nothing to set it in.
  bool Relayout();
  const TextLayout& layout() const { return layout_; }

 private:
  TextStyle Style() const;
  TextLayout layout_;
};

}  // namespace sw
