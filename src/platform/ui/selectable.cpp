// Interactable state and colour tints.
#include "platform/ui/selectable.hpp"

#include "platform/content/fields.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"

namespace sw {

void Selectable::DescribeSelectable(Fields& f) {
  f("interactable", interactable)("targetGraphic", targetGraphic, kOptional)("normalColor", normalColor)(
      "pressedColor", pressedColor)("disabledColor", disabledColor);
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(object()); }

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  OnPressChanged();
  ShowState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  if (!pressed_) return;
  pressed_ = false;
  OnPressChanged();
  ShowState();
}

void Selectable::OnDisable() {
  if (pressed_) pressed_ = false, OnPressChanged();
}

void Selectable::ShowState() {
  Graphic* g = targetGraphic.get();
  if (!g) g = Get<Graphic>();
  if (!g) return;
  g->stateTint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

}  // namespace sw
