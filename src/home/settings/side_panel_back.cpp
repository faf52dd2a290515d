/*
 * Looks the navigation up at each click, not on wake, so a click without one does nothing.
 */
#include "home/settings/side_panel_back.hpp"

#include "home/navigation/click_events.hpp"
#include "platform/engine.hpp"

namespace sw {

SW_COMPONENT(SidePanelBack);

void SidePanelBack::OnWake() {
  Require<Button>().onClick.AddListener(*this, [] {
    if (ClickEvents* nav = ClickEvents::_instance()) nav->BonusBarClickEvent("back");
  });
}

}  // namespace sw
