// Buttons.
#include "platform/ui/button.hpp"

#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"

namespace sw {

// Sends taps and direct presses through the same interactability check, and shrinks the widget
// while held.
SW_COMPONENT(Button);

void Button::Describe(Fields& f) {
  DescribeSelectable(f);
  f("onClick", onClick, kOptional);
}

void Button::OnPointerClick(const PointerEvent&) { Press(); }

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPressChanged() {
  if (pressed()) {
    // Taken afresh at each press: a scale of 2 shrinks to 1.88, then returns to 2.
    restScale_ = transform().localScale();
    transform().SetLocalScale(restScale_ * kPressedScale);
  } else {
    transform().SetLocalScale(restScale_);
  }
}

}  // namespace sw
