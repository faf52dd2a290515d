// The hangar's two tabs, as the page wires them: each shows its family's panel, hides the other and lights itself.
#pragma once

#include "platform/core/component.hpp"

namespace sw {
class Button;
}

namespace sw::KZV::UIHome {

// Switches between the main-ship and the tiny-ship panels of the hangar page.
class HangarTabs : public Component {
 public:
  Ref<Object> mainShips, tinyShips;
  // The two tabs, which it binds when it wakes, and their "On" highlights.
  Ref<Button> mainTab, tinyTab;
  Ref<Object> mainTabOn, tinyTabOn;

  void ShowMainShips() { Show(true); }
  void ShowTinyShips() { Show(false); }

  void Describe(Fields& f) override;

 protected:
  void OnWake() override;

 private:
  void Show(bool main);
};

}  // namespace sw::KZV::UIHome
