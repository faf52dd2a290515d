// Shared parts of drawing widgets.
#include "platform/ui/graphic.hpp"

#include "platform/content/fields.hpp"
#include "platform/ui/rect_transform.hpp"

namespace sw {

RectTransform& Graphic::rectTransform() const {
  auto* r = Get<RectTransform>();
  return r ? *r : object().Add<RectTransform>();
}

void Graphic::DescribeGraphic(Fields& f) { f("color", color)("raycastTarget", raycastTarget); }

Color Graphic::DrawnColor(float alpha) const {
  // Works on a copy, leaving the stored colour alone. A colour alpha of 0.5, an opaque tint and a
  // passed alpha of 0.5 give 0.25.
  Color c = color * stateTint;
  return c.WithAlpha(c.a * alpha);
}

}  // namespace sw
