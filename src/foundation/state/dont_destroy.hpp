// Keeps its object across scene changes.
#pragma once

#include "platform/core/component.hpp"

namespace sw {

// Marks its root object, when it wakes, to survive the scene that made it.
class DontDestroy : public Component {
 protected:
  void OnWake() override;
};

}  // namespace sw
