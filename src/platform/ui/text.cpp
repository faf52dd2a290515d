// Text widgets lay out in canvas pixels, which the renderer maps from the box's bottom-left corner.
#include "platform/ui/text.hpp"

#include "platform/content/registry.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene/draw_fields.hpp"
#include "platform/render/scene/draw_scene.hpp"
#include "platform/ui/rect_transform.hpp"

namespace sw {

constexpr const char* const kTextFaces[] = {"regular", "bold"};
template <>
struct FieldTraits<TextFace> {
  static const FieldType& Type() { return detail::ChoiceField<TextFace>(kTextFaces); }
};

SW_COMPONENT(Text);

void Text::Describe(Fields& f) {
  DescribeGraphic(f);
  f("text", text)("font", font)("fontSize", fontSize)("bestFit", bestFit)("minSize", minSize)("alignment", alignment)(
      "wrap", wrap)("lineSpacing", lineSpacing)("rich", rich);
}

TextStyle Text::Style(const FontFamily& faces) const {
  TextStyle s;
  s.family = faces;
  // Bold takes the regular slot of the style's family, so untagged text is set in it; the fallback
  // is switched with it.
  if (font == TextFace::Bold) s.family.regular = faces.bold, s.family.fallback = faces.fallbackBold;
  s.size = fontSize;
  // Keeps the smallest size from passing the largest: a fontSize of 20 with a minSize of 28 gives
  // 20.
  s.minSize = std::min(minSize, fontSize);
  s.shrinkToFit = bestFit;
  Rect r = rectTransform().rect();
  s.box = {r.w, r.h};
  s.wrap = wrap;
  // Alignments are numbered in rows of three, so 5 gives column 2 and row 1. The order of
  // ChildAlignment, HAlign and VAlign must keep to this.
  int a = static_cast<int>(alignment);
  s.hAlign = static_cast<HAlign>(a % 3);
  s.vAlign = static_cast<VAlign>(a / 3);
  s.lineSpacing = lineSpacing;
  s.color = color;  // tags replace it; the state tint and group alpha go in the draw's tint
  s.rich = rich;
  return s;
}

void Text::Submit(Renderer& renderer, const Affine& toWorld, float alpha) {
  if (text.empty()) return;
  DrawScene& pass = DrawScene::Current();
  layout_.Layout(pass.glyphs(), text, Style(pass.fonts()));
  Rect r = rectTransform().rect();
  TextDraw d;
  // Points at the member, which the next Submit lays out anew.
  d.layout = &layout_;
  // Moves the origin from the pivot to the bottom-left corner before toWorld applies: a 200 by 50
  // box with a centred pivot shifts by -100, -25.
  d.world = toWorld * Affine{1, 0, 0, 1, r.x, r.y};
  d.tint = stateTint.WithAlpha(stateTint.a * alpha);
  renderer.SubmitText(d);
}

}  // namespace sw
