// Interactable state and colour tints.
#include "platform/ui/selectable.hpp"

#include "platform/content/fields.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"

namespace sw {

void Selectable::DescribeSelectable(Fields& f) {
  f("interactable", interactable)("targetGraphic", targetGraphic, kOptional)("normalColor", normalColor)(
      "pressedColor", pressedColor)("disabledColor", disabledColor);
}

void Selectable::FindAround() const {
  // The pointers kept here are raw, so both callers come through this check before reading them:
  // an unchanged structure version lets the last search stand.
  if (foundAt_ == World::structureVersion()) return;
  foundAt_ = World::structureVersion();
  // As CanvasGroup::InteractableAt walks: up to and including the object of the nearest canvas.
  groups_.clear();
  for (const Object* o = &object(); o; o = o->parent()) {
    if (auto* g = o->Get<CanvasGroup>()) groups_.push_back(g);
    if (o->Get<Canvas>()) break;
  }
  ownGraphic_ = Get<Graphic>();
}

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  FindAround();
  // Only the list of groups is cached. Their flags are read on each call, and a disabled group is
  // passed over.
  for (const CanvasGroup* g : groups_)
    if (g->enabled() && !g->interactable) return false;
  return true;
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  OnPressChanged();
  ShowState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  // Only a press that was accepted is released. Interactability is not asked again, so a control
  // switched off mid-press still lets go.
  if (!pressed_) return;
  pressed_ = false;
  OnPressChanged();
  ShowState();
}

void Selectable::OnDisable() {
  // Being disabled ends a press without a pointer up, and subclasses hear of it through the same
  // hook.
  if (pressed_) pressed_ = false, OnPressChanged();
}

void Selectable::ShowState() {
  Graphic* g = targetGraphic.get();
  if (!g) FindAround(), g = ownGraphic_;
  if (!g) return;
  // Disabled wins over pressed.
  g->stateTint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

}  // namespace sw
