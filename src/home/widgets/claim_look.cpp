/*
 * Polls the button late in each frame and rewrites plate and caption, so code that switches the
 * button need not notify this component.
 */
#include "home/widgets/claim_look.hpp"

namespace sw {

SW_COMPONENT(ClaimLook);

void ClaimLook::Describe(Fields& f) {
  f("button", button)("plate", plate)("caption", caption)("ready", ready)("waiting", waiting)(
      "readyCaption", readyCaption)("waitingCaption", waitingCaption);
}

void ClaimLook::OnLateFrame() {
  bool usable = button->IsInteractable();
  plate->sprite = usable ? ready : waiting;
  caption->color = usable ? readyCaption : waitingCaption;
}

}  // namespace sw
