/*
 * Moves a widget by adding its parent-space distance from the target to its anchored position.
 */
#include "modes/tutorials/widget_place.hpp"

#include "platform/engine.hpp"

namespace sw {

void PlaceWidgetAt(Transform& widget, Vec2 world) {
  auto* rect = widget.object().Get<RectTransform>();
  Transform* parent = widget.parent();
  if (!rect || !parent) return widget.SetPosition(world);
  rect->Apply();
  // Under a parent scaled by 2, a world gap of 10 becomes a move of 5.
  Vec2 move = parent->InverseTransformPoint(world) - parent->InverseTransformPoint(widget.position());
  rect->SetAnchoredPosition(rect->anchoredPosition + move);
}

}  // namespace sw
