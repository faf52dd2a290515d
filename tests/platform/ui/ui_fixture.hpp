// A screen canvas viewed through a drawable exactly the reference size, so screen pixels are canvas pixels with
// y flipped, and helpers that place widgets and touch them.
#pragma once

#include <gtest/gtest.h>

#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace sw {

inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "(" << r.x << ", " << r.y << " " << r.w << "x" << r.h << ")";
}
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }

}  // namespace sw

namespace sw::test {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Camera view;
    view.SetDrawable(1080, 1920);
    EventSystem::SetView(view);
    EventSystem::Install();
    canvas = &World::Get().Create("Canvas");
    canvas->Add<RectTransform>();
    canvas->Add<Canvas>();
  }

  // A widget whose rectangle is `r` in canvas pixels from its parent's bottom-left corner.
  static RectTransform& Widget(const char* name, Object& parent, Rect r) {
    Object& o = World::Get().Create(name, &parent.transform());
    auto& rt = o.Add<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.anchoredPosition = {r.x, r.y};
    rt.sizeDelta = {r.w, r.h};
    rt.Apply();
    return rt;
  }
  static ui::Image& Panel(const char* name, Object& parent, Rect r) {
    return Widget(name, parent, r).object().Add<ui::Image>();
  }

  static Vec2 Screen(Vec2 canvasPoint) { return {canvasPoint.x, Canvas::kReferenceSize.y - canvasPoint.y}; }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Get().Frame();
  }
  // A finger down and up at a canvas point, and the frames it takes.
  static void Tap(Vec2 canvasPoint) {
    Input::InjectTap(Screen(canvasPoint));
    Frames(3);
  }
  static void Drag(Vec2 from, Vec2 to, int frames) {
    Input::InjectDrag(Screen(from), Screen(to), frames * Time::kFrameSeconds);
    Frames(frames + 2);
  }
  // The names of what a touch at a canvas point would hit, frontmost first.
  static std::string HitsAt(Vec2 canvasPoint) {
    std::vector<Graphic*> hits;
    EventSystem::Raycast(Screen(canvasPoint), hits);
    std::string out;
    for (Graphic* g : hits) out += (out.empty() ? "" : " ") + g->name();
    return out;
  }

  Object* canvas = nullptr;
};

}  // namespace sw::test
