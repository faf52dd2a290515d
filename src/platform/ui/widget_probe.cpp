// Widget lookup and the tap check for play scripts.
#include "platform/ui/widget_probe.hpp"

#include <vector>

#include "platform/core/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/mask.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"

namespace sw {
namespace {
// Whether a screen point lies inside every mask above the widget.
bool InsideMasks(const Object& widget, Vec2 screen) {
  // Starts at the parent, so a mask on the widget itself does not count, and ends with the
  // canvas's object. A mask with no rectangle, or one the point can't be mapped into, hides
  // nothing.
  for (const Object* o = widget.parent(); o; o = o->parent()) {
    auto* mask = o->Get<Mask>();
    auto* rect = o->Get<RectTransform>();
    Vec2 local;
    if (mask && mask->enabled() && rect && EventSystem::ScreenToLocal(o->transform(), screen, local) &&
        !rect->rect().Contains(local))
      return false;
    if (o->Get<Canvas>()) break;
  }
  return true;
}
}  // namespace

Object* FindWidget(std::string_view path) {
  Object* found = nullptr;
  World::Get().ForEachObject([&](Object& o) {
    // The first active match is kept. While only inactive ones have turned up, each later match
    // replaces the last.
    if ((!found || !found->activeInHierarchy()) && !o.destroying() && o.Path() == path) found = &o;
  });
  return found;
}

Tappability IsTappable(const Object& widget) {
  Tappability t;
  // Returns a copy of the result so far, so failures after the centre is worked out still carry
  // the screen point.
  auto fail = [&](std::string why) {
    t.reason = std::move(why);
    return t;
  };
  Canvas* canvas = Canvas::Of(widget);
  auto* rect = widget.Get<RectTransform>();
  // The checks run in order and the first to fail gives the reason. This one comes first because
  // later ones use both pointers.
  if (!canvas || !rect) return fail("is not a widget on a canvas");
  if (!widget.activeInHierarchy()) return fail("is hidden (inactive)");
  if (!canvas->isActiveAndEnabled()) return fail("is hidden (its canvas is off)");
  if (CanvasGroup::AlphaOf(widget) <= 0) return fail("is hidden (faded out)");
  // Layout writes the local positions that the screen point is computed from, so it must run
  // before the centre is measured.
  canvas->Layout();
  t.screen = EventSystem::LocalToScreen(widget.transform(), rect->rect().Center());
  if (!EventSystem::view().LetterboxPixels().Contains(t.screen)) return fail("is outside the view");
  if (!InsideMasks(widget, t.screen)) return fail("is hidden (outside its mask)");
  if (!EventSystem::enabled() || !canvas->receivesInput) return fail("is not interactable (input is off)");
  if (!CanvasGroup::BlocksAt(widget)) return fail("is not interactable (its group lets touches through)");
  if (auto* s = widget.Get<Selectable>(); s && !s->IsInteractable()) return fail("is not interactable");
  std::vector<Graphic*> hits;
  EventSystem::Raycast(t.screen, hits);
  if (hits.empty()) return fail("has nothing to touch at its centre");
  const Object& top = hits.front()->object();
  bool own = false;
  // The front hit counts if it is the widget or anything below it, such as a label inside a
  // button. A hit on the widget's parent or sibling counts as covering it.
  for (const Object* o = &top; o && !own; o = o->parent()) own = o == &widget;
  if (!own) return fail("is covered by " + top.Path());
  t.tappable = true;
  return t;
}

}  // namespace sw
