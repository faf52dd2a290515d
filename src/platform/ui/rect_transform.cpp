// Anchored rectangles.
#include "platform/ui/rect_transform.hpp"

#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/ui/canvas.hpp"

namespace sw {

SW_COMPONENT(RectTransform);

void RectTransform::Describe(Fields& f) {
  f("anchorMin", anchorMin)("anchorMax", anchorMax)("pivot", pivot)("anchoredPosition", anchoredPosition)("sizeDelta",
                                                                                                          sizeDelta);
}

RectTransform* RectTransform::parentRect() const {
  Object* p = object().parent();
  return p ? p->Get<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRectOrNone(bool& has) const {
  RectTransform* p = parentRect();
  has = p != nullptr;
  return p ? p->rect() : Rect{};
}

Rect RectTransform::rectInParent() const {
  bool has;
  return RectIn(ParentRectOrNone(has));
}

Rect RectTransform::RectIn(const Rect& parent) const {
  Vec2 lo = parent.Min() + Vec2{anchorMin.x * parent.w, anchorMin.y * parent.h};
  Vec2 hi = parent.Min() + Vec2{anchorMax.x * parent.w, anchorMax.y * parent.h};
  Vec2 size = hi - lo + sizeDelta;
  Vec2 at = lo + Vec2{(hi.x - lo.x) * pivot.x, (hi.y - lo.y) * pivot.y} + anchoredPosition;
  return {at.x - size.x * pivot.x, at.y - size.y * pivot.y, size.x, size.y};
}

Vec2 RectTransform::size() const {
  bool has;
  return SizeIn(ParentRectOrNone(has));
}

Vec2 RectTransform::SizeIn(const Rect& parent) const {
  // A screen canvas always spans the reference canvas, whatever its fields say.
  if (const Canvas* c = object().Get<Canvas>(); c && c->renderMode == RenderMode::ScreenSpace)
    return Canvas::kReferenceSize;
  Rect r = RectIn(parent);
  return {r.w, r.h};
}

Rect RectTransform::rect() const {
  Vec2 s = size();
  return {-s.x * pivot.x, -s.y * pivot.y, s.x, s.y};
}

void RectTransform::Apply() {
  RectTransform* p = parentRect();
  if (!p) return;  // a root is placed by its own transform
  ApplyIn(p->rect());
}

Rect RectTransform::ApplyIn(const Rect& parent) {
  Rect r = RectIn(parent);
  Vec2 at{r.x + r.w * pivot.x, r.y + r.h * pivot.y};
  // Layout runs every frame; leaving an unmoved transform alone keeps its subtree's world poses cached.
  if (transform().localPosition() != at) transform().SetLocalPosition(at);
  return {-r.w * pivot.x, -r.h * pivot.y, r.w, r.h};
}

void RectTransform::Stretch(float inset) {
  anchorMin = {0, 0}, anchorMax = {1, 1};
  // Centred on the anchors' span whatever the pivot, so the inset is the same on every side.
  anchoredPosition = {inset * (1 - 2 * pivot.x), inset * (1 - 2 * pivot.y)};
  sizeDelta = {-2 * inset, -2 * inset};
  Apply();
}

}  // namespace sw
