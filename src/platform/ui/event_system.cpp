// Raycasts and pointer dispatch.
#include "platform/ui/event_system.hpp"

#include <algorithm>

#include "platform/core/component.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/render/scene/scene_camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/pointer_handler.hpp"
#include "platform/ui/rect_transform.hpp"

namespace sw {
namespace {

// One finger's history with the widgets.
struct Pointer {
  int finger = 0;
  Ref<Component> press;  // what went down
  Ref<Component> drag;   // what takes its drag
  // Stays true until the pointer is dropped, so a finger that has dragged once can no longer
  // click.
  bool dragging = false;
  bool overUi = false;
  PointerEvent event;
};

struct State {
  Camera view;
  bool enabled = true;
  bool installed = false;
  std::vector<Pointer> pointers;
  Ref<Component> selected;
  std::vector<Graphic*> hits;
  std::vector<Canvas*> canvases;
};

State& S() {
  static State state;
  return state;
}

PointerHandler* HandlerOf(Component* c) { return c ? dynamic_cast<PointerHandler*>(c) : nullptr; }

// The first enabled handler at or above `o`, within its canvas, that `want` accepts.
template <class F>
Component* FindHandler(Object* o, F&& want) {
  for (; o; o = o->parent()) {
    for (auto& c : o->components())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->isActiveAndEnabled() && want(*h)) return c.get();
    if (o->Get<Canvas>()) break;
  }
  return nullptr;
}

// An object counts as below itself, so a hit on the pressed widget's own graphic passes.
bool Below(const Object& o, const Object& ancestor) {
  for (const Object* p = &o; p; p = p->parent())
    if (p == &ancestor) return true;
  return false;
}

// Collects the raycast targets of one canvas under a world point, in drawing order.
struct RaycastVisitor : Canvas::Visitor {
  RaycastVisitor(Canvas& c, Vec2 w, std::vector<Graphic*>& h) : canvas(c), world(w), hits(h) {}
  bool Inside(const Object& o) const {
    auto* r = o.Get<RectTransform>();
    if (!r) return false;
    Vec2 local = canvas.LocalToWorld(o.transform(), S().view).Inverse().Apply(world);
    return r->rect().Contains(local);
  }
  void Visit(Graphic& g, float, bool blocks) override {
    if (!blocks || !g.raycastTarget || (!masks.empty() && !masks.back())) return;
    if (Inside(g.object())) hits.push_back(&g);
  }
  // Each entry already combines the masks around it, so Visit looks only at the last. With the
  // point inside an outer mask but outside an inner one the stack reads true, false, and popping
  // the inner one brings back true.
  void PushMask(Object& o) override { masks.push_back((masks.empty() || masks.back()) && Inside(o)); }
  void PopMask() override { masks.pop_back(); }
  Canvas& canvas;
  Vec2 world;
  std::vector<Graphic*>& hits;
  std::vector<bool> masks;
};

// World canvases are touched through the game's camera, wherever it has moved or shaken to.
void FollowCamera() {
  // Without a main camera the view keeps its last centre and height.
  if (SceneCamera* camera = SceneCamera::Main()) S().view.SetView(camera->centre(), camera->halfHeight);
}

Graphic* Top(Vec2 screen) {
  EventSystem::Raycast(screen, S().hits);
  return S().hits.empty() ? nullptr : S().hits.front();
}

void Select(Component* widget) {
  State& s = S();
  Component* old = s.selected.get();
  if (old == widget) return;
  // The new selection is stored before the old widget hears of it, so an OnDeselect that reads the
  // selection sees the new one, and one that clears an already empty selection returns early
  // instead of recursing.
  s.selected = widget;
  if (auto* h = HandlerOf(old)) World::Guard(*old, "deselect", [&] { h->OnDeselect(); });
}

// Sends one event to a handler that may have gone since.
template <class F>
void Send(Ref<Component>& target, const char* what, F&& call) {
  if (Component* c = target.get(); c && c->isActiveAndEnabled())
    if (auto* h = HandlerOf(c)) World::Guard(*c, what, [&] { call(*h); });
}

float DragThresholdPixels() {
  Rect box = S().view.LetterboxPixels();
  // On a letterbox 960 pixels high, half the 1920 of the reference canvas, the threshold is 24 *
  // 960 / 1920 = 12 pixels.
  return EventSystem::kDragThreshold * box.h / Canvas::kReferenceSize.y;
}

void Began(const Touch& t) {
  State& s = S();
  Pointer p;
  p.finger = t.fingerId;
  p.event = {t.fingerId, t.position, t.position, {}};
  Graphic* hit = Top(t.position);
  p.overUi = hit != nullptr;
  if (hit) {
    // The two searches may end at different widgets: for a button inside a scroll view, press can
    // be the button and drag the scroll view around it.
    p.press = FindHandler(&hit->object(), [](PointerHandler&) { return true; });
    p.drag = FindHandler(&hit->object(), [](PointerHandler& h) { return h.HandlesDrag(); });
  }
  // A touch on anything but the selected widget, empty space included, ends the selection before
  // the new press is announced.
  if (s.selected.get() && s.selected.get() != p.press.get()) Select(nullptr);
  // Stored before the handler runs, so that IsPointerOverUi already knows this finger inside
  // OnPointerDown.
  s.pointers.push_back(p);
  Send(s.pointers.back().press, "pointer down", [&](PointerHandler& h) { h.OnPointerDown(p.event); });
}

void Continued(Pointer& p, const Touch& t) {
  p.event.delta = t.position - p.event.screen;
  p.event.screen = t.position;
  // Measured from the press point, so slow movement adds up: with a threshold of 24, steps of 10
  // pixels in one direction start the drag on the third.
  if (!p.dragging && p.drag.get() && Vec2::Distance(t.position, p.event.pressScreen) >= DragThresholdPixels()) {
    p.dragging = true;
    // A drag that some other widget takes ends the press without a click.
    if (p.press.get() != p.drag.get()) {
      Send(p.press, "pointer up", [&](PointerHandler& h) { h.OnPointerUp(p.event); });
      // With the press cleared, Finished sends no second pointer up and no click.
      p.press = nullptr;
    }
    Send(p.drag, "begin drag", [&](PointerHandler& h) { h.OnBeginDrag(p.event); });
  }
  if (p.dragging && t.phase == TouchPhase::Moved) Send(p.drag, "drag", [&](PointerHandler& h) { h.OnDrag(p.event); });
}

void Finished(Pointer& p, const Touch& t) {
  bool lifted = t.phase == TouchPhase::Ended;
  if (p.dragging) Send(p.drag, "end drag", [&](PointerHandler& h) { h.OnEndDrag(p.event); });
  Send(p.press, "pointer up", [&](PointerHandler& h) { h.OnPointerUp(p.event); });
  // Cancelled touches get the end of a drag and the pointer up but no click. The press is looked
  // up again because the handler just called may have destroyed it, and it is dereferenced below.
  if (!lifted || p.dragging || !p.press.get()) return;
  // A click needs the finger to lift over what it pressed.
  Graphic* hit = Top(t.position);
  if (hit && Below(hit->object(), p.press->object()))
    Send(p.press, "pointer click", [&](PointerHandler& h) { h.OnPointerClick(p.event); });
}

}  // namespace

void EventSystem::Install() {
  Input::Install();
  if (S().installed) return;
  S().installed = true;
  World::Get().OnPhase(Phase::Input, [] { Process(); });
}

void EventSystem::SetView(const Camera& view) { S().view = view; }
const Camera& EventSystem::view() { return S().view; }
void EventSystem::SetEnabled(bool enabled) { S().enabled = enabled; }
bool EventSystem::enabled() { return S().enabled; }

void EventSystem::Process() {
  State& s = S();
  // Layout runs ahead of the touches so that raycasts test this frame's rectangles.
  for (Canvas* c : Canvas::All())
    if (c->isActiveAndEnabled()) c->Layout();
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch& t = Input::GetTouch(i);
    if (t.phase == TouchPhase::Began) {
      Began(t);
      continue;
    }
    auto it = std::find_if(s.pointers.begin(), s.pointers.end(), [&](auto& p) { return p.finger == t.fingerId; });
    if (it == s.pointers.end()) continue;
    // Runs on the last frame too, so the lift position is in the event, and a final jump past the
    // threshold can become a drag rather than a click.
    Continued(*it, t);
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) {
      Finished(*it, t);
      s.pointers.erase(it);
    }
  }
  // Fingers the input layer no longer knows.
  std::erase_if(s.pointers, [](const Pointer& p) { return !Input::FindTouch(p.finger); });
}

void EventSystem::Raycast(Vec2 screen, std::vector<Graphic*>& hits) {
  State& s = S();
  // Cleared before the enabled check so that a disabled system reports no hits instead of old
  // ones.
  hits.clear();
  if (!s.enabled) return;
  FollowCamera();
  Vec2 world = s.view.ScreenToWorld(screen);
  Canvas::FrontToBack(s.canvases);
  std::vector<Graphic*> inCanvas;
  for (Canvas* c : s.canvases) {
    if (!c->receivesInput) continue;
    inCanvas.clear();
    RaycastVisitor v(*c, world, inCanvas);
    c->Walk(v);
    // Each canvas is walked back to front, so its hits go in reversed. A front canvas drawing a
    // then b, ahead of one drawing c, gives b, a, c.
    hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
  }
}

bool EventSystem::IsOverUi(Vec2 screen) { return Top(screen) != nullptr; }

bool EventSystem::IsPointerOverUi(int fingerId) {
  for (auto& p : S().pointers)
    if (p.finger == fingerId) return p.overUi;
  // Reached for fingers not being tracked, such as one asked about before Process has run in the
  // frame it goes down.
  const Touch* t = Input::FindTouch(fingerId);
  return t && IsOverUi(t->position);
}

bool EventSystem::ScreenToLocal(const Transform& widget, Vec2 screen, Vec2& local) {
  Canvas* c = Canvas::Of(widget.object());
  if (!c) return false;
  FollowCamera();
  local = c->LocalToWorld(widget, S().view).Inverse().Apply(S().view.ScreenToWorld(screen));
  return true;
}

Vec2 EventSystem::LocalToScreen(const Transform& widget, Vec2 local) {
  FollowCamera();
  Canvas* c = Canvas::Of(widget.object());
  Vec2 world = c ? c->LocalToWorld(widget, S().view).Apply(local) : widget.TransformPoint(local);
  return S().view.WorldToScreen(world);
}

Vec2 EventSystem::CanvasToScreen(Vec2 canvasPoint) {
  FollowCamera();
  return S().view.WorldToScreen(S().view.CanvasToWorld(canvasPoint));
}

Component* EventSystem::selected() { return S().selected.get(); }
void EventSystem::SetSelected(Component* widget) { Select(widget); }

}  // namespace sw
