/*
 * Recolours a tab's caption on every late frame by polling whether its highlight is active.
 */
#include "home/widgets/tab_look.hpp"

namespace sw {

SW_COMPONENT(TabLook);

void TabLook::Describe(Fields& f) {
  f("highlight", highlight)("caption", caption)("selected", selected)("plain", plain);
}

void TabLook::OnLateFrame() { caption->color = highlight->activeSelf() ? selected : plain; }

}  // namespace sw
