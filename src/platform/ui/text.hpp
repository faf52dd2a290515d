// A block of UTF-8 text set in a widget's rectangle: font, size, colour, alignment, wrapping, and best fit that
// shrinks it between a largest and a smallest size. Reads <b> and <color> tags unless told not to.
#pragma once

#include <cstdint>
#include <string>

#include "platform/render/text_layout.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/layout_group.hpp"

namespace sw {

// Which of the game's faces a text is set in.
enum class TextFace : uint8_t { Regular, Bold };

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  TextFace font = TextFace::Regular;
  int fontSize = 48;  // canvas pixels; the largest when fitting
  bool bestFit = false;
  int minSize = 28;
  ChildAlignment alignment = ChildAlignment::UpperLeft;
  bool wrap = true;
  float lineSpacing = 1;
  bool rich = true;

  void Describe(Fields& f) override;
  // Lays itself out in the draw pass's faces and draws.
  void Submit(Renderer& renderer, const Affine& toWorld, float alpha) override;
  // The last layout drawn.
  const TextLayout& layout() const { return layout_; }

 private:
  TextStyle Style(const FontFamily& faces) const;
  TextLayout layout_;
};

}  // namespace sw
