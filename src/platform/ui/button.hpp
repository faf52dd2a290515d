// A control that runs its click event when tapped; it presses in (shrinks a little) while held.
#pragma once

#include "platform/content/event.hpp"
#include "platform/ui/selectable.hpp"

namespace sw {

class Button : public Selectable {
 public:
  // The scale it shrinks to while held, of its own.
  static constexpr float kPressedScale = 0.94f;

  Event onClick;

  void Describe(Fields& f) override;
  void OnPointerClick(const PointerEvent&) override;
  // Runs the click as a tap would, if it is interactable.
  void Press();

 protected:
  void OnPressChanged() override;

 private:
  Vec2 restScale_{1, 1};
};

}  // namespace sw
