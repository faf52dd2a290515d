// Shows the background that suits the chosen graphics quality.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// Activates the child whose index is the stored "QualityGraphic" minus one; the other children stay as the scene
// has them. With nothing stored (0) no child changes.
class SetBackgroundQuality : public Component {
 private:
  void OnStart() override;
};

}  // namespace sw
