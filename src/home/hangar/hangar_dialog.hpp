// A dialog of the hangar page as the page wires it: its close button hides it.
#pragma once

#include "platform/core/component.hpp"

namespace sw {
class Button;
}

namespace sw::KZV::UIHome {

// Hides its object when its close button is tapped.
class HangarDialog : public Component {
 public:
  Ref<Button> close;
  void Describe(Fields& f) override;

 protected:
  void OnWake() override;
};

}  // namespace sw::KZV::UIHome
