// What play scripts ask before they tap a widget: where it is, and whether a real touch there would reach it.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/math.hpp"

namespace sw {

class Object;

// Whether a tap would reach a widget, and where to tap it.
struct Tappability {
  bool tappable = false;
  std::string reason;  // why not, in words for the script's failure; empty when tappable
  Vec2 screen;         // the centre of its rectangle, drawable pixels
};

// The object at a full path from its root ("Hud/Pause/Button"), preferring an active one; null when none.
Object* FindWidget(std::string_view path);
// Hidden (inactive, faded out, outside the view or its mask), covered by another raycast target, not
// interactable (its control, a group or its canvas), or with no raycast target at its centre makes a widget
// untappable.
Tappability IsTappable(const Object& widget);

}  // namespace sw
