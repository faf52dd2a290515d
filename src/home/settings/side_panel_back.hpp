// The close button of a side panel: it goes back to the map as the navigation's "back" word does.
#pragma once

#include "platform/core/component.hpp"

namespace sw {

// Sits on a side panel's close button, beside its Button.
class SidePanelBack : public Component {
 protected:
  void OnWake() override;
};

}  // namespace sw
