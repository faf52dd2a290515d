// Base of the controls a finger works (button, toggle, slider, input field): whether it answers, and the colour
// of its target graphic in each state.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/pointer_handler.hpp"

namespace sw {

class CanvasGroup;
class Graphic;

class Selectable : public Component, public PointerHandler {
 public:
  bool interactable = true;
  // What its colour states tint; empty for the graphic on its own object.
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};

  // Interactable itself, and under groups that all are.
  bool IsInteractable() const;
  bool pressed() const { return pressed_; }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 protected:
  void DescribeSelectable(Fields& f);
  void OnLateFrame() override { ShowState(); }
  void OnDisable() override;
  // Sets the target's tint for the current state.
  void ShowState();
  virtual void OnPressChanged() {}

 private:
  // Finds the groups above it, up to its canvas, and its own graphic again once the hierarchy has changed: every
  // control sets its tint every frame, and a screen at rest should not search for them each time.
  void FindAround() const;

  bool pressed_ = false;
  mutable std::vector<CanvasGroup*> groups_;
  mutable Graphic* ownGraphic_ = nullptr;
  mutable uint64_t foundAt_ = 0;  // the world's structure version they were found at
};

}  // namespace sw
