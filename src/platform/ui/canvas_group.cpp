// Group alpha and input switches.
#include "platform/ui/canvas_group.hpp"

#include "platform/content/fields.hpp"
#include "platform/content/registry.hpp"
#include "platform/ui/canvas.hpp"

namespace sw {

SW_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& f) {
  f("alpha", alpha)("interactable", interactable)("blocksRaycasts", blocksRaycasts);
}

namespace {
// Calls `f` with each enabled group from `object` up to and including its canvas's object.
template <class F>
void ForGroups(const Object& object, F&& f) {
  for (const Object* o = &object; o; o = o->parent()) {
    if (auto* g = o->Get<CanvasGroup>(); g && g->enabled()) f(*g);
    if (o->Get<Canvas>()) break;
  }
}
}  // namespace

float CanvasGroup::AlphaOf(const Object& object) {
  float a = 1;
  ForGroups(object, [&](CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::InteractableAt(const Object& object) {
  bool on = true;
  ForGroups(object, [&](CanvasGroup& g) { on = on && g.interactable; });
  return on;
}

bool CanvasGroup::BlocksAt(const Object& object) {
  bool on = true;
  ForGroups(object, [&](CanvasGroup& g) { on = on && g.blocksRaycasts; });
  return on;
}

}  // namespace sw
