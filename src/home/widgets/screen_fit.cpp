/*
 * Adjusts RectTransforms from the device's render size: one component turns the safe area into
 * panel anchors on request, the other scales a widget once at start.
 */
#include "home/widgets/screen_fit.hpp"

namespace KZV::Common {

void MySafeArea::Describe(sw::Fields& f) { f("Panels", Panels); }

sw::Rect MySafeArea::GetSafeArea() { return sw::Engine::device().safeArea(); }

void MySafeArea::SetSafeArea() {
  sw::DebugLog("SafeArea");
  sw::Rect area = GetSafeArea();
  sw::Vec2 screen = sw::Engine::device().renderSize();
  if (screen.x <= 0 || screen.y <= 0) return;
  for (auto& panel : Panels) {
    if (!panel) continue;
    // Anchors are fractions of the screen: an area starting at y 100 and 1800 high on a 2000 high
    // screen gives 0.05 and 0.95.
    panel->anchorMin = {area.x / screen.x, area.y / screen.y};
    panel->anchorMax = {(area.x + area.w) / screen.x, (area.y + area.h) / screen.y};
    panel->Apply();
  }
}

SW_COMPONENT(MySafeArea);
SW_ACTION(MySafeArea, SetSafeArea);

}  // namespace KZV::Common

namespace sw {

void ScaleWithScreenSize::Describe(Fields& f) {
  f("Scale_Pos_Hozirontal", Scale_Pos_Hozirontal)("Scale_Pos_Verticle", Scale_Pos_Verticle)("Scale_size", Scale_size)(
      "default_ratio", default_ratio);
}

void ScaleWithScreenSize::OnStart() {
  Vec2 screen = Engine::device().renderSize();
  if (screen.y <= 0 || default_ratio <= 0) return;
  // A 1200 by 2000 screen has ratio 0.6; against a reference of 0.5 that gives 1.2, so x 100
  // becomes 120.
  delta_ratio = screen.x / screen.y / default_ratio;
  RectTransform* rect = Get<RectTransform>();
  if (!rect) return;
  rect_pos = rect->anchoredPosition;
  if (Scale_Pos_Hozirontal) rect->anchoredPosition.x = rect_pos.x * delta_ratio;
  // Multiplies the current width, so a second run would widen it again.
  if (Scale_size) rect->sizeDelta.x *= delta_ratio;
  rect->Apply();
}

SW_COMPONENT(ScaleWithScreenSize);

}  // namespace sw
