// Turns touches into pointer events for widgets: raycasts each finger against the graphics of the active
// canvases, front to back, and sends down, up, click and drag to the handlers it finds. Runs in the world's
// input phase, right after the touches are read.
#pragma once

#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/camera.hpp"

namespace sw {

class Component;
class Graphic;
class Object;
class Transform;

class EventSystem {
 public:
  // Screen pixels a finger may move before a press becomes a drag, at the reference canvas's scale.
  static constexpr float kDragThreshold = 24;

  // Registers the input and the event steps in the world's input phase; later calls do nothing.
  static void Install();
  // The view that touches are read through: the app sets the drawable's size, and its centre and height follow
  // the game's camera.
  static void SetView(const Camera& view);
  static const Camera& view();
  // Stops or resumes all widgets receiving touches.
  static void SetEnabled(bool enabled);
  static bool enabled();

  // One frame of touches; the input phase calls it.
  static void Process();

  // The raycast targets under a screen point, frontmost first, respecting masks, groups and canvases that do
  // not receive input.
  static void Raycast(Vec2 screen, std::vector<Graphic*>& hits);
  static bool IsOverUi(Vec2 screen);
  // Whether a finger that is down now is over a widget, or went down on one.
  static bool IsPointerOverUi(int fingerId);

  // A widget's local frame to screen pixels and back, through its canvas; false when it has none.
  static bool ScreenToLocal(const Transform& widget, Vec2 screen, Vec2& local);
  static Vec2 LocalToScreen(const Transform& widget, Vec2 local);
  // A point of the 1080 x 1920 reference canvas in screen pixels, for play scripts that touch by canvas point.
  static Vec2 CanvasToScreen(Vec2 canvasPoint);

  // The widget that takes typed text, or null.
  static Component* selected();
  static void SetSelected(Component* widget);
};

}  // namespace sw
