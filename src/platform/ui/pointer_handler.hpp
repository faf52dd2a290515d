// What the event system tells the widgets it touches: a finger pressed, lifted, clicked, and dragged.
#pragma once

#include "platform/core/math.hpp"

namespace sw {

// One finger as a widget sees it.
struct PointerEvent {
  int fingerId = 0;
  Vec2 screen;       // drawable pixels, y down
  Vec2 pressScreen;  // where the finger went down
  Vec2 delta;        // screen pixels since the last frame
};

// Mixed into a component that answers touches. The event system finds it on the touched widget or above it.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  // Also when a drag takes the finger away, without a click.
  virtual void OnPointerUp(const PointerEvent&) {}
  // Lifted over what it pressed, without having dragged.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  // Whether it takes drags; a drag goes to the nearest such handler at or above the touched widget.
  virtual bool HandlesDrag() const { return false; }
  // The event system's selection (the widget that takes typed text) moved away from it.
  virtual void OnDeselect() {}
};

}  // namespace sw
